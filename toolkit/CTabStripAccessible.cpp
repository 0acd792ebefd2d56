#include "toolkit/CTabStripAccessible.h"

#include <QPointer>

#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"

namespace {

// One tab of a strip, known by its place in the row.
class CTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CTabAccessible(CTabStrip* strip, int index) : m_strip(strip), m_index(index) {}

    bool isValid() const override { return m_strip && m_index < m_strip->GetTabCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_strip ? m_strip->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_strip ? QAccessible::queryAccessibleInterface(m_strip.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return QString();
        const CTabWindow* tab = m_strip->GetTab(m_index);
        if (t == QAccessible::Name)
            return tab ? tab->GetName() : QString();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect local = m_strip->TabRect(m_index);
        return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_strip->GetCurrentIndex() == m_index;
        s.invisible = !m_strip->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            m_strip->SetCurrent(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CTabStrip> m_strip;
    int m_index;
};

}  // namespace

CTabStripAccessible::CTabStripAccessible(CTabStrip* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList) {}

CTabStripAccessible::~CTabStripAccessible() {
    for (QAccessible::Id id : m_tabIds)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* CTabStripAccessible::Factory(const QString&, QObject* object) {
    if (auto* strip = qobject_cast<CTabStrip*>(object))
        return new CTabStripAccessible(strip);
    return nullptr;
}

CTabStrip* CTabStripAccessible::Strip() const {
    return static_cast<CTabStrip*>(widget());
}

QAccessibleInterface* CTabStripAccessible::TabInterface(int index) const {
    while (int(m_tabIds.size()) <= index)
        m_tabIds.push_back(QAccessible::registerAccessibleInterface(
            new CTabAccessible(Strip(), int(m_tabIds.size()))));
    return QAccessible::accessibleInterface(m_tabIds[size_t(index)]);
}

int CTabStripAccessible::childCount() const {
    return Strip()->GetTabCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface* CTabStripAccessible::child(int index) const {
    const int tabs = Strip()->GetTabCount();
    if (index < 0)
        return nullptr;
    if (index < tabs)
        return TabInterface(index);
    return QAccessibleWidget::child(index - tabs);
}

int CTabStripAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int tabs = Strip()->GetTabCount();
    for (int i = 0; i < tabs && i < int(m_tabIds.size()); ++i)
        if (QAccessible::accessibleInterface(m_tabIds[size_t(i)]) == child)
            return i;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : tabs + widgetIndex;
}

QAccessibleInterface* CTabStripAccessible::childAt(int x, int y) const {
    const QPoint local = Strip()->mapFromGlobal(QPoint(x, y));
    const int tab = Strip()->TabAt(local);
    if (tab >= 0)
        return TabInterface(tab);
    return QAccessibleWidget::childAt(x, y);
}
