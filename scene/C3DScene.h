#pragma once
// The model of one picture: camera, floodlight, spotlights, objects, backdrop, selection
// and the editing modes that change how the scene is drawn while the user works.
//
// Ownership: the scene owns everything it holds (camera, floodlight, spotlights, objects,
// the objects removed but kept for undo, backdrop picture, spotlight handle). Objects move
// between the objects list and the deleted list as the user deletes and undoes; only
// ResetScene and the destructor destroy them, so undo entries may keep plain pointers.
//
// The scene does not draw: it drives an attached C3DSceneRenderer (not owned), which holds
// the top-level graph. Every call on the renderer is optional, so a scene without one
// (a document being read, a test) keeps its values the same way.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "archive/CArchive.h"
#include "scene/C3DRecords.h"

class C3DBase;
class C3DBitmap;
class C3DCamera;
class C3DDirectionalLight;
class C3DSceneObject;
class CPictureTarget;
class C3DSceneRenderer;
enum class EExportResult;
class C3DSpotLight;
class ISpotlightHandle;
class SoNode;
struct CPictureRequest;

// What a final render changed and must put back (see C3DScene::PrepareFinal).
struct CFinalRenderState {
    bool spotlightMode = false;
    bool preview = false;
    int backdropShown = 0;
    struct Quality {
        const C3DSceneObject* object;
        int textureQuality;
    };
    std::vector<Quality> qualities;
};

class C3DScene : public CObject {
    ORVIA_DECLARE_SERIAL(C3DScene)
public:
    // Called while rendering; code kProgressCode reports GetProgressPercent().
    using ProgressCallback = std::function<int(int code)>;
    static constexpr int kProgressCode = 2;
    static constexpr int kDefaultRenderPasses = 4;
    static constexpr int kDefaultZoomSteps = 5;
    // The archive class name of the spotlight handle.
    static constexpr const char* kSpotlightHandleClassName = "C3DSpotLightManipulator";

    // A preview scene (wizards, gallery, clipboard): no single-selection root.
    C3DScene();
    // The document's scene: single selection, progress reported through the callback.
    explicit C3DScene(ProgressCallback progress);
    ~C3DScene() override;
    C3DScene(const C3DScene&) = delete;
    C3DScene& operator=(const C3DScene&) = delete;

    void Serialize(CArchive& ar) override;

    // --- renderer
    void AttachRenderer(C3DSceneRenderer* renderer);
    // Forgets the renderer (the renderer calls this when it goes away).
    void DetachRenderer();
    C3DSceneRenderer* GetRenderer() const { return m_renderer; }
    void Redraw();

    // --- objects
    // Builds the object if it is not built yet (and then normalises its size), hangs it
    // into the graph and appends it. Returns the object, now owned by the scene.
    C3DSceneObject* AddObject(std::unique_ptr<C3DSceneObject> object);
    // Takes the object out of the scene and keeps it for undo; nothing for a stranger.
    void RemoveObject(C3DSceneObject* object);
    // Puts an object removed for undo back; false when it is not one of those.
    bool ReinsertObject(C3DSceneObject* object);
    // Destroys an object removed for undo once no undo step can bring it back (the
    // document calls this); false when it is not one of those.
    bool DiscardDeletedObject(C3DSceneObject* object);
    const std::vector<std::unique_ptr<C3DSceneObject>>& GetObjects() const { return m_objects; }
    const std::vector<std::unique_ptr<C3DSceneObject>>& GetDeletedObjects() const { return m_deleted; }
    bool ContainsObject(const C3DSceneObject* object) const;
    // Builds an object that is not built yet (nodes and values in step); true when it was.
    static bool BuildObject(C3DSceneObject& object);

    // --- selection (an object, or a cone of the spotlight handle)
    void SelectObject(C3DBase* object);
    void ClearSelection();
    // Selects whatever owns the node; false (and the selection unchanged) when nothing does.
    bool SelectByNode(const SoNode* node);
    // Selects the cone of the light after the handle's active light, wrapping; null
    // without a handle.
    C3DSceneObject* SelectNextSpotlight();
    bool HasSelection() const { return m_hasSelection != 0; }
    C3DBase* GetSelection() const { return m_hasSelection ? m_selected : nullptr; }
    // The selection when it is a scene object (objects and handle cones are).
    C3DSceneObject* GetSelectedObject() const;

    // --- spotlight handle and spotlight mode
    // Gives the scene a handle: it learns every light and the bounds and is built.
    void AttachSpotlightHandle(std::unique_ptr<ISpotlightHandle> handle);
    ISpotlightHandle* GetSpotlightHandle() const { return m_handle.get(); }
    bool IsHandlePresent() const { return m_handlePresent != 0; }
    // Whether the stream this scene was last read from held a handle; the document gives
    // every scene one after reading, so only this tells what the file held.
    bool WasHandleRead() const { return m_handleRead; }
    // A new handle of the registered handle class; null when none is registered.
    static std::unique_ptr<ISpotlightHandle> CreateSpotlightHandle();
    // Nothing without a handle.
    void SetSpotlightMode(int on);
    bool IsSpotlightMode() const { return m_spotlightMode != 0; }

    // --- drawing while the user drags
    void BeginInteraction();
    void EndInteraction();
    void SetWireframeEditing(bool on) { m_wireframeEditingOff = on ? 0 : 1; }
    bool IsWireframeEditing() const { return m_wireframeEditingOff == 0; }

    // --- final renders: full quality, no spotlight handle. Wrap the render in
    // PrepareFinal / EndFinal (export, document and embedded pictures, printing), or use
    // PreparePreview / EndFinal (the on-screen preview: the selection is cleared instead and
    // the backdrop picture is shown for the duration).
    CFinalRenderState PrepareFinal();
    CFinalRenderState PreparePreview();
    void EndFinal(const CFinalRenderState& state);
    void RenderPreview(const std::function<void()>& render);
    // Every finished picture of the scene: the export pipeline renders what the request
    // asks (with full quality around the render unless the request says it is prepared)
    // and hands it to the target, a file, bytes or a bitmap; when it failed,
    // LastPictureError says why. Needs an attached renderer.
    EExportResult ExportPicture(const CPictureRequest& request, const CPictureTarget& target);
    std::string LastPictureError() const;
    // One render pass finished (of GetRenderPasses()): computes the percent and reports it.
    int ReportRenderProgress(int passesDone);
    // The same for a render counted in its own steps (tiles times passes).
    int ReportRenderProgress(int done, int steps);
    int GetProgressPercent() const { return m_progressPercent; }
    void SetRenderPasses(int passes) { m_renderPasses = passes; }
    int GetRenderPasses() const { return m_renderPasses; }
    void SetProgressCallback(ProgressCallback progress) { m_progress = std::move(progress); }

    // --- backdrop
    void SetBackgroundColour(const C3DColour& colour);
    const C3DColour& GetBackgroundColour() const { return m_backdropColour; }
    // 0 done, 1 the picture could not be loaded (any old picture is gone either way).
    int LoadBackgroundImage(const std::string& path);
    // Takes a loaded picture as the backdrop and shows it.
    void SetBackgroundImage(std::unique_ptr<C3DBitmap> picture, const std::string& fileName);
    void ClearBackgroundImage();
    void ShowBackgroundImage(int on);
    bool HasBackgroundImage() const { return m_backdropPresent != 0; }
    bool IsBackgroundShown() const { return m_backdropShown != 0; }
    const C3DBitmap* GetBackgroundImage() const { return m_backdrop.get(); }
    // The pictures a store of the scene writes: the objects' texture images and the
    // backdrop picture when it is stored.
    std::vector<const C3DBitmap*> StoredPictures() const;
    const std::string& GetBackgroundFileName() const { return m_backdropFileName; }

    // --- camera and lights
    void SetFloodlightLevel(int level);
    // Changes the lens and moves the camera along z so the framing stays the same.
    void SetLens(int lens);
    void ZoomIn();
    void ZoomOut();
    int GetZoomSteps() const { return m_zoomSteps; }
    // Undo puts back the count of an earlier moment (the camera is restored separately).
    void SetZoomSteps(int steps) { m_zoomSteps = steps; }
    C3DCamera* GetCamera() const { return m_camera.get(); }
    C3DDirectionalLight* GetFloodlight() const { return m_floodlight.get(); }
    const std::vector<std::unique_ptr<C3DSpotLight>>& GetLights() const { return m_lights; }
    const C3DBox& GetBounds() const { return m_bounds; }
    // The camera of a new scene (the export substitutes it while spotlight mode is on).
    static const C3DCamera& GetDefaultCamera();

    // --- editing
    void NormaliseSize(C3DSceneObject& object);
    // Reads a VRML or Inventor model into a new object and adds it: 0 done, 1 not a scene
    // file, 3 not opened or empty, 4 refused (C3DVRML's import results), with the user's message in
    // `why` when it was refused or did not open. The caller sizes and places it.
    int ImportModel(const std::string& path, std::string* why = nullptr);
    // Moves the object so its centre sits on the plane z = 0 under window pixel (x, y).
    void PlaceAtPoint(C3DSceneObject& object, int x, int y);
    void RotateSelected(int dx, int dy, int mode, int flag);
    void TurntableSelected(int dx, int dy, int mode);

    // --- viewport (pixels)
    void SetViewportSize(int width, int height);
    int GetViewportWidth() const { return m_viewportWidth; }
    float GetAspectRatio() const { return m_aspectRatio; }

    // --- whole-scene resets (the document's new, open and close)
    void ResetScene();
    void RebuildScene();

    bool IsSingleSelection() const { return m_singleSelection != 0; }
    int GetViewTextures() const { return m_viewTextures; }
    int GetVersion() const { return m_version; }

private:
    // Which drawing BeginInteraction switched to, so EndInteraction undoes exactly that.
    enum class EInteraction { kNone, kLowComplexity, kWireframe };

    void CreateDefaultContents();
    void SetObjectsPickStyle(int style);
    void ApplyFinalQuality(CFinalRenderState& state);
    void Store(CArchive& ar);
    void Load(CArchive& ar);
    std::unique_ptr<ISpotlightHandle> ReadSpotlightHandle(CArchive& ar);
    void AfterReading(std::unique_ptr<C3DBitmap> backdrop);

    std::unique_ptr<C3DCamera> m_camera;
    std::unique_ptr<C3DDirectionalLight> m_floodlight;
    C3DBox m_bounds{C3DVec(-5, -5, -5), C3DVec(5, 5, 5)};
    std::vector<std::unique_ptr<C3DSpotLight>> m_lights;
    std::vector<std::unique_ptr<C3DSceneObject>> m_objects;
    std::vector<std::unique_ptr<C3DSceneObject>> m_deleted;
    C3DBase* m_selected = nullptr;
    int32_t m_hasSelection = 0;
    C3DSceneRenderer* m_renderer = nullptr;
    int32_t m_rendererAttached = 0;
    ProgressCallback m_progress;
    int32_t m_singleSelection = 0;
    std::string m_backdropFileName;
    std::unique_ptr<C3DBitmap> m_backdrop;
    int32_t m_backdropPresent = 0;
    int32_t m_zoomSteps = kDefaultZoomSteps;
    C3DColour m_backdropColour;
    C3DColour m_savedBackdropColour;
    int32_t m_backdropShown = 0;
    int32_t m_savedBackdropShown = 0;
    int32_t m_renderPasses = kDefaultRenderPasses;
    int32_t m_handlePresent = 0;
    bool m_handleRead = false;
    int32_t m_spotlightMode = 0;
    // Declared after the lights: the handle points at them and goes first.
    std::unique_ptr<ISpotlightHandle> m_handle;
    int32_t m_viewTextures = 1;
    int32_t m_wireframeEditingOff = 1;
    float m_turntableYaw = 0;
    int32_t m_turntableTilt = 0;
    int32_t m_progressPercent = 0;
    float m_aspectRatio = 1.0f;
    int32_t m_viewportWidth = 0;
    int32_t m_version = 12;
    EInteraction m_interaction = EInteraction::kNone;
};
