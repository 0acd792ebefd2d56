#pragma once
// What the view asks of whoever drops things into the scene window (the Library panel).
// The view follows the drag and looks under the pointer itself: a target says which data
// it takes and whether that data can land on what lies there, and applies it on the drop.

class C3DSceneObject;
class QMimeData;

class IViewDropTarget {
public:
    virtual ~IViewDropTarget() = default;
    // Whether `data` is something this target drops at all; the view follows such a drag
    // wherever it enters the scene window.
    virtual bool TakesDrop(const QMimeData& data) const = 0;
    // Whether `data` can land where the pointer is, `under` being the nearest object there
    // (null over the backdrop).
    virtual bool CanDropOn(const QMimeData& data, const C3DSceneObject* under) const = 0;
    // Applies `data` at client pixel (x, y) of the drawing; false when nothing changed.
    virtual bool Drop(const QMimeData& data, int x, int y) = 0;
};
