#pragma once
// Owns the scene's top-level graph and everything drawn around it: the backdrop picture,
// the selection highlight and picking. The graph, under one referenced selection root:
//
//   0 backdrop callback (draws the backdrop picture first, so the scene covers it)
//   1 camera
//   [2 spotlight handle, only in spotlight mode]
//   floodlight, each spotlight in list order, objects group (each object's root in order)
//
// A renderer works without a window: picking and window-to-world mapping use the
// viewport set by SetViewportSize (or the render area's, when one is attached), so
// previews and tests render and pick offscreen. On screen, the render area draws with the
// renderer's highlight action; offscreen renders use a plain render action, so the
// highlight never reaches a finished picture.

#include <Inventor/SbColor.h>
#include <Inventor/SbViewportRegion.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "scene/C3DRecords.h"
#include "scene/CNodeRef.h"

class C3DBase;
class C3DScene;
class C3DSceneObject;
class CBoxHighlightAction;
class CPictureExport;
class IRenderArea;
class SoAction;
class SoCallback;
class SoNode;
class SoPickedPointList;
class SoRayPickAction;
class SoSelection;
class SoSeparator;
struct CPicture;

class C3DSceneRenderer {
public:
    C3DSceneRenderer();
    ~C3DSceneRenderer();
    C3DSceneRenderer(const C3DSceneRenderer&) = delete;
    C3DSceneRenderer& operator=(const C3DSceneRenderer&) = delete;

    // --- render area (not owned; null detaches)
    void AttachRenderArea(IRenderArea* area);
    IRenderArea* GetRenderArea() const { return m_area; }
    // The largest texture side accepted for import (the graphics system's, capped).
    int GetMaxTextureSize() const { return m_maxTextureSize; }
    // Draws now when a render area is attached; while rendering is held, only remembers
    // that a render was asked for.
    void Render();
    // The document holds rendering while an edit runs, so the steps of one edit draw
    // nothing and the view renders once at its end. Holds nest; releasing draws nothing.
    void HoldRendering();
    void ReleaseRendering();
    bool IsRenderingHeld() const { return m_holds > 0; }
    // A render was asked for while rendering was held; cleared when the hold ends.
    bool WasRenderAsked() const { return m_renderAsked; }
    // The renders drawn into the render area so far.
    uint64_t GetRenderCount() const { return m_renders; }

    // The exporter final pictures go through (its options belong to this renderer).
    CPictureExport& GetExporter() { return *m_exporter; }

    // --- graph
    // Rebuilds the graph from the scene (building objects that are not built yet) and
    // remembers the scene; also attaches itself to the scene.
    void BuildGraph(C3DScene& scene);
    // Empties the graph (the scene stays attached).
    void ClearGraph();
    // Empties the graph and forgets the scene (the scene calls this when it goes away).
    void DetachScene();
    bool IsGraphBuilt() const { return m_graphBuilt; }
    SoSelection* GetRoot() const { return m_root.Get(); }
    SoSeparator* GetObjectsGroup() const { return m_objects.Get(); }
    C3DScene* GetScene() const { return m_scene; }

    // Hangs the object's root into the objects group (building the object first if needed).
    void AddObject(C3DSceneObject& object);
    void RemoveObject(C3DSceneObject& object);
    void InsertHandleRoot(SoNode* root);
    void RemoveHandleRoot(SoNode* root);
    // Draws transparent objects after the opaque ones, farthest (smallest z) first.
    void SortTransparent();
    void Highlight(const C3DBase& object);
    void ClearHighlight();

    // --- viewport
    // The drawing size in pixels; also fits the backdrop picture to it.
    void SetViewportSize(int width, int height);
    // The render area's viewport when one is attached, else the one set above.
    SbViewportRegion GetViewport() const;

    // --- backdrop
    // Takes a copy of the picture, in the layout it is drawn in, and shows it.
    void SetBackdrop(const CPicture& picture);
    void ClearBackdrop();
    void ShowBackdrop(bool on);
    bool HasBackdrop() const { return m_backdropPresent; }
    bool IsBackdropShown() const { return m_backdropShown; }
    // Rows of 3-byte RGB pixels, bottom row first, no padding.
    const std::vector<uint8_t>& GetBackdropPixels() const { return m_backdropPixels; }
    int GetBackdropWidth() const { return m_backdropWidth; }
    int GetBackdropHeight() const { return m_backdropHeight; }
    // Stretches the backdrop picture over a drawing of that size (nothing without one).
    void SetPixelZoom(int width, int height);
    // Fits it to the viewport again (after a render at another size).
    void RestorePixelZoom();
    float GetPixelZoomX() const { return m_zoomX; }
    float GetPixelZoomY() const { return m_zoomY; }
    void SetBackgroundColour(float r, float g, float b);
    const SbColor& GetBackgroundColour() const { return m_clearColour; }

    // --- picking, window pixels with y downwards
    // Whether the press at (x, y) is on the object.
    bool HitTest(int x, int y, const C3DBase& object);
    // The nearest object under (x, y); null over the backdrop.
    C3DSceneObject* ObjectAt(int x, int y);
    // Selection by click: walks the objects stacked under the point, nearest first, on
    // repeated clicks; in spotlight mode picks handle cones. Returns the new selection.
    C3DBase* PickSelect(int x, int y);
    // The point on the plane z = 0 under window pixel (x, y), at height z.
    C3DVec WindowToWorld(int x, int y, float z) const;

private:
    static void DrawBackdropCallback(void* data, SoAction* action);
    void DrawBackdrop() const;
    const SoPickedPointList& PickAll(int x, int y);
    C3DBase* PickSpotlight(int x, int y);
    std::vector<C3DSceneObject*> ObjectsUnder(const SoPickedPointList& points) const;
    void InstallBackdropCallback();

    IRenderArea* m_area = nullptr;
    std::unique_ptr<CBoxHighlightAction> m_highlightAction;
    CNodeRef<SoSelection> m_root;
    CNodeRef<SoSeparator> m_objects;
    CNodeRef<SoCallback> m_backdropNode;
    C3DScene* m_scene = nullptr;
    bool m_graphBuilt = false;
    bool m_backdropPresent = false;
    bool m_backdropShown = false;
    std::vector<uint8_t> m_backdropPixels;
    int m_backdropWidth = 0;
    int m_backdropHeight = 0;
    float m_zoomX = 1.0f;
    float m_zoomY = 1.0f;
    SbColor m_clearColour{1, 1, 1};
    std::unique_ptr<SoRayPickAction> m_pickAction;
    SbViewportRegion m_viewport;
    int m_maxTextureSize;
    std::unique_ptr<CPictureExport> m_exporter;
    int m_holds = 0;
    bool m_renderAsked = false;
    uint64_t m_renders = 0;
};
