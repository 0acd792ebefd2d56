#include "panels/CGalleryListAccessible.h"

#include <QAccessibleWidget>

#include "panels/CGalleryList.h"
#include "toolkit/CTPPartAccessible.h"

namespace {

// One row of the list: named by its item, selected by pressing it.
class CGalleryRowAccessible : public CTPPartAccessible, public QAccessibleActionInterface {
public:
    using CTPPartAccessible::CTPPartAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? List()->RowName(Index()) : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = List()->GetSelection() == Index();
        s.invisible = !List()->RowRect(Index()).intersects(List()->viewport()->geometry());
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            List()->SetSelection(Index());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    int PartCount() const override { return List()->GetCount(); }
    QRect PartRect() const override { return List()->RowRect(Index()); }

private:
    CGalleryList* List() const { return static_cast<CGalleryList*>(Control()); }
};

class CGalleryListAccessible : public QAccessibleWidget {
public:
    explicit CGalleryListAccessible(CGalleryList* list)
        : QAccessibleWidget(list, QAccessible::List),
          m_rows([list](int index) { return new CGalleryRowAccessible(list, index); }) {}

    int childCount() const override { return List()->GetCount(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < List()->GetCount() ? m_rows.Get(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_rows.IndexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = List()->viewport()->mapFromGlobal(QPoint(x, y));
        return child(List()->RowAt(p.y()));
    }

private:
    CGalleryList* List() const { return static_cast<CGalleryList*>(widget()); }
    mutable CTPPartCache m_rows;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* list = qobject_cast<CGalleryList*>(object))
        return new CGalleryListAccessible(list);
    return nullptr;
}

}  // namespace

namespace GalleryListAccessibility {

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace GalleryListAccessibility
