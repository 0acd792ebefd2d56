#pragma once
// What the scene needs of the on-screen spotlight handle: the handle is a scene object of
// its own (one cone per spotlight, seen through its own camera) that the scene shows in
// spotlight mode and writes in its record. The scene talks to it only through this
// interface, so a scene works, reads and writes without one; the handle class implements
// it next to its C3DSceneObject base and is registered in the archive under
// C3DScene::kSpotlightHandleClassName, which is how the scene makes or reads one.

#include "scene/C3DRecords.h"

class C3DSceneObject;
class C3DSpotLight;

class ISpotlightHandle {
public:
    virtual ~ISpotlightHandle() = default;

    // The handle as a scene object: its root node, selection and detached flags, changed
    // flag, building and its archive record.
    virtual C3DSceneObject& Object() = 0;

    // Set by the scene while spotlight mode is on.
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    // Puts every cone where its light is and gives it the light's colour.
    virtual void RefreshFromLights() = 0;

    // Attaching: one cone per light, then the working volume the cones are spread over.
    virtual void AddLight(C3DSpotLight* light) = 0;
    virtual void SetBounds(const C3DBox& bounds) = 0;

    // The cones, one per light, in the lights' order; the scene selects them.
    virtual int GetHandleCount() const = 0;
    virtual C3DSceneObject* GetHandle(int index) const = 0;
    // The light the colour panel edits: its cone is selected, the others are not.
    virtual int GetActiveLight() const = 0;
    virtual void SetActiveLight(int index) = 0;
};
