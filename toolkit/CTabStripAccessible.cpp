/*
 * Presents the strip's painted tabs, which are not widgets, as accessible children placed before
 * its real child widgets. CTabAccessible keeps just the strip and an index and asks the strip for
 * name, state and rectangle at each query, so its answers follow the row as it changes. Child
 * indices are therefore split: with three tabs, 0 to 2 are tabs and 3 onwards are widgets.
 */
#include "toolkit/CTabStripAccessible.h"

#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"

namespace {

// One tab of a strip, known by its place in the row.
class CTabAccessible : public CTPSelectablePart {
public:
    CTabAccessible(CTabStrip* strip, int index) : CTPSelectablePart(strip, index, QAccessible::PageTab) {}

    QAccessible::State state() const override {
        QAccessible::State s = CTPSelectablePart::state();
        // A part that has become invalid must not be offered as focusable.
        s.focusable = !s.invalid;
        return s;
    }

protected:
    QString PartName() const override {
        const CTabWindow* tab = Strip()->GetTab(Index());
        return tab ? tab->GetName() : QString();
    }
    bool IsPartSelected() const override { return Strip()->GetCurrentIndex() == Index(); }
    bool IsPartHidden() const override { return !Strip()->isVisible(); }
    void PressPart() override { Strip()->SetCurrent(Index()); }
    int PartCount() const override { return Strip()->GetTabCount(); }
    QRect PartRect() const override { return Strip()->TabRect(Index()); }

private:
    CTabStrip* Strip() const { return static_cast<CTabStrip*>(Control()); }
};

}  // namespace

CTabStripAccessible::CTabStripAccessible(CTabStrip* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList),
      m_tabs([strip](int index) { return new CTabAccessible(strip, index); }) {}

QAccessibleInterface* CTabStripAccessible::Factory(const QString&, QObject* object) {
    // Null for other objects lets the caller try further types.
    if (auto* strip = qobject_cast<CTabStrip*>(object))
        return new CTabStripAccessible(strip);
    return nullptr;
}

CTabStrip* CTabStripAccessible::Strip() const {
    return static_cast<CTabStrip*>(widget());
}

int CTabStripAccessible::childCount() const {
    return Strip()->GetTabCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface* CTabStripAccessible::child(int index) const {
    const int tabs = Strip()->GetTabCount();
    if (index < 0)
        return nullptr;
    if (index < tabs)
        return m_tabs.Get(index);
    // The base class counts its widgets from 0, so the tabs are taken off first: with three tabs,
    // child 4 is widget 1.
    return QAccessibleWidget::child(index - tabs);
}

int CTabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int tabs = Strip()->GetTabCount();
    const int tab = m_tabs.IndexOf(child);
    // The cache may still know a part whose tab has gone; such a part is no longer a child.
    if (tab >= 0)
        return tab < tabs ? tab : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : tabs + widgetIndex;
}

QAccessibleInterface* CTabStripAccessible::childAt(int x, int y) const {
    const int tab = Strip()->TabAt(Strip()->mapFromGlobal(QPoint(x, y)));
    if (tab >= 0)
        return m_tabs.Get(tab);
    return QAccessibleWidget::childAt(x, y);
}
