#pragma once
// What undo entries may change in the document they belong to. Entries restore state by
// calling these operations rather than reaching into the document, so the undo stack and
// every entry kind are tested against a small fake without a scene, a renderer or a window.

#include <string>

#include "document/CSceneExtent.h"

class C3DSceneObject;

class IUndoDocument {
public:
    virtual ~IUndoDocument() = default;

    // Takes the object out of the scene; the scene keeps it for undo.
    virtual void RemoveObject(C3DSceneObject* object) = 0;
    // Puts an object the scene kept for undo back; false when the scene holds no such object.
    virtual bool InsertObject(C3DSceneObject* object) = 0;

    // The backdrop picture, by the file it was loaded from (empty: none, or not from a file).
    virtual std::string GetBackdropFileName() const = 0;
    // 0 when loaded, 1 when the picture could not be loaded (the old one is gone either way).
    virtual int LoadBackdropPicture(const std::string& path) = 0;
    virtual void ClearBackdropPicture() = 0;

    // After lights were given back their values: in spotlight mode the handle shows them.
    virtual void RefreshSpotlightHandle() = 0;

    // The scene's zoom steps, which bound how far Scene Distance may go; a camera step puts
    // them back with the camera.
    virtual int GetZoomSteps() const = 0;
    virtual void SetZoomSteps(int steps) = 0;

    virtual CSceneExtent GetExtent() const = 0;
    virtual void SetExtent(const CSceneExtent& extent) = 0;
    // The view takes the document's extent and state again.
    virtual void RefreshView() = 0;

    virtual int GetEmbeddedResolution() const = 0;
    virtual void SetEmbeddedResolution(int dpi) = 0;
    virtual int GetEmbeddedAntiAlias() const = 0;
    virtual void SetEmbeddedAntiAlias(int passes) = 0;
};
