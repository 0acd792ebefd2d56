/*
 * Shows spotlights as cones that can be selected, coloured and moved. m_handles and m_lights run
 * in parallel, cone i standing for light i; the cones are owned, the lights only pointed to.
 * Positions pass through SpotlightHandleMath in both directions: from light to cone in AddLight
 * and RefreshFromLights, from cone to light in MoveHandle and, for cones marked as changed, in
 * UpdateNodes. PlaceHandle turns a cone towards the centre whenever it is moved. The handle brings
 * its own camera and light, so its view does not depend on the scene's camera.
 */
#include "scene/C3DSpotLightManipulator.h"

#include <Inventor/nodes/SoSeparator.h>

#include <string>

#include "scene/C3DCamera.h"
#include "scene/C3DCone.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"
#include "scene/SpotlightHandleMath.h"

ORVIA_IMPLEMENT_SERIAL(C3DSpotLightManipulator, C3DSceneObject, 1)

namespace {
// The handle's own view: the cones are always seen from here, whatever the scene's camera.
const C3DVec kHandleCameraPosition(0, 0, 25);
constexpr float kHandleNearDistance = 1.0f;
constexpr float kHandleFarDistance = 500.0f;
const C3DVec kHandleLightDirection(0, 0, -1);

// The least a tagged object takes in a stream (its tag), to bound counts read.
constexpr size_t kMinTaggedObjectBytes = 2;

uint32_t ReadBoundedCount(CArchive& ar) {
    const int32_t n = ar.ReadInt32();
    // Checked before anything is read, so a damaged count cannot start a huge loop: with 10 bytes
    // left, at most 5 objects are accepted.
    if (n < 0 || size_t(n) > ar.Remaining() / kMinTaggedObjectBytes)
        CArchive::ThrowFormatError("spotlight handle count exceeds the data present");
    return uint32_t(n);
}
}  // namespace

C3DSpotLightManipulator::C3DSpotLightManipulator()
    : m_light(std::make_unique<C3DDirectionalLight>(kHandleLightDirection)), m_camera(std::make_unique<C3DCamera>()) {
    ApplyHandleView();
}

C3DSpotLightManipulator::C3DSpotLightManipulator(const C3DSpotLightManipulator& other)
    : C3DSceneObject(other),
      ISpotlightHandle(other),
      m_centre(other.m_centre),
      m_light(std::make_unique<C3DDirectionalLight>(*other.m_light)),
      m_camera(std::make_unique<C3DCamera>(*other.m_camera)),
      m_lights(other.m_lights),
      m_activeLight(other.m_activeLight),
      m_active(other.m_active) {
    // The cones are cloned, but m_lights was copied as plain pointers. Both handles therefore act
    // on the same spotlights, and moving a cone of the copy moves the original's light.
    for (const auto& cone : other.m_handles)
        m_handles.push_back(cone->CloneAs<C3DCone>());
    ApplyHandleView();
}

C3DSpotLightManipulator::~C3DSpotLightManipulator() = default;

std::unique_ptr<C3DBase> C3DSpotLightManipulator::Clone() const {
    return std::make_unique<C3DSpotLightManipulator>(*this);
}

// --- nodes

void C3DSpotLightManipulator::ApplyHandleView() {
    // Runs on construction, on copying and at the end of every UpdateNodes on a built handle, so
    // camera or light values read from a record are replaced by these fixed ones.
    m_camera->SetNearDistance(kHandleNearDistance);
    m_camera->SetFarDistance(kHandleFarDistance);
    m_camera->SetPosition(kHandleCameraPosition);
    m_light->SetDirection(kHandleLightDirection);
    m_light->SetLevel(C3DDirectionalLight::kLevelBright);
}

void C3DSpotLightManipulator::AppendHandleNodes() {
    SoSeparator* root = RootNode();
    // Camera and light must stand before the cones, because they affect only what is traversed
    // after them.
    root->addChild(m_camera->GetRootNode());
    root->addChild(m_light->GetRootNode());
    for (const auto& cone : m_handles) {
        if (!cone->IsBuilt())
            cone->BuildNodes();
        root->addChild(cone->RootNode());
    }
}

void C3DSpotLightManipulator::BuildNodes() {
    C3DSceneObject::BuildNodes();
    m_camera->BuildNodes();
    m_light->BuildNodes();
    AppendHandleNodes();
    // Set before UpdateNodes, which returns at once on a handle that is not built.
    m_built = 1;
    UpdateNodes();
}

void C3DSpotLightManipulator::UpdateNodes() {
    if (!m_built)
        return;
    C3DSceneObject::UpdateNodes();
    m_light->UpdateNodes();
    for (size_t i = 0; i < m_handles.size(); ++i) {
        C3DCone& cone = *m_handles[i];
        // Only cones marked as changed are written back, so an update leaves the lights of
        // untouched cones where they are.
        if (!cone.IsChanged())
            continue;
        // The position stays the same; the call is there to turn the cone towards the centre
        // again.
        PlaceHandle(cone, cone.GetTransform().translation);
        cone.UpdateNodes();
        if (C3DSpotLight* light = GetLight(int(i)))
            light->SetLocation(SpotlightHandleMath::LightLocationForHandle(cone.GetTransform().translation));
        cone.SetChanged(false);
    }
    ApplyHandleView();
}

// --- attaching and refreshing

void C3DSpotLightManipulator::AimHandle(C3DTransform& transform) const {
    transform.rotation = SpotlightHandleMath::AimRotation(transform.translation, m_centre);
}

void C3DSpotLightManipulator::PlaceHandle(C3DCone& cone, const C3DVec& position) const {
    C3DTransform transform = cone.GetTransform();
    // The position goes in before aiming, because the rotation is worked out from it.
    transform.translation = position;
    AimHandle(transform);
    cone.SetTransform(transform);
}

void C3DSpotLightManipulator::AddLight(C3DSpotLight* light) {
    // A null light adds nothing to either list, which keeps their indices matched.
    if (!light)
        return;
    m_lights.push_back(light);
    auto cone = std::make_unique<C3DCone>(kConeRadius, kConeHeight);
    cone->BuildNodes();
    cone->SetDiffuseColour(light->GetColour());
    PlaceHandle(*cone, SpotlightHandleMath::HandlePositionForLight(light->GetLocation()));
    // Before the handle is built the cone only waits in m_handles, and AppendHandleNodes hangs it
    // in later. Afterwards this is the one place that does it.
    if (m_built)
        RootNode()->addChild(cone->RootNode());
    m_handles.push_back(std::move(cone));
}

void C3DSpotLightManipulator::SetBounds(const C3DBox& bounds) {
    // Only the cones are placed here; this call writes no light location.
    for (const auto& cone : m_handles)
        PlaceHandle(*cone, SpotlightHandleMath::SpreadOverBounds(cone->GetTransform().translation, bounds));
}

void C3DSpotLightManipulator::RefreshFromLights() {
    for (size_t i = 0; i < m_handles.size(); ++i) {
        const C3DSpotLight* light = GetLight(int(i));
        // A cone with no light at its index keeps its colour and place.
        if (!light)
            continue;
        C3DCone& cone = *m_handles[i];
        cone.SetDiffuseColour(light->GetColour());
        PlaceHandle(cone, SpotlightHandleMath::HandlePositionForLight(light->GetLocation()));
    }
    m_changed = 1;
}

// --- cones and lights

C3DSceneObject* C3DSpotLightManipulator::GetHandle(int index) const {
    return GetCone(index);
}

C3DCone* C3DSpotLightManipulator::GetCone(int index) const {
    if (index < 0 || size_t(index) >= m_handles.size())
        return nullptr;
    return m_handles[size_t(index)].get();
}

C3DSpotLight* C3DSpotLightManipulator::GetLight(int index) const {
    if (index < 0 || size_t(index) >= m_lights.size())
        return nullptr;
    return m_lights[size_t(index)];
}

int C3DSpotLightManipulator::FindHandle(const SoNode* node) const {
    if (!node)
        return -1;
    for (size_t i = 0; i < m_handles.size(); ++i) {
        // Only a cone's root node matches. A node deeper inside the cone gives -1, so a caller
        // with a pick path has to try the nodes along it.
        if (m_handles[i]->RootNode() == node)
            return int(i);
    }
    return -1;
}

void C3DSpotLightManipulator::SetActiveLight(int index) {
    // An index without a cone becomes -1, which matches nothing in the loop, so every cone is
    // deselected.
    m_activeLight = GetCone(index) ? index : -1;
    for (size_t i = 0; i < m_handles.size(); ++i) {
        if (int(i) == m_activeLight)
            m_handles[i]->Select();
        else
            m_handles[i]->Deselect();
    }
}

// --- editing the lights

void C3DSpotLightManipulator::SetSelectedIntensity(int percent) {
    for (size_t i = 0; i < m_handles.size(); ++i) {
        C3DSpotLight* light = GetLight(int(i));
        // Acts on every selected cone, not just the active one.
        if (light && m_handles[i]->IsSelected())
            light->SetIntensity(percent);
    }
}

void C3DSpotLightManipulator::SetSelectedColour(const C3DColour& colour) {
    for (size_t i = 0; i < m_handles.size(); ++i) {
        C3DSpotLight* light = GetLight(int(i));
        if (light && m_handles[i]->IsSelected()) {
            light->SetColour(colour);
            // The cone is painted along with its light, so the handle keeps showing the light's
            // colour.
            m_handles[i]->SetDiffuseColour(colour);
        }
    }
}

bool C3DSpotLightManipulator::SetActiveLightColour(const C3DColour& colour) {
    C3DSpotLight* light = GetActiveSpotlight();
    C3DCone* cone = GetCone(m_activeLight);
    // Both are needed before either is changed, so a false result means light and cone are as they
    // were.
    if (!light || !cone)
        return false;
    light->SetColour(colour);
    cone->SetDiffuseColour(colour);
    return true;
}

// --- moving cones

void C3DSpotLightManipulator::MoveHandle(int index, const C3DVec& position) {
    C3DCone* cone = GetCone(index);
    if (!cone)
        return;
    PlaceHandle(*cone, position);
    // The light follows at once, without waiting for UpdateNodes.
    if (C3DSpotLight* light = GetLight(index))
        light->SetLocation(SpotlightHandleMath::LightLocationForHandle(position));
}

C3DVec C3DSpotLightManipulator::DragHandle(int index, int lastX, int lastY, int x, int y) {
    C3DCone* cone = GetCone(index);
    if (!cone)
        return C3DVec();
    // The new position depends on the cone's present one and on the two window points, so the
    // caller has to pass the last point of the drag each time. An unknown index moves nothing and
    // returns a default vector.
    const C3DVec position = SpotlightHandleMath::SwingHandle(cone->GetTransform().translation, lastX, lastY, x, y);
    MoveHandle(index, position);
    return position;
}

// --- the record

void C3DSpotLightManipulator::Serialize(CArchive& ar) {
    C3DSceneObject::Serialize(ar);
    m_centre.Serialize(ar);
    m_light->Serialize(ar);
    m_camera->Serialize(ar);
    if (ar.IsStoring()) {
        // Each list is written with its count in front, cones before lights; loading has to read
        // them in the same order.
        ar << int32_t(m_handles.size());
        for (const auto& cone : m_handles)
            ar.WriteObject(cone.get());
        ar << int32_t(m_lights.size());
        for (const C3DSpotLight* light : m_lights)
            ar.WriteObject(light);
        ar << m_active;
        return;
    }
    ReadHandles(ar);
    ReadLights(ar);
    ar.ReadInt32();  // the stored active flag: a handle read is never in spotlight mode
    m_active = 0;
    m_activeLight = -1;
    // The cones just read are new objects, so the nodes are built afresh. This has to wait until
    // both lists are in, since building hangs in the cones and may write to the lights.
    m_built = 0;
    BuildNodes();
}

void C3DSpotLightManipulator::ReadHandles(CArchive& ar) {
    std::vector<std::unique_ptr<C3DCone>> handles;
    for (uint32_t i = 0, n = ReadBoundedCount(ar); i < n; ++i)
        handles.push_back(ar.ReadOwnedObject<C3DCone>());
    // Swapped in only when every cone has been read, so a read that throws halfway leaves the old
    // cones in place.
    m_handles = std::move(handles);
}

// The lights must be references to spotlights read before the handle (the scene's): a
// light written in full here would be one nobody owns.
void C3DSpotLightManipulator::ReadLights(CArchive& ar) {
    const uint32_t n = ReadBoundedCount(ar);
    // Every index is used for both lists, so unequal counts such as 3 cones and 2 lights are
    // refused before any light is read.
    if (n != m_handles.size())
        CArchive::ThrowFormatError("spotlight handle has " + std::to_string(m_handles.size()) + " cones for " +
                                   std::to_string(n) + " lights");
    std::vector<C3DSpotLight*> lights;
    for (uint32_t i = 0; i < n; ++i) {
        // The lights belong to the scene, which wrote them first: only back references.
        CObject* object = ar.ReadObjectReference(&C3DSpotLight::kClass);
        lights.push_back(static_cast<C3DSpotLight*>(object));
    }
    m_lights = std::move(lights);
}
