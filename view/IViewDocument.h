#pragma once
// What the view needs of its document: the scene and its renderer, the scene's extent (its
// shape), and the few edits the view makes itself. The document implements it; a view can
// also be shown on a bare scene (tests, previews) through a small implementation of its own.

#include "viewlogic/SceneLayout.h"

class C3DScene;
class C3DSceneRenderer;
class IDocumentView;

class IViewDocument {
public:
    virtual ~IViewDocument() = default;

    virtual C3DScene& GetScene() = 0;
    virtual C3DSceneRenderer& GetRenderer() = 0;

    // The scene's shape; only the ratio of the two sides matters to the view.
    virtual CViewSize GetSceneExtent() const = 0;
    // Scale to Frame and Scene Setup: an undo step named "Aspect Ratio" that puts the old
    // extent back, the new extent, and the document marked modified.
    virtual void ChangeSceneExtent(CViewSize extent) = 0;

    // The Delete key: removes the selected object (an undo step), nothing without one.
    virtual void DeleteSelection() = 0;
    // The scene redraws and the panels follow the model.
    virtual void Refresh() = 0;

    // The view links itself when it is made and unlinks when it goes (null).
    virtual void LinkView(IDocumentView* view) = 0;
};
