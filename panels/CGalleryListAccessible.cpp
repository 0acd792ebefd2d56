/*
 * Describes the list to Qt's accessibility through two small adapters, one for the list and one
 * for a row. They store no names, places or selection but ask the list each time, and pressing a
 * row goes through SetSelection as a mouse press does.
 */
#include "panels/CGalleryListAccessible.h"

#include "panels/CGalleryList.h"
#include "toolkit/CTPPartAccessible.h"

namespace {

// One row of the list: named by its item, selected by pressing it.
class CGalleryRowAccessible : public CTPSelectablePart {
public:
    CGalleryRowAccessible(CGalleryList* list, int index) : CTPSelectablePart(list, index, QAccessible::ListItem) {}

protected:
    QString PartName() const override { return List()->RowName(Index()); }
    bool IsPartSelected() const override { return List()->GetSelection() == Index(); }
    bool IsPartHidden() const override {
        // Both rectangles are in the list's coordinates, and a row scrolled partly out of view
        // still counts as shown.
        return !List()->RowRect(Index()).intersects(List()->viewport()->geometry());
    }
    void PressPart() override { List()->SetSelection(Index()); }
    int PartCount() const override { return List()->GetCount(); }
    QRect PartRect() const override { return List()->RowRect(Index()); }

private:
    CGalleryList* List() const { return static_cast<CGalleryList*>(Control()); }
};

class CGalleryListAccessible : public CTPPartListAccessible {
public:
    explicit CGalleryListAccessible(CGalleryList* list)
        : CTPPartListAccessible(list, QAccessible::List,
                                [list](int index) { return new CGalleryRowAccessible(list, index); }) {}

protected:
    int PartCount() const override { return List()->GetCount(); }
    int PartAt(const QPoint& point) const override {
        // RowAt counts from the top of the viewport, so the frame above it is taken off.
        return List()->RowAt(point.y() - List()->viewport()->geometry().top());
    }

private:
    CGalleryList* List() const { return static_cast<CGalleryList*>(widget()); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    // Qt offers objects of other classes too; null leaves them to other factories.
    if (auto* list = qobject_cast<CGalleryList*>(object))
        return new CGalleryListAccessible(list);
    return nullptr;
}

}  // namespace

namespace GalleryListAccessibility {

void Install() {
    // The static initialiser runs once, so further lists do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace GalleryListAccessibility
