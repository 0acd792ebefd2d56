/*
 * Joins one document to the application, the main frame and the user. It acts as the document's
 * frame, receiving its callbacks, and as the main frame's view of the document, while its command
 * table sits in the frame's router under the document slot. A command runs a Do method, which
 * works on the document, shows any failure message and, for the saving commands, returns whether
 * it succeeded. The document and application are held by reference and must outlive this object,
 * and commands arrive through a frame only after AttachFrame.
 */
#include "app/CAppDocument.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "resources/strings/AppStringIds.h"
#include "commands/CCmdUI.h"
#include "commands/CCommandRouter.h"
#include "app/CClipboardCommands.h"
#include "app/COrviaApp.h"
#include "commands/CommandIds.h"
#include "base/CFilePath.h"
#include "document/COrviaDoc.h"
#include "document/COrviaSrvrItem.h"
#include "resources/strings/FrameStringIds.h"
#include "resources/strings/StringTable.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/SceneAnimation.h"
#include "document/undo/CUndoEmbeddedQuality.h"
#include "document/undo/UndoNames.h"
#include "panels/CBaseCT.h"
#include "panels/CColourTabWindow.h"
#include "view/COrviaView.h"
#include "view/CRenderArea.h"
#include "view/CSceneWindow.h"
#include "viewlogic/CExportCommand.h"
#include "view/dialogs/CExportCommandDialogs.h"
#include "view/dialogs/CAnimationExportCommandDialogs.h"
#include "view/dialogs/CModelExportCommandDialogs.h"
#include "viewlogic/CAnimationExportCommand.h"
#include "viewlogic/CModelExportCommand.h"
#include "viewlogic/CExportSceneTarget.h"
#include "viewlogic/RenderQualityCommand.h"
#include "view/dialogs/CRenderQualityDialog.h"

namespace {

constexpr char kDocumentExtension[] = "orv";

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// The prompts used when the constructor is given none. Both questions go through the interface, so
// other prompts can answer them without opening a window.
class CQtDocumentPrompts : public CAppDocument::IPrompts {
public:
    CAppDocument::ESaveAnswer AskToSave(QWidget* owner, const std::string& title) override {
        const auto answer =
            QMessageBox::warning(owner, Text(FrameString::kAppTitle),
                                 QString::fromStdString(StringTable::Format(AppString::kAskToSave, {title})),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            return CAppDocument::ESaveAnswer::kSave;
        if (answer == QMessageBox::No)
            return CAppDocument::ESaveAnswer::kDiscard;
        // Escape and closing the box end here too, since Qt makes the Cancel button the escape
        // button.
        return CAppDocument::ESaveAnswer::kCancel;
    }

    std::string ChooseSavePath(QWidget* owner, const std::string& folder, const std::string& name) override {
        // The document strings are one text with a field per line, counted from 0, so 3 picks the
        // fourth line.
        const QString filter = Text(FrameString::kDocumentStrings).section(QLatin1Char('\n'), 3, 3);
        const QString start = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name));
        // Cancelling gives an empty string, which ChooseSavePath passes on as its own sign of a
        // cancelled choice.
        return QFileDialog::getSaveFileName(owner, Text(AppString::kSaveAsTitle), start, filter).toStdString();
    }
};

}  // namespace

CAppDocument::CAppDocument(COrviaDoc& document, COrviaApp& app, std::unique_ptr<IPrompts> prompts)
    : m_document(document),
      m_app(app),
      m_prompts(prompts ? std::move(prompts) : std::make_unique<CQtDocumentPrompts>()) {
    m_document.SetFrame(this);
    m_commands.Map(CommandId::kFileSave, [this](int) { DoSave(); });
    m_commands.Map(CommandId::kFileSaveAs, [this](int) { DoSaveAs(); });
    // The second function sets the state of the menu item: it is enabled only when there is a step
    // to undo, and its text comes from the undo stack.
    m_commands.Map(
        CommandId::kEditUndo, [this](int) { DoUndo(); },
        [this](int, CCmdUI& ui) {
            ui.Enable(m_document.GetUndoStack().CanUndo());
            ui.SetText(m_document.GetUndoStack().GetUndoMenuText());
        });
    m_commands.Map(
        CommandId::kEditRedo, [this](int) { DoRedo(); },
        [this](int, CCmdUI& ui) {
            ui.Enable(m_document.GetUndoStack().CanRedo());
            ui.SetText(m_document.GetUndoStack().GetRedoMenuText());
        });
    m_commands.Map(CommandId::kExport, [this](int) { DoExport(); });
    m_commands.Map(CommandId::kExportModel, [this](int) { DoExportModel(); });
    m_commands.Map(CommandId::kExportAnimation, [this](int) { DoExportAnimation(); });
    m_commands.Map(CommandId::kOleRenderQuality, [this](int) { DoRenderQuality(); });
    m_commands.Map(CommandId::kFileUpdate, [this](int) { DoUpdate(); });
    m_commands.Map(CommandId::kFileSaveCopyAs, [this](int) { DoSaveCopyAs(); });
    // The view is looked up at each use instead of being stored, because it can be null or change
    // while this object lives.
    m_clipboard = std::make_unique<CClipboardCommands>(m_document, [this] { return m_app.GetView(); });
    m_clipboard->MapCommands(m_commands);
}

CAppDocument::~CAppDocument() {
    // Detaching first makes the frame drop its pointers to this object and to the command table
    // before both are destroyed.
    AttachFrame(nullptr);
    m_document.SetFrame(nullptr);
    m_document.SetProgressHandler(nullptr);
}

// Moves this object from its present frame to another; null only detaches. The old frame is
// released first, so its router no longer leads here, and attaching the same frame again is
// harmless.
void CAppDocument::AttachFrame(CMainFrame* frame) {
    if (m_frame) {
        m_frame->SetDocumentSeam(nullptr);
        m_frame->GetRouter().SetTarget(ECommandSlot::kDocument, nullptr);
    }
    m_frame = frame;
    if (!frame) {
        m_document.SetProgressHandler(nullptr);
        return;
    }
    frame->SetDocumentSeam(this);
    frame->GetRouter().SetTarget(ECommandSlot::kDocument, &m_commands);
    // The handler is stored in the document and may be called after the window is gone. A QPointer
    // becomes null when the frame is deleted, so progress is then dropped.
    QPointer<CMainFrame> target = frame;
    m_document.SetProgressHandler([target](int percent) {
        if (target)
            target->SetProgress(percent);
    });
    // The document may already have a name when the frame arrives.
    UpdateTitle();
}

// The file name without its folder, so /work/house.orv gives house.orv; a document without a path
// gets the untitled text. ChooseSavePath also builds its suggested name from this.
std::string CAppDocument::GetTitle() const {
    const std::string& path = m_document.GetPathName();
    return path.empty() ? std::string(StringTable::Load(AppString::kUntitled)) : CFilePath(path).GetFileName();
}

void CAppDocument::UpdateTitle() {
    if (m_frame)
        m_frame->SetDocumentTitle(GetTitle());
}

// Shows warnings as well as failures: OpenFile uses it for a document that opened with a remark.
void CAppDocument::ShowFailure(const std::string& message) {
    m_app.ShowStopMessage(message);
}

// ---------------------------------------------------------------------------------------
// Saving

bool CAppDocument::DoSave() {
    // A document without a path has nowhere to be saved yet, so Save turns into Save As. False can
    // therefore mean a cancelled dialog as well as a failed write.
    const std::string& path = m_document.GetPathName();
    return path.empty() ? DoSaveAs() : SaveTo(path);
}

std::string CAppDocument::ChooseSavePath() {
    // Must come before QDir::currentPath() is read below, as the current directory is the folder
    // the dialog starts in.
    m_app.ChangeToSaveOpenFolder();
    CFilePath suggested(GetTitle());
    // A title such as plan is suggested as plan.orv, while house.orv keeps its name.
    if (suggested.GetExtension().empty())
        suggested.SetExtension(kDocumentExtension);
    CFilePath chosen(m_prompts->ChooseSavePath(m_frame, QDir::currentPath().toStdString(), suggested.GetPath()));
    if (chosen.GetPath().empty())
        return {};
    if (chosen.GetExtension().empty())
        chosen.SetExtension(kDocumentExtension);
    return chosen.GetPath();
}

bool CAppDocument::DoSaveAs() {
    const std::string path = ChooseSavePath();
    // An empty path means the user cancelled, so nothing is written and no message appears.
    return !path.empty() && SaveTo(path);
}

// Saves the document and, if it is embedded in another program's document, also renews the picture
// file beside it. False after a picture failure does not mean the document is unsaved: the save
// has already succeeded by then.
bool CAppDocument::DoUpdate() {
    if (!DoSave())
        return false;
    if (!m_document.IsEmbedded())
        return true;
    // Read after the save, since a document without a path may only have been given one there.
    const std::string picture = COrviaSrvrItem::PictureFilePath(m_document.GetPathName());
    std::string why;
    if (!COrviaSrvrItem(m_document).RenewPictureFile(picture, &why)) {
        ShowFailure(StringTable::Format(AppString::kPictureNotRenewed, {picture, why}));
        return false;
    }
    return true;
}

bool CAppDocument::DoSaveCopyAs() {
    const std::string path = ChooseSavePath();
    if (path.empty())
        return false;
    // Unlike SaveTo, this leaves the window title and the remembered folder alone, because the
    // user goes on working in the original document.
    const CDocumentResult result = m_document.SaveCopy(path);
    if (!result) {
        ShowFailure(result.message);
        return false;
    }
    return true;
}

// The common end of Save and Save As. The folder is remembered and the title renewed only after a
// successful write, so a failure leaves both as they were.
bool CAppDocument::SaveTo(const std::string& path) {
    const CDocumentResult result = m_document.Save(path);
    if (!result) {
        ShowFailure(result.message);
        return false;
    }
    m_app.RememberSaveOpenFolder(path);
    UpdateTitle();
    return true;
}

// True means the caller may go on and replace or close the document. False means it must stop: the
// user cancelled the question, cancelled the Save As dialog that followed, or the save failed.
// OpenFile and NewFile do not ask this themselves.
bool CAppDocument::SaveModified() {
    if (!m_document.IsModified())
        return true;
    switch (m_prompts->AskToSave(m_frame, GetTitle())) {
    case ESaveAnswer::kSave:
        return DoSave();
    case ESaveAnswer::kDiscard:
        return true;
    case ESaveAnswer::kCancel:
        return false;
    }
    // Reached only by a value outside the enumeration, which is treated like Cancel so that no
    // changes are lost.
    return false;
}

// ---------------------------------------------------------------------------------------
// Opening and new documents

bool CAppDocument::OpenFile(const std::string& path) {
    // On failure the title is left untouched and the document's own message is shown.
    const CDocumentResult result = m_document.OnOpenDocument(path);
    if (!result) {
        ShowFailure(result.message);
        return false;
    }
    UpdateTitle();
    // A warning does not undo the opening: the title is already renewed and the result is still
    // true.
    if (!result.warning.empty())
        ShowFailure(result.warning);
    return true;
}

bool CAppDocument::NewFile() {
    const CDocumentResult result = m_document.OnNewDocument();
    if (!result) {
        ShowFailure(result.message);
        return false;
    }
    UpdateTitle();
    return true;
}

std::string CAppDocument::GetPathName() const {
    return m_document.GetPathName();
}

// The caller gets a copy of its own, which stays valid when the document later changes its
// preview.
std::unique_ptr<C3DBitmap> CAppDocument::ClonePreview() const {
    return m_document.GetPreviewPicture().Clone();
}

// ---------------------------------------------------------------------------------------
// The frame's seam

bool CAppDocument::IsModified() const {
    return m_document.IsModified();
}

void CAppDocument::SetModified(bool modified) {
    // Only setting the mark goes through an edit object; clearing it is a direct call on the
    // document.
    if (!modified) {
        m_document.ClearModified();
        return;
    }
    const CDocumentEdit edit = m_document.Edit();
    edit.MarkChanged();
}

bool CAppDocument::GetRunStartupWizard() const {
    return m_app.GetRunStartupWizard();
}

void CAppDocument::RunStartupWizard() {
    // The wizard is an optional callback. Without one the program still starts with a usable, new
    // document.
    if (m_wizard)
        m_wizard();
    else
        NewFile();
}

bool CAppDocument::IsSpotlightModeOn() const {
    return m_document.GetScene().IsSpotlightMode();
}

void CAppDocument::SetSpotlightMode(bool on) {
    m_document.GetScene().SetSpotlightMode(on ? 1 : 0);
}

// Runs the whole update, so it can save the document and even ask for a path. The result is
// ignored because DoUpdate has already shown any failure.
void CAppDocument::NotifyItemsChanged() {
    // The other program takes the new picture from the picture file.
    DoUpdate();
}

// ---------------------------------------------------------------------------------------
// The document's frame

void CAppDocument::BeginWaitCursor() {
    // Qt keeps override cursors on a stack, so each call needs its own EndWaitCursor; one left out
    // keeps the wait cursor on screen.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CAppDocument::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

void CAppDocument::AddRecentFile(const std::string& path) {
    m_app.AddToRecentFileList(path);
}

// ---------------------------------------------------------------------------------------
// Undo, export and render quality

// The panels follow what undo and redo bring back.
void CAppDocument::DoUndo() {
    // The panels are refreshed only if a step was really undone, and only while there is a view.
    if (m_document.Undo())
        if (COrviaView* view = m_app.GetView())
            view->RefreshPanels();
}

void CAppDocument::DoRedo() {
    if (m_document.Redo())
        if (COrviaView* view = m_app.GetView())
            view->RefreshPanels();
}

void CAppDocument::ShowCurrentColour(uint32_t rgb) {
    // The Color panel, as the view's Color command target drives it.
    COrviaView* view = m_app.GetView();
    // The slot returns a general command target, so two checked casts lead to the panel. With no
    // view, no target or a panel of another kind the pointer ends up null and the call does
    // nothing.
    const auto* target = view ? dynamic_cast<const CBaseCT*>(view->GetCommandTarget(ECommandSlot::kColour)) : nullptr;
    if (auto* colour = target ? qobject_cast<CColourTabWindow*>(target->GetPanel()) : nullptr)
        colour->ShowColour(rgb);
}

void CAppDocument::DoExport() {
    COrviaView* view = m_app.GetView();
    CExportCommandDialogs ui(view);
    CExportSceneTarget target(m_document.GetScene());
    // Without a view the size is passed as 0 x 0; with one, a scene window of 800 x 600 passes 800
    // and 600.
    const int width = view ? view->GetSceneWindow().width() : 0;
    const int height = view ? view->GetSceneWindow().height() : 0;
    CExportCommand(m_app.GetUserSettings(), ui, target)
        .Run(CExportSceneTarget::Describe(m_document.GetScene(), width, height, m_document.GetPathName()));
}

void CAppDocument::DoExportModel() {
    CModelExportCommandDialogs ui(m_app.GetView());
    C3DScene& scene = m_document.GetScene();
    // The command does not know the scene; it gets the export as a function. Capturing the scene
    // by reference is enough, as the command is a temporary that ends with this statement. Run is
    // also told whether an object is selected.
    CModelExportCommand(ui, [&scene](const CModelExportRequest& request) {
        return ExportModel(scene, request);
    }).Run(scene.GetSelectedObject() != nullptr);
}

// The frames move the live scene's camera (or the selected object); the export puts them
// back, and the window is drawn again once it is done.
void CAppDocument::DoExportAnimation() {
    COrviaView* view = m_app.GetView();
    CAnimationExportCommandDialogs ui(view);
    C3DScene& scene = m_document.GetScene();
    // The request and path come from the command, and the progress callback and error text are
    // handed through unchanged, so the exporter reports straight back to it.
    CAnimationExportCommand(ui, [&scene](const CAnimationRequest& request, const std::string& path,
                                         const SceneAnimation::FrameProgress& progress, std::string& why) {
        return SceneAnimation::Export(scene, request, path, progress, why);
    }).Run(scene.GetSelectedObject() != nullptr, scene.GetAspectRatio());
    // The export itself also runs without a view; only the steps on the window need one.
    if (view) {
        view->GetSceneWindow().FlushInput();
        view->GetSceneWindow().GetRenderArea().Redraw();
    }
}

namespace {
// The document's embedded quality as the Render Quality command changes it, with its undo
// step.
class CRenderQualityDocument : public IRenderQualityDocument {
public:
    // Holds only a reference, so it must not outlive the document; DoRenderQuality creates it on
    // the stack for a single run of the command.
    explicit CRenderQualityDocument(COrviaDoc& document) : m_document(document) {}
    int GetEmbeddedResolution() const override { return m_document.GetEmbeddedResolution(); }
    void SetEmbeddedResolution(int dpi) override { m_document.SetEmbeddedResolution(dpi); }
    int GetEmbeddedAntiAlias() const override { return m_document.GetEmbeddedAntiAlias(); }
    void SetEmbeddedAntiAlias(int passes) override { m_document.SetEmbeddedAntiAlias(passes); }
    // Kept apart from the setters, so the command chooses when the undo step is recorded in
    // relation to the changes.
    void RecordRenderQualityUndo() override { m_document.RecordEmbeddedQuality(UndoName::kRenderQuality); }

private:
    COrviaDoc& m_document;
};
}  // namespace

void CAppDocument::DoRenderQuality() {
    CRenderQualityDocument document(m_document);
    QWidget* owner = m_app.GetView();
    // The dialog is handed over as a callback that edits the options in place, which keeps the
    // command itself free of widgets. The owner is null when there is no view.
    RenderQualityCommand::Run(&document, &m_app.GetUserSettings(), [owner](CRenderQualityOptions& options) {
        return CRenderQualityDialog::Ask(options, owner);
    });
}

void CAppDocument::RefreshTextPanel() {
    // The selection is empty now: the Text panel empties its box.
    COrviaView* view = m_app.GetView();
    // Does nothing when there is no view or the Text slot holds no panel target of this type.
    if (auto* text = view ? dynamic_cast<CBaseCT*>(view->GetCommandTarget(ECommandSlot::kText)) : nullptr)
        text->RefreshPanel();
}
