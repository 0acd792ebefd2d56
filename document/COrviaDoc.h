#pragma once
// The document: the scene, its renderer, the undo history, a small preview picture and the
// document-level settings (scene extent, embedded-picture quality). It is window-free: the
// view and the main frame link themselves in through IDocumentView and IDocumentFrame, and
// everything here works headless (tests, the command-line tool).
//
// Ownership: the document owns the scene, the renderer, the undo stack and the preview
// picture for its whole life; new and close reset them rather than recreate them. Opening a
// file is the one exception for the scene: the file is read into a fresh scene, and only a
// complete read replaces the open one, so a damaged file leaves the document as it was.
// Objects removed by editing stay with the scene while the undo history can still bring
// them back; when history is dropped, the scene lets go of the ones it no longer reaches.
//
// The file is a compound file with one stream, "Contents":
//   1 version (int32, 12)        2 OLE item count (int32, 0; from version 9)
//   3 preview picture (JPEG)     4 scene record
//   5 embedded resolution, 6 reserved resolution (from version 3)
//   7 extent width, 8 extent height (from version 4)
//   9 reserved level, 10 embedded anti-aliasing (from version 6)
// Fields an older file lacks keep the values the document had before reading.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/CDocumentResult.h"
#include "document/CSceneExtent.h"
#include "document/CUndoGroupScope.h"
#include "document/CUndoStack.h"
#include "document/IEditDocument.h"
#include "document/undo/IUndoDocument.h"
#include "scene/C3DRecords.h"

class C3DBitmap;
class C3DScene;
class C3DSceneObject;
class C3DSceneRenderer;
class CArchive;
class IDocumentFrame;
class IDocumentSettings;
class IDocumentView;

class COrviaDoc : public IEditDocument, public IUndoDocument {
public:
    static constexpr int32_t kFileVersion = 12;
    // The versions from which the stream holds fields 2, 5-6, 7-8 and 9-10.
    static constexpr int32_t kFirstItemListVersion = 9;
    static constexpr int32_t kFirstResolutionVersion = 3;
    static constexpr int32_t kFirstExtentVersion = 4;
    static constexpr int32_t kFirstAntiAliasVersion = 6;
    static constexpr int kUndoDepth = 10;
    static constexpr int kPreviewPasses = 3;        // anti-aliasing of the preview picture
    static constexpr int kInitialPreviewSide = 10;  // pixels, until the first save

    // Settings come from `settings` (the per-user settings store when null). An embedded
    // document keeps a square extent whatever the aspect-ratio setting says.
    explicit COrviaDoc(std::unique_ptr<IDocumentSettings> settings = nullptr, bool embedded = false);
    ~COrviaDoc() override;
    COrviaDoc(const COrviaDoc&) = delete;
    COrviaDoc& operator=(const COrviaDoc&) = delete;

    // --- links (not owned; null unlinks)
    void SetView(IDocumentView* view) override { m_view = view; }
    IDocumentView* GetView() const { return m_view; }
    void SetFrame(IDocumentFrame* frame) { m_frame = frame; }
    // Receives the progress percent while the scene renders (the frame's progress display).
    void SetProgressHandler(std::function<void(int percent)> handler) { m_progress = std::move(handler); }
    bool IsEmbedded() const override { return m_embedded; }

    // --- new, open, save
    // Empties the history, resets the scene to its default contents.
    void DeleteContents();
    CDocumentResult OnNewDocument();
    // On failure the open document is unchanged and the message says why.
    CDocumentResult OnOpenDocument(const std::string& path);
    // Writes beside the old file and replaces it only when complete: on failure the old
    // file is untouched and the message says why.
    CDocumentResult OnSaveDocument(const std::string& path);
    // The Save and Save As commands, once the path is chosen: saves, takes the path as the
    // document's (it joins the recent-scenes list) and refreshes the view's title.
    CDocumentResult Save(const std::string& path);
    // Save Copy As: writes the document to `path` and leaves its own state (the path, the
    // modified flag) as it was.
    CDocumentResult SaveCopy(const std::string& path);
    void SetPathName(const std::string& path, bool addToRecent = true);
    const std::string& GetPathName() const { return m_pathName; }

    // --- the "Contents" stream
    // Writing re-renders the preview picture first. Reading throws CArchiveException for
    // damage and leaves the document unchanged then.
    void Serialize(CArchive& ar);
    std::vector<uint8_t> WriteContents();
    CDocumentResult ReadContents(const uint8_t* data, size_t size);

    // --- state
    C3DScene& GetScene() const override { return *m_scene; }
    C3DSceneRenderer& GetRenderer() const override { return *m_renderer; }
    CUndoStack& GetUndoStack() const { return *m_undo; }
    const C3DBitmap& GetPreviewPicture() const { return *m_preview; }
    bool IsModified() const override { return m_modified; }
    // Opening and saving set the flag here; edits mark the document modified through
    // CDocumentEdit.
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    // The frame's File New and Close after the user chose to discard the changes: they no
    // longer count as unsaved.
    void ClearModified() { m_modified = false; }
    int32_t GetVersion() const { return m_version; }
    int32_t GetReservedResolution() const { return m_reservedResolution; }
    int32_t GetReservedLevel() const { return m_reservedLevel; }
    int32_t GetRotationMode() const override { return m_rotationMode; }
    // 1 for the Rotate tool, 0 for Spin.
    void SetRotationMode(int32_t mode) override;

    // --- editing (every one leaves the document modified)
    // The scoped edit (IEditDocument::Edit, CDocumentEdit).
    void BeginEdit(int nameId, EDocumentChange change) override;
    void EndEdit() override;
    void MarkEditChanged() override;
    void AddEditChange(EDocumentChange change) override;
    bool IsEditing() const { return m_edit.depth > 0; }
    // Redraws and shows the current colour in the colour panel; inside an edit this waits
    // for the edit's end.
    void Refresh() override;
    // The colour panel's colour (0x00BBGGRR): the active spotlight's in spotlight mode,
    // else the selected object's diffuse colour, else the backdrop colour.
    uint32_t GetPanelColour() const override;
    C3DSceneObject* InsertObject(std::unique_ptr<C3DSceneObject> object, int nameId,
                                 const CInsertPlacement& placement) override;
    // Adds a text object made the way the Text panel's Accept makes one, records "Insert
    // Text", places it under window pixel (x, y) when `place` is set and selects it.
    C3DSceneObject* AddText(const std::string& text, const std::string& fontName, int x, int y, bool place) override;
    // Removes the selected object, recorded under its type's removal name; nothing without
    // a selection.
    void DeleteSelection() override;
    // The colour panel's Apply: the active spotlight in spotlight mode, else the selected
    // object (both recorded as "Color Change"), else the backdrop colour (not recorded).
    void ChangeColour(const C3DColour& colour) override;
    // Records "Aspect Ratio", takes the extent and marks the document modified.
    void ChangeExtent(const CSceneExtent& extent) override;

    // --- the edit recorders (IEditDocument)
    // The undo group alone, without the edit's notice (the undo entries' own tests).
    CUndoGroupScope UndoGroup() { return CUndoGroupScope(*m_undo); }
    void RecordObjectState(C3DBase& object, int nameId) override;
    void RecordCamera(int nameId) override;
    void RecordLight(C3DLight& light, int nameId) override;
    void RecordSpotlights(int nameId) override;
    void RecordBackdrop(int nameId) override;
    void RecordExtent(int nameId) override;
    void RecordEmbeddedQuality(int nameId) override;
    void RecordInsert(C3DSceneObject& object, int nameId) override;
    void RecordRemove(C3DSceneObject& object, int nameId) override;

    bool Undo();
    bool Redo();

    // --- IUndoDocument
    void RemoveObject(C3DSceneObject* object) override;
    bool InsertObject(C3DSceneObject* object) override;
    std::string GetBackdropFileName() const override;
    int LoadBackdropPicture(const std::string& path) override;
    void ClearBackdropPicture() override;
    void RefreshSpotlightHandle() override;
    int GetZoomSteps() const override;
    void SetZoomSteps(int steps) override;
    CSceneExtent GetExtent() const override { return m_extent; }  // IEditDocument too
    void SetExtent(const CSceneExtent& extent) override { m_extent = extent; }
    void RefreshView() override;
    int GetEmbeddedResolution() const override { return m_embeddedResolution; }
    void SetEmbeddedResolution(int dpi) override;
    int GetEmbeddedAntiAlias() const override { return m_embeddedAntiAlias; }
    void SetEmbeddedAntiAlias(int passes) override;

private:
    struct CReadContents;
    class CWaitCursor;

    std::unique_ptr<C3DScene> MakeScene();
    void LoadEmbeddedSettings();
    void LoadExtentSettings();
    void OnSceneProgress(int code);
    void Store(CArchive& ar);
    CReadContents Read(CArchive& ar);
    void TakeOver(CReadContents&& read);
    void RenderPreviewPicture();
    void DiscardUnreachableObjects();
    // An edit that records nothing of its own and has no undo group (undo, redo).
    void OpenEdit(bool group, int nameId, EDocumentChange change);
    void Notify(const CDocumentNotice& notice);

    // The edit being made: nesting, what the view must follow, and what tells whether the
    // edit did anything (entries recorded, a change marked, a refresh or render asked).
    struct CEditState {
        int depth = 0;
        bool grouped = false;
        EDocumentChange change = EDocumentChange::kNone;
        uint64_t recordsAtStart = 0;
        bool changed = false;
        bool refreshAsked = false;
    };
    CEditState m_edit;

    std::unique_ptr<IDocumentSettings> m_settings;
    bool m_embedded;
    // Declaration order is the construction order: the history before the scene it points
    // into, the renderer before the scene it draws.
    std::unique_ptr<C3DBitmap> m_preview;
    std::unique_ptr<CUndoStack> m_undo;
    std::unique_ptr<C3DSceneRenderer> m_renderer;
    std::unique_ptr<C3DScene> m_scene;
    IDocumentView* m_view = nullptr;
    IDocumentFrame* m_frame = nullptr;
    std::function<void(int)> m_progress;
    int32_t m_rotationMode = 1;
    int32_t m_version = kFileVersion;
    CSceneExtent m_extent;
    int32_t m_embeddedResolution;
    int32_t m_reservedResolution;
    int32_t m_reservedLevel;
    int32_t m_embeddedAntiAlias;
    bool m_modified = false;
    bool m_rememberPath = false;
    std::string m_pathName;
};
