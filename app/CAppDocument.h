#pragma once
// The open document as the rest of the program's window sees it. COrviaDoc itself knows no
// windows; this puts the user in front of it: the save-or-discard question, the Save As
// dialog, error boxes for files that fail to open or save, the wait cursor, the window
// title and the recent files. It is the main frame's document seam, the document's frame,
// the application's document, and the command target of Save and Save As.

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "commands/CCommandMap.h"
#include "app/IFrameDocument.h"
#include "app/IAppDocument.h"
#include "app/CMainFrame.h"
#include "document/IDocumentFrame.h"

class CClipboardCommands;
class COrviaApp;
class COrviaDoc;
class QWidget;

class CAppDocument : public IAppDocument, public IFrameDocument, public IDocumentFrame {
public:
    enum class ESaveAnswer { kSave, kDiscard, kCancel };

    // The user's side: the save question and the Save As dialog; tests answer themselves.
    class IPrompts {
    public:
        virtual ~IPrompts() = default;
        virtual ESaveAnswer AskToSave(QWidget* owner, const std::string& title) = 0;
        // The path to save to, starting in `folder`; empty when cancelled.
        virtual std::string ChooseSavePath(QWidget* owner, const std::string& folder, const std::string& name) = 0;
    };

    // Links itself to the document (as its frame) and to the frame (as its document); the
    // document, application and frame must outlive it.
    CAppDocument(COrviaDoc& document, COrviaApp& app, std::unique_ptr<IPrompts> prompts = nullptr);
    ~CAppDocument() override;
    CAppDocument(const CAppDocument&) = delete;
    CAppDocument& operator=(const CAppDocument&) = delete;

    void AttachFrame(CMainFrame* frame);
    COrviaDoc& GetDocument() const { return m_document; }
    ICommandTarget& GetCommandTarget() { return m_commands; }
    // Runs the Startup Wizard on this document; without one, File New makes a blank one.
    void SetStartupWizardRunner(std::function<void()> runner) { m_wizard = std::move(runner); }

    // The document's name for titles and questions: its file name, or "Untitled".
    std::string GetTitle() const override;
    // Save: to the document's file, or through Save As when it has none. False when it was
    // cancelled or failed (the user was told why).
    bool DoSave();
    // Edit > Undo / Redo, File > Export and the embedded render quality.
    void DoUndo();
    void DoRedo();
    void DoExport();
    void DoExportModel();
    void DoExportAnimation();
    void DoRenderQuality();
    bool DoSaveAs();
    // Editing an embedded document: Update saves it and renews its picture file (the
    // document's path with ".png" added); Save Copy As writes a copy and leaves the
    // document's file, name and modified flag as they were.
    bool DoUpdate();
    bool DoSaveCopyAs();
    CClipboardCommands& GetClipboard() { return *m_clipboard; }
    // Gives the frame the document's title (its file name, or Untitled).
    void UpdateTitle();

    // IAppDocument
    bool SaveModified() override;
    bool OpenFile(const std::string& path) override;
    bool NewFile() override;
    std::string GetPathName() const override;
    std::unique_ptr<C3DBitmap> ClonePreview() const override;

    // IFrameDocument
    bool IsModified() const override;
    void SetModified(bool modified) override;
    bool CanCloseFrame() override { return SaveModified(); }
    bool SaveAllModified() override { return SaveModified(); }
    bool GetRunStartupWizard() const override;
    void RunStartupWizard() override;
    void NewDocument() override { NewFile(); }
    bool IsSpotlightModeOn() const override;
    void SetSpotlightMode(bool on) override;
    void NotifyItemsChanged() override;
    void NotifyItemsClosed() override {}

    // IDocumentFrame
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ShowCurrentColour(uint32_t rgb) override;
    void RefreshTextPanel() override;
    void AddRecentFile(const std::string& path) override;

private:
    bool SaveTo(const std::string& path);
    std::string ChooseSavePath();
    void ShowFailure(const std::string& message);

    COrviaDoc& m_document;
    COrviaApp& m_app;
    std::unique_ptr<IPrompts> m_prompts;
    QPointer<CMainFrame> m_frame;
    CCommandMap m_commands;
    std::function<void()> m_wizard;
    std::unique_ptr<CClipboardCommands> m_clipboard;
};
