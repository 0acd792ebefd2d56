#pragma once
// The on-screen spotlight handle: one cone per spotlight, standing between the centre of
// the scene and its light and pointing at the centre. The user picks a cone to choose the
// light the colour panel edits and drags it with the Spotlight tool to move the light.
//
// The cones are drawn through a camera and a light of the handle's own, inside the
// handle's separator, so they look the same however the scene's camera stands and however
// the scene is lit (the scene's lights come after the handle in the graph and do not reach
// it).
//
// Ownership: the handle owns its cones, its camera and its light. It only points at the
// spotlights, which belong to the scene; in the scene's record they are written before
// the handle, so the handle stores them as back references and reading gives it the
// scene's lights again. The scene destroys the handle before the lights.

#include <memory>
#include <vector>

#include "scene/C3DSceneObject.h"
#include "scene/ISpotlightHandle.h"

class C3DCamera;
class C3DCone;
class C3DDirectionalLight;
class C3DSpotLight;
class SoNode;

class C3DSpotLightManipulator : public C3DSceneObject, public ISpotlightHandle {
    ORVIA_DECLARE_SERIAL(C3DSpotLightManipulator)
public:
    static constexpr float kConeRadius = 0.7f;
    static constexpr float kConeHeight = 3.0f;

    C3DSpotLightManipulator();
    // A copy with copies of the cones, camera and light, pointing at the same spotlights;
    // not built.
    C3DSpotLightManipulator(const C3DSpotLightManipulator& other);
    C3DSpotLightManipulator& operator=(const C3DSpotLightManipulator&) = delete;
    ~C3DSpotLightManipulator() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;

    // --- ISpotlightHandle
    C3DSceneObject& Object() override { return *this; }
    bool IsActive() const override { return m_active != 0; }
    void SetActive(bool active) override { m_active = active ? 1 : 0; }
    void RefreshFromLights() override;
    void AddLight(C3DSpotLight* light) override;
    void SetBounds(const C3DBox& bounds) override;
    int GetHandleCount() const override { return int(m_handles.size()); }
    C3DSceneObject* GetHandle(int index) const override;
    int GetActiveLight() const override { return m_activeLight; }
    // An index out of range leaves no light active and no cone selected.
    void SetActiveLight(int index) override;

    // --- cones and lights
    C3DCone* GetCone(int index) const;
    int GetLightCount() const { return int(m_lights.size()); }
    C3DSpotLight* GetLight(int index) const;
    // The light the colour panel edits; null when none is active.
    C3DSpotLight* GetActiveSpotlight() const { return GetLight(m_activeLight); }
    // Whether the node is the root of one of the cones.
    bool OwnsHandle(const SoNode* node) const { return FindHandle(node) >= 0; }
    // The index of the cone (and light) whose root is the node, or -1.
    int FindHandle(const SoNode* node) const;
    // The light of the cone whose root is the node, or null.
    C3DSpotLight* GetLightForNode(const SoNode* node) const { return GetLight(FindHandle(node)); }

    // --- editing the lights through their cones
    // Every light whose cone is selected takes the intensity (percent).
    void SetSelectedIntensity(int percent);
    // Every light whose cone is selected takes the colour, and its cone the same colour.
    void SetSelectedColour(const C3DColour& colour);
    // The active light and its cone take the colour (the colour panel in spotlight mode);
    // false when no light is active.
    bool SetActiveLightColour(const C3DColour& colour);

    // --- moving cones (the Spotlight tool and the undo of a scene move)
    // Turns the transform so that a cone placed by it points at the centre.
    void AimHandle(C3DTransform& transform) const;
    // Puts the cone at the position, aims it and moves its light out along that line.
    void MoveHandle(int index, const C3DVec& position);
    // A Spotlight drag of the cone from pointer (lastX, lastY) to (x, y), window pixels:
    // swings it around the centre at its distance (SpotlightHandleMath::SwingHandle) and
    // moves its light. Returns the new position (the old one for an index out of range).
    C3DVec DragHandle(int index, int lastX, int lastY, int x, int y);

    const C3DVec& GetCentre() const { return m_centre; }
    C3DCamera& GetHandleCamera() const { return *m_camera; }
    C3DDirectionalLight& GetHandleLight() const { return *m_light; }

private:
    void PlaceHandle(C3DCone& cone, const C3DVec& position) const;
    void ApplyHandleView();
    void AppendHandleNodes();
    void ReadHandles(CArchive& ar);
    void ReadLights(CArchive& ar);

    C3DVec m_centre;
    std::unique_ptr<C3DDirectionalLight> m_light;
    std::unique_ptr<C3DCamera> m_camera;
    std::vector<std::unique_ptr<C3DCone>> m_handles;
    std::vector<C3DSpotLight*> m_lights;  // the scene's, not owned
    int32_t m_activeLight = -1;
    int32_t m_active = 0;
};
