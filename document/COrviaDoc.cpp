#include "document/COrviaDoc.h"

#include <new>
#include <stdexcept>
#include <unordered_set>

#include "settings/SettingsDefaults.h"
#include "settings/SettingsNames.h"
#include "document/CCompoundFile.h"
#include "document/CDocumentSettings.h"
#include "document/CStorageException.h"
#include "document/DocumentRules.h"
#include "document/IDocumentFrame.h"
#include "document/IDocumentView.h"
#include "document/undo/CUndoBackdrop.h"
#include "document/undo/CUndoCameraState.h"
#include "document/undo/CUndoEmbeddedQuality.h"
#include "document/undo/CUndoInsertObject.h"
#include "document/undo/CUndoLightState.h"
#include "document/undo/CUndoObjectState.h"
#include "document/undo/CUndoRemoveObject.h"
#include "document/undo/CUndoSceneExtent.h"
#include "document/undo/UndoNames.h"
#include "resources/strings/DocumentStringIds.h"
#include "resources/strings/StringTable.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCamera.h"
#include "scene/CPictureExport.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSceneRenderer.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/ISpotlightHandle.h"

namespace {

// Starting values of the two reserved fields. The document only carries these fields: values read
// from a file replace them, and the next save writes those back unchanged.
constexpr int32_t kReservedResolution = 96;
constexpr int32_t kReservedLevel = 4;

// Reading failures that have a message of their own.
class CEmbeddedItemsError : public CArchiveException {
public:
    CEmbeddedItemsError() : CArchiveException("the document holds embedded OLE items") {}
};
// Like the class above, this derives from CArchiveException, so code that catches damage in
// general gets it too. ReadContents tells the two apart by type and shows a message of its own,
// not the text given here.
class CNewerVersionError : public CArchiveException {
public:
    CNewerVersionError() : CArchiveException("the document version is newer than this program's") {}
};

std::string StorageReason(const CStorageException& e) {
    using EKind = CStorageException::EKind;
    switch (e.GetKind()) {
    case EKind::kCannotOpen:
        return StringTable::Load(DocumentString::kCannotRead);
    case EKind::kNotCompoundFile:
    case EKind::kStreamMissing:
        return StringTable::Load(DocumentString::kNotAScene);
    case EKind::kDamaged:
        return StringTable::Format(DocumentString::kDamaged, {e.what()});
    case EKind::kStreamTooLarge:
        return StringTable::Load(DocumentString::kTooLarge);
    case EKind::kCannotWrite:
        break;
    // The program's installation is broken; the loader's sentence says which file is missing.
    case EKind::kLibraryMissing:
        return e.what();
    }
    return StringTable::Format(DocumentString::kCannotWrite, {e.what()});
}
}  // namespace

// Everything a read of the stream produces, held apart until the whole stream was read.
struct COrviaDoc::CReadContents {
    int32_t version = kFileVersion;
    std::unique_ptr<C3DBitmap> preview;
    std::unique_ptr<C3DScene> scene;
    int32_t embeddedResolution = 0;
    int32_t reservedResolution = 0;
    CSceneExtent extent;
    int32_t reservedLevel = 0;
    int32_t embeddedAntiAlias = 0;
};

// The frame's wait cursor for the lifetime of the object, when there is a frame.
class COrviaDoc::CWaitCursor {
public:
    // Keeps the frame it began on, so the matching end goes to that same frame even if SetFrame is
    // called meanwhile. These objects nest: an open or a save holds one and Serialize adds
    // another, so the frame sees two begins and two ends.
    explicit CWaitCursor(IDocumentFrame* frame) : m_frame(frame) {
        if (m_frame)
            m_frame->BeginWaitCursor();
    }
    ~CWaitCursor() {
        if (m_frame)
            m_frame->EndWaitCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IDocumentFrame* m_frame;
};

// --- construction

COrviaDoc::COrviaDoc(std::unique_ptr<IDocumentSettings> settings, bool embedded)
    : m_settings(settings ? std::move(settings) : std::make_unique<CDocumentSettings>()),
      m_embedded(embedded),
      m_embeddedResolution(kDefaultOLEResolution),
      m_reservedResolution(kReservedResolution),
      m_reservedLevel(kReservedLevel),
      m_embeddedAntiAlias(kDefaultOLEAntiAlias) {
    // Uses m_settings and m_embedded, which the initialisers have set by now. The embedded quality
    // starts from the built-in defaults instead; the stored settings for it are read by
    // OnNewDocument.
    LoadExtentSettings();
    m_undo = std::make_unique<CUndoStack>();
    m_undo->SetDepth(kUndoDepth);
    // Installed before the scene exists, which is why DiscardUnreachableObjects tests m_scene. The
    // lambda holds this document's address, so the document must stay where it was constructed.
    m_undo->SetDroppedCallback([this] { DiscardUnreachableObjects(); });
    m_renderer = std::make_unique<C3DSceneRenderer>();
    m_scene = MakeScene();
    m_renderer->BuildGraph(*m_scene);
    if (std::unique_ptr<ISpotlightHandle> handle = C3DScene::CreateSpotlightHandle())
        m_scene->AttachSpotlightHandle(std::move(handle));
    // Gives the document a preview from the start: GetPreviewPicture can dereference it at once,
    // and a first save whose rendering fails still has a picture to write.
    m_preview = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    m_preview->Create(kInitialPreviewSide, kInitialPreviewSide, 24);
}

COrviaDoc::~COrviaDoc() {
    // The history points into the scene: it goes first. The scene lets go of the renderer's
    // graph as it goes, so the renderer outlives it.
    m_undo.reset();
    m_scene.reset();
    m_renderer.reset();
}

// The scene's callback holds this document's address, so a scene made here must not outlive the
// document. That covers the open scene and also the one Read fills, which is destroyed with the
// read contents if the read fails.
std::unique_ptr<C3DScene> COrviaDoc::MakeScene() {
    return std::make_unique<C3DScene>([this](int code) {
        OnSceneProgress(code);
        return 1;
    });
}

void COrviaDoc::OnSceneProgress(int code) {
    // The handler is tested before m_scene is used. While the constructor makes the first scene,
    // m_scene is still null, but no handler can have been set yet, so the null pointer is not
    // reached.
    if (code == C3DScene::kProgressCode && m_progress)
        m_progress(m_scene->GetProgressPercent());
}

void COrviaDoc::LoadEmbeddedSettings() {
    m_embeddedResolution =
        m_settings->ReadNumberOrWriteDefault(kSectionSettings, kValueOLEResolution, kDefaultOLEResolution);
    m_embeddedAntiAlias =
        m_settings->ReadNumberOrWriteDefault(kSectionSettings, kValueOLEAntiAlias, kDefaultOLEAntiAlias);
}

void COrviaDoc::LoadExtentSettings() {
    // An embedded document returns before the store is consulted, so the aspect-ratio setting is
    // neither read nor given its default on its behalf.
    if (m_embedded) {
        m_extent = {DocumentRules::kExtentWidth, DocumentRules::kExtentWidth};
        return;
    }
    const int32_t percent =
        m_settings->ReadNumberOrWriteDefault(kSectionSettings, kValueAspectRatio, kDefaultAspectRatio);
    m_extent = DocumentRules::ExtentForAspectPercent(percent);
}

// --- new, open, save

void COrviaDoc::DeleteContents() {
    // The entries hold pointers to the scene's objects, so they have to go before the scene is
    // reset. The modified flag is left alone here; OnNewDocument clears it.
    m_undo->Clear();
    m_scene->ResetScene();
    m_scene->RebuildScene();
    if (m_frame)
        m_frame->RefreshTextPanel();
}

// Reads the settings again because an opened file or an edit may have replaced the extent and the
// embedded quality, and a new document must not inherit them. The modified flag is cleared last,
// after the steps that call out to the view, the scene and the frame.
CDocumentResult COrviaDoc::OnNewDocument() {
    LoadEmbeddedSettings();
    LoadExtentSettings();
    RefreshView();
    DeleteContents();
    m_pathName.clear();
    m_modified = false;
    return CDocumentResult::Success();
}

// Fails in two stages, the container and then its contents, and both put their reason into the
// same "open failed" message. Path, recent list and modified flag change only after both
// succeeded.
CDocumentResult COrviaDoc::OnOpenDocument(const std::string& path) {
    CWaitCursor wait(m_frame);
    std::vector<uint8_t> bytes;
    try {
        bytes = CCompoundFile::ReadStream(path, CCompoundFile::kContentsStreamName);
    } catch (const CStorageException& e) {
        return CDocumentResult::Failure(StringTable::Format(DocumentString::kOpenFailed, {path, StorageReason(e)}));
    }
    CDocumentResult read = ReadContents(bytes.data(), bytes.size());
    if (!read)
        return CDocumentResult::Failure(StringTable::Format(DocumentString::kOpenFailed, {path, read.message}));
    SetPathName(path, true);
    m_modified = false;
    // Returns the result of the read rather than a fresh success, since it may carry the warning
    // about pictures left out.
    return read;
}

CDocumentResult COrviaDoc::OnSaveDocument(const std::string& path) {
    CWaitCursor wait(m_frame);
    try {
        // The complete stream exists before Write is called, so an exception while rendering or
        // storing leaves the file on disk alone.
        const std::vector<uint8_t> bytes = WriteContents();
        CCompoundFile::Write(path, {{CCompoundFile::kContentsStreamName, bytes}});
    } catch (const CStorageException& e) {
        return CDocumentResult::Failure(StringTable::Format(DocumentString::kSaveFailed, {path, StorageReason(e)}));
    } catch (const std::exception& e) {
        return CDocumentResult::Failure(StringTable::Format(DocumentString::kSaveFailed, {path, e.what()}));
    }
    // Reached only when the file was written. The document's path is not taken here: a direct call
    // writes a copy to the given path, and Save is what adopts it.
    m_modified = false;
    return CDocumentResult::Success();
}

CDocumentResult COrviaDoc::Save(const std::string& path) {
    // Set for the SetPathName call below, which passes false for the recent list but still adds
    // the path because of this flag. A failed save clears it again; otherwise the next SetPathName
    // call would list its path against its caller's wish.
    m_rememberPath = true;
    CDocumentResult saved = OnSaveDocument(path);
    if (!saved) {
        m_rememberPath = false;
        return saved;
    }
    SetPathName(path, false);
    if (m_view)
        m_view->RefreshTitle();
    return saved;
}

CDocumentResult COrviaDoc::SaveCopy(const std::string& path) {
    const bool modified = m_modified;
    CDocumentResult saved = OnSaveDocument(path);
    m_modified = modified;
    return saved;
}

void COrviaDoc::SetPathName(const std::string& path, bool addToRecent) {
    m_pathName = path;
    if ((addToRecent || m_rememberPath) && m_frame)
        m_frame->AddRecentFile(path);
    m_rememberPath = false;
}

// --- the "Contents" stream

void COrviaDoc::Serialize(CArchive& ar) {
    CWaitCursor wait(m_frame);
    if (ar.IsStoring())
        Store(ar);
    else
        TakeOver(Read(ar));
}

// Lets exceptions through, unlike ReadContents; OnSaveDocument turns them into a message.
std::vector<uint8_t> COrviaDoc::WriteContents() {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    Serialize(ar);
    return bytes;
}

CDocumentResult COrviaDoc::ReadContents(const uint8_t* data, size_t size) {
    CDocumentResult read = CDocumentResult::Success();
    try {
        CArchive ar(CArchive::kLoad, data, size);
        Serialize(ar);
        if (ar.UnreadablePictures() > 0)
            read.warning = StringTable::Load(DocumentString::kPicturesLeftOut);
        for (const std::string& leftOut : ar.LeftOut())
            read.warning += (read.warning.empty() ? "" : "\n") + leftOut;
    } catch (const CEmbeddedItemsError&) {
        return CDocumentResult::Failure(StringTable::Load(DocumentString::kEmbeddedItems));
    } catch (const CNewerVersionError&) {
        return CDocumentResult::Failure(StringTable::Load(DocumentString::kNewerVersion));
    } catch (const CArchiveException& e) {
        return CDocumentResult::Failure(StringTable::Format(DocumentString::kDamaged, {e.what()}));
    } catch (const std::bad_alloc&) {
        return CDocumentResult::Failure(
            StringTable::Format(DocumentString::kDamaged, {"not enough memory to read it"}));
    } catch (const std::exception& e) {
        // Whatever else a reader below throws, the open document stays as it was.
        return CDocumentResult::Failure(StringTable::Format(DocumentString::kDamaged, {e.what()}));
    }
    return read;
}

void COrviaDoc::Store(CArchive& ar) {
    // Stores are always in the current format, so a document read from a version 5 file reports
    // version 12 from here on.
    m_version = kFileVersion;
    ar << m_version;
    // This program embeds no OLE items.
    ar << int32_t(0);
    // May replace m_preview by a new object, so it has to run before the raw pointer to the
    // preview is collected below.
    RenderPreviewPicture();
    // Every picture's JPEG block is made side by side first; the archive then takes them.
    std::vector<const C3DBitmap*> pictures = m_scene->StoredPictures();
    pictures.push_back(m_preview.get());
    C3DBitmap::PrepareBlocks(pictures);
    // From here the order is the file format, and Read takes the fields in the same order. A new
    // field belongs at the end, with a higher version and a version test in Read.
    m_preview->Serialize(ar);
    m_scene->Serialize(ar);
    ar << m_embeddedResolution << m_reservedResolution;
    ar << m_extent.width << m_extent.height;
    ar << m_reservedLevel << m_embeddedAntiAlias;
}

void COrviaDoc::RenderPreviewPicture() {
    const DocumentRules::CPictureSize size = DocumentRules::PreviewSize(m_scene->GetAspectRatio());
    auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    // A preview that cannot be rendered must not keep the scene from being saved: the
    // document's previous preview is written instead.
    const CPictureRequest request = CPictureRequest::Picture(size.width, size.height, false, kPreviewPasses);
    // The new picture replaces the old one only when the export reports success and the bitmap
    // really holds an image; it is built aside so that a half-made one is never stored.
    if (m_scene->ExportPicture(request, CPictureTarget::Bitmap(*picture)) == CPictureExport::kSaved &&
        picture->IsLoaded())
        m_preview = std::move(picture);
}

COrviaDoc::CReadContents COrviaDoc::Read(CArchive& ar) {
    CReadContents read;
    read.version = ar.ReadInt32();
    if (read.version > kFileVersion)
        throw CNewerVersionError();
    if (read.version < 1)
        CArchive::ThrowFormatError("the document version is not valid");
    // The version test comes first and stops the evaluation, so for a file before version 9 no
    // number is consumed and the next bytes are read as the preview.
    if (read.version >= kFirstItemListVersion && ar.ReadInt32() != 0)
        throw CEmbeddedItemsError();

    // The pictures are decoded side by side once everything is read.
    ar.DeferDecodes();
    read.preview = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    read.preview->SerializeDeferrable(ar);
    read.scene = MakeScene();
    read.scene->Serialize(ar);

    // The document's values are the fallback for fields the file lacks. A version 5 file, for
    // example, passes the tests for 3 and 4 and brings its own resolutions and extent, but fails
    // the one for 6, so the reserved level and the anti-aliasing stay as they were.
    read.embeddedResolution = m_embeddedResolution;
    read.reservedResolution = m_reservedResolution;
    read.extent = m_extent;
    read.reservedLevel = m_reservedLevel;
    read.embeddedAntiAlias = m_embeddedAntiAlias;
    if (read.version >= kFirstResolutionVersion)
        ar >> read.embeddedResolution >> read.reservedResolution;
    if (read.version >= kFirstExtentVersion)
        ar >> read.extent.width >> read.extent.height;
    if (read.version >= kFirstAntiAliasVersion)
        ar >> read.reservedLevel >> read.embeddedAntiAlias;
    ar.RunDeferredDecodes();
    return read;
}

void COrviaDoc::TakeOver(CReadContents&& read) {
    // The history points into the scene being replaced.
    m_undo->Clear();
    if (!read.scene->GetSpotlightHandle()) {
        if (std::unique_ptr<ISpotlightHandle> handle = C3DScene::CreateSpotlightHandle())
            read.scene->AttachSpotlightHandle(std::move(handle));
    }
    // Building the graph on the new scene lets go of the old one, which then goes.
    m_renderer->BuildGraph(*read.scene);
    // Moving the pointer changes the owner and not the scene's address, so the graph just built
    // still refers to the right scene.
    m_scene = std::move(read.scene);
    m_preview = std::move(read.preview);
    m_version = read.version;
    m_embeddedResolution = read.embeddedResolution;
    m_reservedResolution = read.reservedResolution;
    m_extent = read.extent;
    m_reservedLevel = read.reservedLevel;
    m_embeddedAntiAlias = read.embeddedAntiAlias;
    // Comes last so that the view finds the new scene, extent and quality together. The modified
    // flag is left to the caller.
    RefreshView();
}

// --- state

void COrviaDoc::SetRotationMode(int32_t mode) {
    m_rotationMode = mode;
    m_modified = true;
}

void COrviaDoc::SetEmbeddedResolution(int dpi) {
    // An unchanged value returns early, so confirming a dialog without a change does not mark the
    // document modified.
    if (dpi == m_embeddedResolution)
        return;
    m_embeddedResolution = dpi;
    m_modified = true;
}

void COrviaDoc::SetEmbeddedAntiAlias(int passes) {
    if (passes == m_embeddedAntiAlias)
        return;
    m_embeddedAntiAlias = passes;
    m_modified = true;
}

void COrviaDoc::RefreshView() {
    if (m_edit.depth > 0) {
        m_edit.change = m_edit.change | EDocumentChange::kAll;
        m_edit.refreshAsked = true;
        return;
    }
    if (m_view)
        m_view->RefreshFromDocument();
}

// --- the scoped edit
//
// Every edit, wherever it comes from, ends here: the undo group closes, the document is
// modified when the edit recorded an entry or marked a change, and the view hears once.
// Renders asked for on the way (the scene draws itself when an object is added, callers
// ask for a refresh) are held back until then, so one edit draws the scene once.

void COrviaDoc::OpenEdit(bool group, int nameId, EDocumentChange change) {
    group = group || m_edit.depth > 0;
    if (m_edit.depth++ == 0) {
        m_edit = CEditState{};
        m_edit.depth = 1;
        m_edit.grouped = group;
        m_edit.recordsAtStart = m_undo->GetRecordCount();
        m_renderer->HoldRendering();
    }
    m_edit.change = m_edit.change | change;
    if (group)
        m_undo->BeginUndo(nameId);
}

void COrviaDoc::BeginEdit(int nameId, EDocumentChange change) {
    OpenEdit(true, nameId, change);
}

void COrviaDoc::EndEdit() {
    if (m_edit.depth == 0)
        return;
    // Inner edits always open a group; the outermost one did unless it is an undo or redo.
    if (m_edit.depth > 1 || m_edit.grouped)
        m_undo->EndUndo();
    if (--m_edit.depth > 0)
        return;
    const bool recorded = m_undo->GetRecordCount() != m_edit.recordsAtStart;
    const bool modified = recorded || m_edit.changed;
    const bool renderAsked = m_renderer->WasRenderAsked();
    m_renderer->ReleaseRendering();
    if (modified)
        m_modified = true;
    if (modified || m_edit.refreshAsked || renderAsked)
        Notify({m_edit.change, modified});
}

void COrviaDoc::MarkEditChanged() {
    if (m_edit.depth > 0)
        m_edit.changed = true;
    else
        m_modified = true;
}

void COrviaDoc::AddEditChange(EDocumentChange change) {
    m_edit.change = m_edit.change | change;
}

void COrviaDoc::Notify(const CDocumentNotice& notice) {
    if (m_view)
        m_view->OnDocumentChanged(notice);
    else
        m_scene->Redraw();
    if (m_frame)
        m_frame->ShowCurrentColour(GetPanelColour());
}

// --- editing

void COrviaDoc::Refresh() {
    if (m_edit.depth > 0) {
        m_edit.change = m_edit.change | EDocumentChange::kScene;
        m_edit.refreshAsked = true;
        return;
    }
    m_scene->Redraw();
    if (m_frame)
        m_frame->ShowCurrentColour(GetPanelColour());
}

namespace {
// The light the colour panel edits in spotlight mode, with its cone; nulls when there is
// none.
struct CActiveSpotlight {
    C3DSpotLight* light = nullptr;
    C3DSceneObject* cone = nullptr;
};

CActiveSpotlight ActiveSpotlight(const C3DScene& scene) {
    ISpotlightHandle* handle = scene.GetSpotlightHandle();
    if (!scene.IsSpotlightMode() || !handle)
        return {};
    const int active = handle->GetActiveLight();
    // The negative test must come first: converted to size_t, -1 would become a huge number. With
    // three lights, 0 to 2 pass and 3 is refused.
    if (active < 0 || size_t(active) >= scene.GetLights().size())
        return {};
    // There may be fewer cones than lights. With three lights and two cones, active light 2 is
    // returned with a null cone, so callers test the cone separately.
    C3DSceneObject* cone = active < handle->GetHandleCount() ? handle->GetHandle(active) : nullptr;
    return {scene.GetLights()[size_t(active)].get(), cone};
}
}  // namespace

uint32_t COrviaDoc::GetPanelColour() const {
    if (const CActiveSpotlight spot = ActiveSpotlight(*m_scene); spot.light)
        return DocumentRules::PanelColour(spot.light->GetColour());
    if (const C3DSceneObject* object = m_scene->GetSelectedObject())
        return DocumentRules::PanelColour(object->GetMaterial().diffuse);
    return DocumentRules::PanelColour(m_scene->GetBackgroundColour());
}

C3DSceneObject* COrviaDoc::InsertObject(std::unique_ptr<C3DSceneObject> object, int nameId,
                                        const CInsertPlacement& placement) {
    if (!object)
        return nullptr;
    const CDocumentEdit edit = Edit(nameId);
    // Objects read from a file or the clipboard are built already, so the scene does not
    // size them as it adds them: the size is set here for every object alike.
    C3DSceneObject* added = m_scene->AddObject(std::move(object));
    m_scene->NormaliseSize(*added);
    if (placement.fit)
        placement.fit(*added);
    if (placement.atPoint)
        m_scene->PlaceAtPoint(*added, placement.x, placement.y);
    RecordInsert(*added, nameId);
    m_scene->SelectObject(added);
    return added;
}

C3DSceneObject* COrviaDoc::AddText(const std::string& text, const std::string& fontName, int x, int y, bool place) {
    return InsertObject(C3DText::CreateForInsert(text, fontName), UndoName::kInsertText,
                        place ? CInsertPlacement::AtPoint(x, y) : CInsertPlacement::AsMade());
}

void COrviaDoc::DeleteSelection() {
    C3DSceneObject* object = m_scene->GetSelectedObject();
    // A spotlight's cone can be the selection, but it is no object of the scene's.
    if (!object || !m_scene->ContainsObject(object))
        return;
    const CDocumentEdit edit = Edit();
    RecordRemove(*object, UndoName::RemoveNameId(object->GetType()));
    m_scene->RemoveObject(object);
}

void COrviaDoc::ChangeColour(const C3DColour& colour) {
    const CDocumentEdit edit = Edit(0, EDocumentChange::kScene);
    edit.MarkChanged();
    const CActiveSpotlight spot = ActiveSpotlight(*m_scene);
    if (spot.light) {
        RecordLight(*spot.light, UndoName::kColorChange);
        if (spot.cone)
            RecordObjectState(*spot.cone, UndoName::kColorChange);
        spot.light->SetColour(colour);
        if (spot.cone)
            spot.cone->SetDiffuseColour(colour);
    } else if (C3DSceneObject* object = m_scene->GetSelectedObject()) {
        RecordObjectState(*object, UndoName::kColorChange);
        object->SetDiffuseColour(colour);
        object->SetChanged(true);
    } else {
        m_scene->SetBackgroundColour(colour);
    }
}

void COrviaDoc::ChangeExtent(const CSceneExtent& extent) {
    // The step remembers the extent before the change; undoing it puts that back and lays
    // the view out again.
    const CDocumentEdit edit = Edit(0, EDocumentChange::kLayout | EDocumentChange::kScene);
    RecordExtent(UndoName::kAspectRatio);
    m_extent = extent;
}

// --- the edit recorders: one entry each, in the open group or as a group of its own

void COrviaDoc::RecordObjectState(C3DBase& object, int nameId) {
    auto entry = std::make_unique<CUndoObjectState>(*this);
    entry->Record(&object);
    m_undo->AddUndo(std::move(entry), nameId);
}

void COrviaDoc::RecordCamera(int nameId) {
    C3DCamera* camera = m_scene->GetCamera();
    // Without a camera no step is added, so the next undo goes to whatever was recorded before.
    if (!camera)
        return;
    auto entry = std::make_unique<CUndoCameraState>(*this);
    entry->Record(camera);
    m_undo->AddUndo(std::move(entry), nameId);
}

void COrviaDoc::RecordLight(C3DLight& light, int nameId) {
    auto entry = std::make_unique<CUndoLightState>(*this);
    entry->Record(&light);
    m_undo->AddUndo(std::move(entry), nameId);
}

void COrviaDoc::RecordSpotlights(int nameId) {
    // One entry takes all the lights, so they are undone together as one step.
    auto entry = std::make_unique<CUndoLightState>(*this);
    for (const auto& light : m_scene->GetLights())
        entry->Record(light.get());
    m_undo->AddUndo(std::move(entry), nameId);
}

void COrviaDoc::RecordBackdrop(int nameId) {
    // The entry gets nothing but the document, with no Record call to follow, so it must be made
    // before the backdrop changes. The same holds for the extent and the embedded quality below.
    m_undo->AddUndo(std::make_unique<CUndoBackdrop>(*this), nameId);
}

void COrviaDoc::RecordExtent(int nameId) {
    m_undo->AddUndo(std::make_unique<CUndoSceneExtent>(*this), nameId);
}

void COrviaDoc::RecordEmbeddedQuality(int nameId) {
    m_undo->AddUndo(std::make_unique<CUndoEmbeddedQuality>(*this), nameId);
}

void COrviaDoc::RecordInsert(C3DSceneObject& object, int nameId) {
    auto entry = std::make_unique<CUndoInsertObject>(*this);
    entry->Record(&object);
    m_undo->AddUndo(std::move(entry), nameId);
}

void COrviaDoc::RecordRemove(C3DSceneObject& object, int nameId) {
    auto entry = std::make_unique<CUndoRemoveObject>(*this);
    entry->Record(&object);
    m_undo->AddUndo(std::move(entry), nameId);
}

// --- undo

bool COrviaDoc::Undo() {
    if (!m_undo->CanUndo())
        return false;
    // One notice for the whole step, whatever its entries put back.
    OpenEdit(false, 0, EDocumentChange::kAll);
    m_edit.changed = m_undo->Undo();
    EndEdit();
    return true;
}

bool COrviaDoc::Redo() {
    if (!m_undo->CanRedo())
        return false;
    OpenEdit(false, 0, EDocumentChange::kAll);
    m_edit.changed = m_undo->Redo();
    EndEdit();
    return true;
}

// Objects removed from the scene stay with it for undo; once the history no longer holds
// an entry that points at one, nothing can bring it back, so the scene lets it go. Only
// the scene ever owns an object, so each is destroyed exactly once.
void COrviaDoc::DiscardUnreachableObjects() {
    if (!m_scene)
        return;
    const std::vector<const C3DBase*> listed = m_undo->ReferencedObjects();
    const std::unordered_set<const C3DBase*> referenced(listed.begin(), listed.end());
    // Collected first and discarded in a second loop, because discarding changes the list being
    // walked. If the history refers to A and B and the deleted list holds A and C, only C is let
    // go.
    std::vector<C3DSceneObject*> unreachable;
    for (const std::unique_ptr<C3DSceneObject>& object : m_scene->GetDeletedObjects()) {
        if (!referenced.count(object.get()))
            unreachable.push_back(object.get());
    }
    for (C3DSceneObject* object : unreachable)
        m_scene->DiscardDeletedObject(object);
}

// --- IUndoDocument

void COrviaDoc::RemoveObject(C3DSceneObject* object) {
    // Records nothing, unlike DeleteSelection: this serves the undo entries, and recording here
    // would add history while a step is being replayed.
    m_scene->RemoveObject(object);
    m_scene->Redraw();
    m_modified = true;
}

bool COrviaDoc::InsertObject(C3DSceneObject* object) {
    // The document is marked and redrawn whatever the scene answers; the result only tells the
    // caller whether the object went back in.
    const bool inserted = m_scene->ReinsertObject(object);
    m_modified = true;
    Refresh();
    return inserted;
}

std::string COrviaDoc::GetBackdropFileName() const {
    return m_scene->GetBackgroundFileName();
}

int COrviaDoc::LoadBackdropPicture(const std::string& path) {
    CWaitCursor wait(m_frame);
    return m_scene->LoadBackgroundImage(path);
}

void COrviaDoc::ClearBackdropPicture() {
    m_scene->ClearBackgroundImage();
}

int COrviaDoc::GetZoomSteps() const {
    return m_scene->GetZoomSteps();
}

void COrviaDoc::SetZoomSteps(int steps) {
    m_scene->SetZoomSteps(steps);
}

void COrviaDoc::RefreshSpotlightHandle() {
    if (ISpotlightHandle* handle = m_scene->GetSpotlightHandle(); handle && m_scene->IsSpotlightMode())
        handle->RefreshFromLights();
}
