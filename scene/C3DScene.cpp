/*
 * Holds the contents of a 3D scene (camera, floodlight, spot lights, objects, backdrop and an
 * optional spotlight handle) and keeps an attached renderer in step with them. The renderer may be
 * absent, so the scene's own fields are the master state and calls to the renderer are guarded.
 * Objects move between a live list and a deleted list, which lets a removal be taken back.
 * Dragging and final renders change quality settings for a while and come in begin/end pairs.
 * Spotlight mode and the selection hold on to other members, so both are ended before those
 * members are replaced or destroyed.
 */
#include "scene/C3DScene.h"

#include "scene/SceneExportSource.h"

#include <algorithm>

#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DVRML.h"
#include "scene/ISpotlightHandle.h"
#include "scene/SceneMath.h"

ORVIA_IMPLEMENT_SERIAL(C3DScene, CObject, 1)

namespace {
// Used for a new scene's camera and for the fallback default camera, so both start at z = 25 with
// the same near and far distances.
constexpr float kCameraDistance = 25.0f;
constexpr float kNearDistance = 1.0f;
constexpr float kFarDistance = 500.0f;
constexpr int kDraftComplexity = 50;  // percent, while the user drags
constexpr int kFullComplexity = 100;
constexpr int kFinalTextureQuality = 100;
// The least a tagged object takes in a stream (its tag), to bound counts read.
constexpr size_t kMinTaggedObjectBytes = 2;

// In the table below each direction is the negated location, so every light aims at the origin:
// (-30, 60, 45) plus (30, -60, -45) gives (0, 0, 0).
struct DefaultLight {
    C3DVec location;
    C3DVec direction;
    C3DColour colour;
};
const DefaultLight kDefaultLights[] = {
    {C3DVec(-30, 60, 45), C3DVec(30, -60, -45), C3DColour(1, 0, 0)},
    {C3DVec(0, 60, 45), C3DVec(0, -60, -45), C3DColour(0, 1, 0)},
    {C3DVec(30, 60, 45), C3DVec(-30, -60, -45), C3DColour(0, 0, 1)},
};

// Stands for the handle class while none is registered: no class derives from it, so
// any handle in a stream is refused as a format error rather than skipped unread.
const CRuntimeClass kUnregisteredHandleClass{C3DScene::kSpotlightHandleClassName, 1, nullptr,
                                             &C3DSceneObject::kClass};

// One slot for the whole program, shared by all scenes. It is a function-local static, so it
// exists from first use.
std::unique_ptr<C3DCamera>& DefaultCameraSlot() {
    static std::unique_ptr<C3DCamera> camera;
    return camera;
}

void PlaceDefaultCamera(C3DCamera& camera) {
    camera.SetPosition(C3DVec(0, 0, kCameraDistance));
    camera.SetNearDistance(kNearDistance);
    camera.SetFarDistance(kFarDistance);
}

// Checks a count before anything is read on the strength of it. With 10 bytes left, 10 / 2 = 5
// objects are accepted and 6 are refused. Dividing the remainder, rather than multiplying the
// count, cannot overflow, and negatives are caught before the cast to an unsigned type.
uint32_t ReadObjectCount(CArchive& ar) {
    const int32_t n = ar.ReadInt32();
    if (n < 0 || size_t(n) > ar.Remaining() / kMinTaggedObjectBytes)
        CArchive::ThrowFormatError("object count exceeds the data present");
    return uint32_t(n);
}

// Compares addresses only and never dereferences p, so it can be asked about an object that the
// list does not own.
template <class T>
bool Holds(const std::vector<std::unique_ptr<T>>& list, const CObject* p) {
    return std::any_of(list.begin(), list.end(), [p](const auto& o) { return o.get() == p; });
}
}  // namespace

C3DScene::C3DScene() {
    CreateDefaultContents();
}

C3DScene::C3DScene(ProgressCallback progress) : m_progress(std::move(progress)) {
    m_singleSelection = 1;
    m_renderPasses = kDefaultRenderPasses;
    CreateDefaultContents();
}

// Runs before the members are destroyed, so the camera, lights and objects still exist while the
// renderer lets go of the scene.
C3DScene::~C3DScene() {
    if (m_renderer)
        m_renderer->DetachScene();
}

// --- contents

void C3DScene::CreateDefaultContents() {
    // Replaces the camera, floodlight and lights but leaves objects and backdrop alone. A
    // spotlight handle keeps plain pointers to the lights, so it has to be gone before this runs;
    // RebuildScene and ResetScene drop it first.
    m_camera = std::make_unique<C3DCamera>();
    m_camera->BuildNodes();
    PlaceDefaultCamera(*m_camera);
    m_floodlight = std::make_unique<C3DDirectionalLight>(C3DVec(0, 0, -1));
    m_floodlight->BuildNodes();
    m_floodlight->SetLevel(C3DDirectionalLight::kLevelNormal);
    // Taken once the camera has been placed. Each call destroys the previous default camera, so a
    // reference obtained from GetDefaultCamera lasts only until the next one.
    DefaultCameraSlot() = std::make_unique<C3DCamera>(*m_camera);

    m_lights.clear();
    for (const DefaultLight& d : kDefaultLights) {
        auto light = std::make_unique<C3DSpotLight>(d.location, d.direction);
        light->BuildNodes();
        light->SetColour(d.colour);
        m_lights.push_back(std::move(light));
    }
    m_turntableYaw = 0;
    m_turntableTilt = 0;
    // The step counter measures the camera's distance from where a new camera stands.
    m_zoomSteps = kDefaultZoomSteps;
}

// The slot is empty until some scene has created its contents; in that case a camera is placed on
// demand, without BuildNodes being called for it here.
const C3DCamera& C3DScene::GetDefaultCamera() {
    std::unique_ptr<C3DCamera>& slot = DefaultCameraSlot();
    if (!slot) {
        slot = std::make_unique<C3DCamera>();
        PlaceDefaultCamera(*slot);
    }
    return *slot;
}

// Empties the scene down to having no camera or floodlight, which is why other methods test for
// them. m_handlePresent is left as it was, and that is how a following RebuildScene knows to make
// a handle again.
void C3DScene::ResetScene() {
    SetSpotlightMode(0);
    ClearSelection();
    m_interaction = EInteraction::kNone;
    // The graph is cleared while the objects still exist; they are destroyed a few lines further
    // down.
    if (m_renderer) {
        m_renderer->ClearGraph();
        m_renderer->ClearBackdrop();
    }
    // The handle refers to the lights, so it goes before m_lights is cleared.
    m_handle.reset();
    m_camera.reset();
    m_floodlight.reset();
    m_backdrop.reset();
    m_objects.clear();
    m_deleted.clear();
    m_lights.clear();
    m_hasSelection = 0;
    m_selected = nullptr;
    m_backdropFileName.clear();
    m_backdropPresent = 0;
    m_backdropShown = 0;
    m_backdropColour = C3DColour(0, 0, 0);
}

// Brings back the default camera and lights while keeping the objects. BuildGraph comes last so
// that it sees the finished contents, including the handle.
void C3DScene::RebuildScene() {
    SetSpotlightMode(0);
    ClearSelection();
    m_handle.reset();
    CreateDefaultContents();
    // AttachSpotlightHandle is skipped when no handle could be made, because attaching null would
    // set m_handlePresent to 0 and lose the wish for one.
    if (m_handlePresent) {
        if (std::unique_ptr<ISpotlightHandle> handle = CreateSpotlightHandle())
            AttachSpotlightHandle(std::move(handle));
    }
    SetBackgroundColour(C3DColour(0, 0, 0));
    if (m_renderer)
        m_renderer->BuildGraph(*this);
}

// --- renderer

void C3DScene::AttachRenderer(C3DSceneRenderer* renderer) {
    // Stores the pointer only. Nothing already in the scene is sent to the renderer from here.
    m_renderer = renderer;
    m_rendererAttached = renderer ? 1 : 0;
}

void C3DScene::DetachRenderer() {
    m_renderer = nullptr;
    m_rendererAttached = 0;
}

void C3DScene::Redraw() {
    if (m_renderer)
        m_renderer->Render();
}

// --- objects

bool C3DScene::BuildObject(C3DSceneObject& object) {
    // The result tells whether the nodes were built just now. AddObject relies on it to adjust the
    // size of new objects only, so one that arrives already built keeps its scale.
    if (object.IsBuilt())
        return false;
    object.BuildNodes();
    object.UpdateNodes();
    return true;
}

bool C3DScene::ContainsObject(const C3DSceneObject* object) const {
    return Holds(m_objects, object);
}

// Takes ownership. The returned pointer stays valid while the object moves between the live and
// deleted lists, since both hold it by unique_ptr and only the owner changes.
C3DSceneObject* C3DScene::AddObject(std::unique_ptr<C3DSceneObject> object) {
    if (!object)
        return nullptr;
    C3DSceneObject* added = object.get();
    if (BuildObject(*added))
        NormaliseSize(*added);
    if (m_renderer)
        m_renderer->AddObject(*added);
    m_objects.push_back(std::move(object));
    added->SetDetached(false);
    // In spotlight mode the other objects are unpickable, so a late arrival has to match them.
    // Leaving the mode resets the pick style of all objects together.
    if (m_spotlightMode)
        added->SetPickStyle(kPickUnpickable);
    Redraw();
    return added;
}

// Takes the object out of the scene without destroying it: it waits in m_deleted for
// ReinsertObject or DiscardDeletedObject. An object not in the live list is ignored.
void C3DScene::RemoveObject(C3DSceneObject* object) {
    auto it = std::find_if(m_objects.begin(), m_objects.end(), [object](const auto& o) { return o.get() == object; });
    if (it == m_objects.end())
        return;
    object->Deselect();
    if (m_selected == object) {
        m_hasSelection = 0;
        m_selected = nullptr;
        if (m_renderer)
            m_renderer->ClearHighlight();
    }
    if (m_renderer)
        m_renderer->RemoveObject(*object);
    // Ownership is moved out before the erase; erasing first would destroy the object.
    std::unique_ptr<C3DSceneObject> kept = std::move(*it);
    m_objects.erase(it);
    kept->SetDetached(true);
    m_deleted.push_back(std::move(kept));
}

// The object returns at the end of the list, not at its former place, so Store then writes it
// last. Returns false when it is not in the deleted list.
bool C3DScene::ReinsertObject(C3DSceneObject* object) {
    auto it = std::find_if(m_deleted.begin(), m_deleted.end(), [object](const auto& o) { return o.get() == object; });
    if (it == m_deleted.end())
        return false;
    m_objects.push_back(std::move(*it));
    m_deleted.erase(it);
    if (m_renderer)
        m_renderer->AddObject(*object);
    object->SetDetached(false);
    if (m_spotlightMode)
        object->SetPickStyle(kPickUnpickable);
    return true;
}

// Ends the object's life for good, so pointers to it must not be used after a true result.
bool C3DScene::DiscardDeletedObject(C3DSceneObject* object) {
    auto it = std::find_if(m_deleted.begin(), m_deleted.end(), [object](const auto& o) { return o.get() == object; });
    if (it == m_deleted.end())
        return false;
    // SelectObject accepts an object without checking which list holds it, so the selection may
    // point here and must be dropped before the erase.
    if (m_selected == object) {
        m_hasSelection = 0;
        m_selected = nullptr;
    }
    m_deleted.erase(it);
    return true;
}

// --- selection

void C3DScene::SelectObject(C3DBase* object) {
    // Clearing first keeps to one selected object. Passing null therefore simply deselects.
    ClearSelection();
    if (!object)
        return;
    object->Select();
    m_selected = object;
    m_hasSelection = 1;
    if (m_renderer)
        m_renderer->Highlight(*object);
}

// Calls into the selected object, so it has to run while that object still exists.
void C3DScene::ClearSelection() {
    if (m_hasSelection && m_selected)
        m_selected->Deselect();
    m_hasSelection = 0;
    m_selected = nullptr;
    if (m_renderer)
        m_renderer->ClearHighlight();
}

// Goes through all objects and then all cones without stopping at a match. If several own the
// node, the last one found ends up in m_selected, so a cone wins over an object. The earlier
// selection is not cleared here and no highlight is set.
bool C3DScene::SelectByNode(const SoNode* node) {
    bool matched = false;
    for (const auto& object : m_objects) {
        if (object->OwnsNode(node)) {
            object->Select();
            m_selected = object.get();
            m_hasSelection = 1;
            matched = true;
        }
    }
    if (!m_handle)
        return matched;
    for (int i = 0; i < m_handle->GetHandleCount(); ++i) {
        C3DSceneObject* cone = m_handle->GetHandle(i);
        if (cone && cone->OwnsNode(node)) {
            cone->Select();
            m_selected = cone;
            m_hasSelection = 1;
            m_handle->SetActiveLight(i);
            matched = true;
        }
    }
    return matched;
}

C3DSceneObject* C3DScene::SelectNextSpotlight() {
    if (!m_handle || m_handle->GetHandleCount() <= 0)
        return nullptr;
    const int count = m_handle->GetHandleCount();
    const int active = m_handle->GetActiveLight();
    // Steps round in a circle: with 3 handles, active 0 gives 1 and active 2 gives 0. An active
    // index out of range, such as -1, starts again at 0.
    const int next = (active >= 0 && active < count) ? (active + 1) % count : 0;
    C3DSceneObject* cone = m_handle->GetHandle(next);
    SelectObject(cone);
    m_handle->SetActiveLight(next);
    return cone;
}

// Null when nothing is selected, and also when the selection is a C3DBase that is not a
// C3DSceneObject.
C3DSceneObject* C3DScene::GetSelectedObject() const {
    return dynamic_cast<C3DSceneObject*>(GetSelection());
}

// --- spotlight handle

std::unique_ptr<ISpotlightHandle> C3DScene::CreateSpotlightHandle() {
    // Finds the class by name at run time, so this code needs only the ISpotlightHandle interface.
    // Null means that the class is not registered, cannot be created or does not implement the
    // interface.
    const CRuntimeClass* cls = CRuntimeClass::FromName(kSpotlightHandleClassName);
    if (!cls || !cls->create)
        return nullptr;
    std::unique_ptr<CObject> object(cls->create());
    auto* handle = dynamic_cast<ISpotlightHandle*>(object.get());
    if (!handle)
        return nullptr;
    // Released only after the cast has succeeded; until then the first pointer frees the object on
    // an early return. From here it is deleted through ISpotlightHandle, which therefore needs a
    // virtual destructor.
    object.release();
    return std::unique_ptr<ISpotlightHandle>(handle);
}

// Takes the handle over; null removes the present one. Spotlight mode is left first because
// SetSpotlightMode does nothing without a handle, so the mode flag could not be cleared
// afterwards.
void C3DScene::AttachSpotlightHandle(std::unique_ptr<ISpotlightHandle> handle) {
    SetSpotlightMode(0);
    ClearSelection();
    m_handle = std::move(handle);
    m_handlePresent = m_handle ? 1 : 0;
    if (!m_handle)
        return;
    for (const auto& light : m_lights)
        m_handle->AddLight(light.get());
    m_handle->SetBounds(m_bounds);
    m_handle->Object().BuildNodes();
}

void C3DScene::SetObjectsPickStyle(int style) {
    for (const auto& object : m_objects)
        object->SetPickStyle(style);
}

// Without a handle this returns at once and leaves mode and selection alone. With one, the
// selection is cleared even if the mode does not change. Entering makes the objects unpickable,
// inserts the handle's root and selects the first cone; leaving undoes this, and gives every
// object the bounding-box pick style whatever it had before.
void C3DScene::SetSpotlightMode(int on) {
    if (!m_handle)
        return;
    ClearSelection();
    C3DSceneObject& handleObject = m_handle->Object();
    if (on && !m_spotlightMode) {
        if (!m_handle->IsActive()) {
            m_handle->SetActive(true);
            handleObject.SetChanged(true);
        }
        m_handle->RefreshFromLights();
        SetObjectsPickStyle(kPickUnpickable);
        if (m_renderer)
            m_renderer->InsertHandleRoot(handleObject.GetRootNode());
        if (m_handle->GetHandleCount() > 0) {
            SelectObject(m_handle->GetHandle(0));
            m_handle->SetActiveLight(0);
        }
        m_spotlightMode = 1;
    } else if (!on && m_spotlightMode) {
        SetObjectsPickStyle(kPickBoundingBox);
        if (m_renderer)
            m_renderer->RemoveHandleRoot(handleObject.GetRootNode());
        handleObject.SetDetached(true);
        if (m_handle->IsActive()) {
            m_handle->SetActive(false);
            handleObject.SetChanged(true);
        }
        m_spotlightMode = 0;
    }
}

// --- drawing while the user drags

void C3DScene::BeginInteraction() {
    // A second call during a drag is ignored. Otherwise the draft values set below would be saved
    // over the user's own backdrop state.
    if (m_interaction != EInteraction::kNone)
        return;
    if (m_wireframeEditingOff || m_spotlightMode) {
        for (const auto& object : m_objects) {
            if (object->GetDrawStyle() == kDrawFilled)
                object->SetComplexity(kDraftComplexity);
        }
        m_interaction = EInteraction::kLowComplexity;
        return;
    }
    // Both values are saved before the calls that follow them, since ShowBackgroundImage and
    // SetBackgroundColour overwrite the very members being saved.
    m_savedBackdropShown = m_backdropShown;
    ShowBackgroundImage(0);
    m_savedBackdropColour = m_backdropColour;
    SetBackgroundColour(C3DColour(0, 0, 0));
    for (const auto& object : m_objects) {
        object->SaveRenderState();
        object->EnterDraftMode();
    }
    m_interaction = EInteraction::kWireframe;
}

// Undoes what the recorded mode did instead of testing the flags again, as these may have changed
// since the drag began. A call with no drag in progress does nothing.
void C3DScene::EndInteraction() {
    const EInteraction was = m_interaction;
    m_interaction = EInteraction::kNone;
    if (was == EInteraction::kLowComplexity) {
        for (const auto& object : m_objects) {
            if (object->GetDrawStyle() == kDrawFilled)
                object->SetComplexity(kFullComplexity);
        }
    } else if (was == EInteraction::kWireframe) {
        ShowBackgroundImage(m_savedBackdropShown);
        SetBackgroundColour(m_savedBackdropColour);
        for (const auto& object : m_objects)
            object->RestoreRenderState();
    }
}

// --- final renders

void C3DScene::ApplyFinalQuality(CFinalRenderState& state) {
    // Records each texture quality and saves the render state before raising either, so that
    // EndFinal has the earlier values to go back to.
    for (const auto& object : m_objects) {
        C3DTexture& texture = object->GetTexture();
        state.qualities.push_back({object.get(), texture.GetQuality()});
        object->SaveRenderState();
        texture.SetQuality(kFinalTextureQuality);
        texture.SetChanged(true);
        if (object->GetDrawStyle() == kDrawFilled)
            object->SetComplexity(kFullComplexity);
        object->UpdateNodes();
    }
}

// For the final picture the handle is taken out of the graph. The mode is noted first, because
// SetSpotlightMode(0) clears it.
CFinalRenderState C3DScene::PrepareFinal() {
    CFinalRenderState state;
    state.spotlightMode = m_spotlightMode != 0;
    SetSpotlightMode(0);
    ApplyFinalQuality(state);
    return state;
}

// Unlike PrepareFinal, this stays in spotlight mode and only drops the selection, then turns the
// backdrop on if there is one. The earlier backdrop state is noted before that.
CFinalRenderState C3DScene::PreparePreview() {
    CFinalRenderState state;
    state.preview = true;
    state.spotlightMode = m_spotlightMode != 0;
    ClearSelection();
    ApplyFinalQuality(state);
    state.backdropShown = m_backdropShown;
    ShowBackgroundImage(1);
    return state;
}

// Needs the state returned by the matching prepare call. Entries are matched by address, so one
// whose object has left the live list is compared but never dereferenced. Going back into
// spotlight mode selects the first cone, not the one that was active before.
void C3DScene::EndFinal(const CFinalRenderState& state) {
    for (const auto& object : m_objects) {
        object->RestoreRenderState();
        // The object restores the quality only of a texture with an image; a texture
        // without one would otherwise keep the raised value and write it to the file.
        for (const CFinalRenderState::Quality& q : state.qualities) {
            if (q.object == object.get())
                object->GetTexture().SetQuality(q.textureQuality);
        }
    }
    if (state.preview)
        ShowBackgroundImage(state.backdropShown);
    else
        SetSpotlightMode(state.spotlightMode ? 1 : 0);
}

void C3DScene::RenderPreview(const std::function<void()>& render) {
    const CFinalRenderState state = PreparePreview();
    m_progressPercent = 0;
    // The quality settings are put back on both paths; an exception from the render callback is
    // passed on only after that.
    try {
        if (render)
            render();
    } catch (...) {
        EndFinal(state);
        throw;
    }
    EndFinal(state);
}

int C3DScene::ReportRenderProgress(int passesDone) {
    return ReportRenderProgress(passesDone, m_renderPasses);
}

int C3DScene::ReportRenderProgress(int done, int steps) {
    // Stored before the callback runs, because the callback receives just a code and not the
    // percentage.
    m_progressPercent = SceneMath::ProgressPercent(done, steps);
    if (m_progress)
        m_progress(kProgressCode);
    return m_progressPercent;
}

// --- backdrop

void C3DScene::SetBackgroundColour(const C3DColour& colour) {
    m_backdropColour = colour;
    if (m_renderer)
        m_renderer->SetBackgroundColour(colour.r, colour.g, colour.b);
}

// Returns 0 on success and 1 on failure. The old picture is removed before loading, so after a
// failure the scene has no backdrop.
int C3DScene::LoadBackgroundImage(const std::string& path) {
    ClearBackgroundImage();
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    if (!picture->LoadFile(path, 24))
        return 1;
    SetBackgroundImage(std::move(picture), path);
    return 0;
}

void C3DScene::SetBackgroundImage(std::unique_ptr<C3DBitmap> picture, const std::string& fileName) {
    if (!picture || !picture->IsLoaded()) {
        ClearBackgroundImage();
        return;
    }
    m_backdrop = std::move(picture);
    // The rows are turned round before the renderer is given the picture.
    m_backdrop->ConvertRows(C3DBitmap::kRowsBottomUp);
    if (m_renderer)
        m_renderer->SetBackdrop(m_backdrop->Picture());
    m_backdropShown = 1;
    m_backdropPresent = 1;
    m_backdropFileName = fileName;
}

void C3DScene::ClearBackgroundImage() {
    m_backdrop.reset();
    if (m_renderer)
        m_renderer->ClearBackdrop();
    m_backdropFileName.clear();
    m_backdropPresent = 0;
    m_backdropShown = 0;
}

// Any non-zero value counts as 1, so the comparison with the stored flag works for an argument of
// 5 as well. Without a picture nothing changes, which lets the drag and preview code call this
// unconditionally.
void C3DScene::ShowBackgroundImage(int on) {
    const int shown = on ? 1 : 0;
    if (!m_backdropPresent || shown == m_backdropShown)
        return;
    m_backdropShown = shown;
    if (m_renderer)
        m_renderer->ShowBackdrop(shown != 0);
}

// --- camera and lights

void C3DScene::SetFloodlightLevel(int level) {
    if (m_floodlight)
        m_floodlight->SetLevel(level);
}

void C3DScene::SetLens(int lens) {
    if (!m_camera)
        return;
    // The old angle has to be read before SetLensType changes it. The new z is worked out from the
    // old z and both angles; x and y stay as they are.
    const float k0 = m_camera->GetHeightAngle();
    m_camera->SetLensType(lens);
    const float k1 = m_camera->GetHeightAngle();
    C3DVec position = m_camera->GetPosition();
    position.z = SceneMath::FramedCameraZ(position.z, k0, k1);
    m_camera->SetPosition(position);
}

void C3DScene::ZoomIn() {
    if (!m_camera)
        return;
    // SceneMath decides whether a further step is allowed. The step counter and z are changed
    // together, since the counter stands for the camera's distance.
    const SceneMath::ZoomMove move = SceneMath::ZoomInMove(m_zoomSteps, m_camera->GetHeightAngle());
    if (!move.allowed)
        return;
    m_zoomSteps += move.steps;
    C3DVec position = m_camera->GetPosition();
    position.z += move.dz;
    m_camera->SetPosition(position);
}

void C3DScene::ZoomOut() {
    if (!m_camera)
        return;
    const SceneMath::ZoomMove move = SceneMath::ZoomOutMove(m_zoomSteps, m_camera->GetHeightAngle());
    if (!move.allowed)
        return;
    m_zoomSteps += move.steps;
    C3DVec position = m_camera->GetPosition();
    position.z += move.dz;
    m_camera->SetPosition(position);
}

// --- editing

void C3DScene::NormaliseSize(C3DSceneObject& object) {
    // The bounding box is asked for only once the nodes are built. A factor that is not above 0
    // leaves the scale untouched.
    if (!object.IsBuilt())
        return;
    C3DBox box;
    object.GetBoundingBox(box);
    const int type = object.GetType();
    const float f = SceneMath::NormaliseFactor(box, type);
    if (f > 0)
        object.SetScale(SceneMath::NormalisedScale(object.GetTransform().scale, f, type));
}

int C3DScene::ImportModel(const std::string& path, std::string* why) {
    C3DVRML::CImport import = C3DVRML::ImportModel(path);
    if (why)
        *why = std::move(import.why);
    if (import.result == C3DVRML::kImportDone && import.object)
        AddObject(std::move(import.object));
    return import.result;
}

// Puts the object's centre, not its origin, at the window point. For point (5, 2, 0) and centre
// (1, 0, 0) the translation is (4, 2, 0), and the two add up to the point again.
void C3DScene::PlaceAtPoint(C3DSceneObject& object, int x, int y) {
    if (!m_renderer)
        return;
    const C3DVec point = m_renderer->WindowToWorld(x, y, 0);
    object.SetTranslation(point - object.GetTransform().centre);
}

void C3DScene::RotateSelected(int dx, int dy, int mode, int flag) {
    C3DSceneObject* object = GetSelectedObject();
    if (!object || mode == 0)
        return;
    object->SetRotation(SceneMath::DragRotation(object->GetTransform().rotation, dx, dy, mode, flag != 0));
}

void C3DScene::TurntableSelected(int dx, int dy, int mode) {
    C3DSceneObject* object = GetSelectedObject();
    if (!object || mode == 0 || mode == 3)
        return;
    // Yaw and tilt go in by reference and are written back, so the next drag carries on from where
    // this one ended.
    SceneMath::Turntable state{m_turntableYaw, m_turntableTilt};
    object->SetRotation(SceneMath::TurntableRotation(object->GetTransform().rotation, dx, dy, mode, state));
    m_turntableYaw = state.yaw;
    m_turntableTilt = state.tilt;
}

void C3DScene::SetViewportSize(int width, int height) {
    m_viewportWidth = width;
    // A height of 0 would divide by zero, so the last ratio is kept. The casts matter: 800 / 600
    // is 1.33 as floats but 1 as integers.
    if (height > 0)
        m_aspectRatio = float(width) / float(height);
    if (m_renderer)
        m_renderer->SetViewportSize(width, height);
}

// --- the scene record
//
// Reading is all-or-nothing for what the scene owns: lights, objects, handle and backdrop
// are read into locals and taken over only when the whole record has been read, so a
// damaged stream leaves the scene as it was (apart from the camera and floodlight, which
// are read in place) and leaks nothing.

void C3DScene::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void C3DScene::Store(CArchive& ar) {
    // After ResetScene there is no camera or floodlight, yet the record has a fixed place for
    // both, so the defaults are created first.
    if (!m_camera || !m_floodlight)
        CreateDefaultContents();
    // Load reads these fields in exactly this order, so any change to the layout has to be made in
    // both methods.
    ar << int32_t(kCurrentVersion);
    m_bounds.Serialize(ar);
    m_camera->Serialize(ar);
    m_floodlight->Serialize(ar);
    m_backdropColour.Serialize(ar);
    ar << int32_t(m_lights.size());
    for (const auto& light : m_lights)
        ar.WriteObject(light.get());
    ar << int32_t(m_objects.size());
    for (const auto& object : m_objects)
        ar.WriteObject(object.get());
    ar.WriteObject(m_handle ? &m_handle->Object() : nullptr);
    ar << m_handlePresent;
    // Requires both the flag and the picture, because the reader expects a bitmap to follow
    // whenever this value is not 0.
    const int32_t backdropPresent = (m_backdropPresent && m_backdrop) ? 1 : 0;
    ar << backdropPresent;
    if (backdropPresent)
        m_backdrop->Serialize(ar);
}

// The pointers lead into the objects, the handle and the backdrop, so they are valid only until
// one of these is changed or removed.
std::vector<const C3DBitmap*> C3DScene::StoredPictures() const {
    std::vector<const C3DBitmap*> pictures;
    for (const auto& object : m_objects)
        if (object->GetTexture().HasImage())
            pictures.push_back(&object->GetTexture().GetBitmap());
    if (m_handle && m_handle->Object().GetTexture().HasImage())
        pictures.push_back(&m_handle->Object().GetTexture().GetBitmap());
    if (m_backdropPresent && m_backdrop)
        pictures.push_back(m_backdrop.get());
    return pictures;
}

void C3DScene::Load(CArchive& ar) {
    // Mode and selection are ended while the old handle and objects still exist. The graph is
    // cleared too, and Load does not build it again.
    SetSpotlightMode(0);
    ClearSelection();
    m_interaction = EInteraction::kNone;
    if (m_renderer)
        m_renderer->ClearGraph();
    if (!m_camera || !m_floodlight)
        CreateDefaultContents();

    ar >> m_version;
    m_bounds.Serialize(ar);
    m_camera->Serialize(ar);
    m_floodlight->Serialize(ar);
    m_backdropColour.Serialize(ar);

    std::vector<std::unique_ptr<C3DSpotLight>> lights;
    for (uint32_t i = 0, n = ReadObjectCount(ar); i < n; ++i)
        lights.push_back(ar.ReadOwnedObject<C3DSpotLight>());
    std::vector<std::unique_ptr<C3DSceneObject>> objects;
    for (uint32_t i = 0, n = ReadObjectCount(ar); i < n; ++i)
        objects.push_back(ar.ReadOwnedObject<C3DSceneObject>());
    std::unique_ptr<ISpotlightHandle> handle = ReadSpotlightHandle(ar);
    const int32_t handlePresent = ar.ReadInt32();
    const int32_t backdropPresent = ar.ReadInt32();
    std::unique_ptr<C3DBitmap> backdrop;
    if (backdropPresent) {
        backdrop = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        backdrop->Serialize(ar);
    }

    // The old handle points at the old lights: it goes before them.
    m_handle.reset();
    // All reading is done by now, so what follows only moves finished values into place.
    m_lights = std::move(lights);
    m_objects = std::move(objects);
    // Tells whether a handle object was really in the stream; handlePresent is the separate flag
    // that was stored beside it.
    m_handleRead = handle != nullptr;
    m_handle = std::move(handle);
    m_handlePresent = handlePresent;
    AfterReading(std::move(backdrop));
}

std::unique_ptr<ISpotlightHandle> C3DScene::ReadSpotlightHandle(CArchive& ar) {
    const CRuntimeClass* registered = CRuntimeClass::FromName(kSpotlightHandleClassName);
    // A stored null still comes back as null when no handle class is registered, so a scene saved
    // without a handle can be read either way.
    std::unique_ptr<CObject> owned = ar.ReadOwnedObjectOrNull(registered ? registered : &kUnregisteredHandleClass);
    if (!owned)
        return nullptr;
    auto* handle = dynamic_cast<ISpotlightHandle*>(owned.get());
    if (!handle)
        CArchive::ThrowFormatError(std::string("class \"") + owned->GetRuntimeClass()->name +
                                   "\" is not a spotlight handle");
    owned.release();
    return std::unique_ptr<ISpotlightHandle>(handle);
}

void C3DScene::AfterReading(std::unique_ptr<C3DBitmap> backdrop) {
    if (backdrop && backdrop->IsLoaded()) {
        SetBackgroundImage(std::move(backdrop), std::string());
    } else {
        ClearBackgroundImage();
    }
    m_spotlightMode = 0;
    m_viewTextures = 1;
    m_wireframeEditingOff = 1;
    // Assigns the colour to itself in order to pass the value just read to the renderer. SetLens
    // below likewise applies the lens that the camera has read.
    SetBackgroundColour(m_backdropColour);
    SetLens(m_camera->GetLens());
}

// The exporter belongs to the renderer, so without one there is nothing to draw with and the
// result is a failure. LastPictureError asks the same exporter, and answers with a fixed text when
// there is no renderer.
EExportResult C3DScene::ExportPicture(const CPictureRequest& request, const CPictureTarget& target) {
    if (!m_renderer)
        return CPictureExport::kFailed;
    return m_renderer->GetExporter().Render(MakeExportSource(*this, *m_renderer), request, target);
}

std::string C3DScene::LastPictureError() const {
    return m_renderer ? m_renderer->GetExporter().LastError() : std::string("the scene has no renderer");
}
