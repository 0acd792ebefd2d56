#include "toolkit/CTabStripAccessible.h"

#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"

namespace {

// One tab of a strip, known by its place in the row.
class CTabAccessible : public CTPPartAccessible, public QAccessibleActionInterface {
public:
    using CTPPartAccessible::CTPPartAccessible;

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return QString();
        const CTabWindow* tab = Strip()->GetTab(Index());
        return tab ? tab->GetName() : QString();
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = Strip()->GetCurrentIndex() == Index();
        s.invisible = !Strip()->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            Strip()->SetCurrent(Index());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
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
    return QAccessibleWidget::child(index - tabs);
}

int CTabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int tabs = Strip()->GetTabCount();
    const int tab = m_tabs.IndexOf(child);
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
