/*
 * Runs the application from the parsed command line to exit and answers its application-level
 * commands. InitInstance sets up in a fixed order, settings, document, frame with its view, then
 * the start-up command, because each step uses members the earlier ones filled. Files chosen by
 * dialog, recent list or drop are opened only after SaveModified agrees, and then meet in
 * OpenDocumentFile. Questions and error messages go to the user through m_prompts, with the frame
 * as their parent. Most methods test m_document, m_frame, m_view or m_user before use, since each
 * of these can still be null.
 */
#include "app/COrviaApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "base/AppFolders.h"
#include "resources/strings/AppStringIds.h"
#include "app/AppArtwork.h"
#include "app/CAppDocument.h"
#include "app/CTranslations.h"
#include "app/CClipboardCommands.h"
#include "app/CAppPrompts.h"
#include "app/CAppWizardHost.h"
#include "commands/CCmdUI.h"
#include "app/CCommandActions.h"
#include "app/CDesktopRecentFiles.h"
#include "app/CFileDropFilter.h"
#include "app/CFramePanels.h"
#include "app/CHintLine.h"
#include "app/CMainFrame.h"
#include "app/CSplashWindow.h"
#include "app/CWizardQuestionsDialog.h"
#include "commands/CommandIds.h"
#include "document/DocumentPreview.h"
#include "app/IAppDocument.h"
#include "base/CFilePath.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "resources/strings/FrameStringIds.h"
#include "resources/strings/StringTable.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DVRML.h"
#include "view/COrviaView.h"
#include "wizards/WizardCatalogue.h"

#ifndef ORVIA_BUILD_DATA_DIR
#define ORVIA_BUILD_DATA_DIR ""
#endif

namespace {

// The instance Get returns, not owned. The constructor sets it and the destructor clears it only
// if it still points to the object being destroyed, so an instance made later stays registered.
COrviaApp* g_app = nullptr;

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// Messages written for Windows break lines with "\r".
QString MessageText(const std::string& text) {
    QString message = QString::fromStdString(text);
    // The pairs go first: in the other order "a\r\nb" would become "a\n\nb" and show an empty
    // line.
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return message;
}

}  // namespace

// RunningFolders asks QCoreApplication for the program's folder, so the Qt application object must
// exist before this constructor is used. The overload below takes the folders from its caller
// instead.
COrviaApp::COrviaApp(std::vector<std::string> parameters, std::unique_ptr<IAppPrompts> prompts)
    : COrviaApp(std::move(parameters), std::move(prompts), RunningFolders()) {}

COrviaApp::COrviaApp(std::vector<std::string> parameters, std::unique_ptr<IAppPrompts> prompts, CFolders folders)
    : m_commandLine(parameters),
      m_prompts(prompts ? std::move(prompts) : std::make_unique<CAppPrompts>()),
      m_folders(std::move(folders)) {
    g_app = this;
    // The handlers are mapped before there is a document, a frame or settings. They therefore
    // capture only this and look at the members when a command runs.
    MapCommands();
}

// The order matters here, as most of these objects hold pointers or references to one another.
// m_user is not reset, so it lasts until the members are destroyed and outlives the frame, view
// and panels that were given its pointer.
COrviaApp::~COrviaApp() {
    CloseSplashWindow();
    // The router belongs to the frame but points to m_commands in this object, so the link is cut
    // before either goes.
    if (m_frame) {
        m_frame->GetRouter().SetTarget(ECommandSlot::kApplication, nullptr);
    }
    // The drop filter was built on the frame, and the panels on the frame and the view, so both go
    // while those still exist.
    m_dropFilter.reset();
    m_panels.reset();
    if (m_appDocument)
        m_appDocument->AttachFrame(nullptr);
    // Destroying the frame also destroys the view, its child, which was built on the document in
    // m_ownDocument. The document must still be there at that moment.
    m_frame.reset();
    // The adapter was made with a reference to *m_ownDocument and so goes before it.
    m_appDocument.reset();
    m_ownDocument.reset();
    if (g_app == this)
        g_app = nullptr;
}

COrviaApp* COrviaApp::Get() {
    return g_app;
}

COrviaApp::CFolders COrviaApp::RunningFolders() {
    return {QCoreApplication::applicationDirPath().toStdString(), ORVIA_BUILD_DATA_DIR};
}

// Finds the data folder from the running folders by itself, because m_installedDataFolder is
// filled only by ReadSettings. This can therefore be called before InitInstance.
void COrviaApp::InstallRunningTranslations() {
    const CFolders folders = RunningFolders();
    const std::string installed =
        AppFolders::FindInstalledDataFolder(folders.executableFolder, folders.buildDataFolder);
    Translations::Install(Translations::Folders(QString::fromStdString(installed)));
}

// ---------------------------------------------------------------------------------------
// Start and end

bool COrviaApp::InitInstance() {
    // Must come first: it finds the data folder the translations are loaded from and makes the
    // settings key the frame and view are given.
    ReadSettings();
    Translations::Install(Translations::Folders(QString::fromStdString(m_installedDataFolder)));
    // A false return does not always mean failure; m_exitCode tells. It is 0 here and after a
    // successful print, and 1 after a failed print or start-up command.
    if (m_commandLine.GetShellCommand() == COrviaCommandLineInfo::EShellCommand::kAppUnregister) {
        // Nothing is registered with the desktop beyond the installed files.
        m_exitCode = 0;
        return false;
    }
    CreateDocument();
    CreateMainFrame();
    // Comes after CreateMainFrame although the window is never shown on this path, because
    // printing goes through the view made there.
    if (IsPrintCommand()) {
        // Printing from the desktop's file manager: print the file and end.
        m_exitCode = PrintFromCommandLine() ? 0 : 1;
        return false;
    }
    // Runs while the window is still hidden, so a file that cannot be opened ends the start before
    // the main window appears.
    if (!ProcessShellCommand()) {
        m_exitCode = 1;
        return false;
    }
    m_frame->ShowInitialState(m_windowStyle);
    m_frame->SetUpPanels();
    m_dropFilter =
        std::make_unique<CFileDropFilter>(*m_frame, [this](const std::string& path) { OpenDroppedFile(path); });
    // The blank document made above never runs the wizard; File New does when asked to.
    if (m_commandLine.GetShellCommand() == COrviaCommandLineInfo::EShellCommand::kFileNew && !IsEmbedded() &&
        GetRunStartupWizard()) {
        QPointer<CMainFrame> frame = m_frame.get();
        // The zero delay puts File New off until the event loop runs, after InitInstance has
        // returned. With the frame as context object the call is dropped if the frame is destroyed
        // first.
        QTimer::singleShot(0, frame, [frame] {
            if (frame)
                frame->GetActions().Execute(CommandId::kFileNew);
        });
    }
    return true;
}

void COrviaApp::ReadSettings() {
    m_user = std::make_unique<CSettingsKey>(ESettingsScope::kUser, kSettingsProduct, kSettingsVersion);
    m_machine = std::make_unique<CSettingsKey>(ESettingsScope::kMachine, kSettingsProduct, kSettingsVersion);
    m_installedDataFolder =
        AppFolders::FindInstalledDataFolder(m_folders.executableFolder, m_folders.buildDataFolder);
    const CStartupSettings startup = ReadStartupSettings(*m_user, *m_machine, m_installedDataFolder);
    // The shipped template categories join the catalogue where it has none (no machine-wide
    // file lists any); like the folders' defaults they hold for this run only, as the
    // machine-wide settings are never written.
    WizardCatalogue::RegisterShippedCategories(
        *m_machine, AppFolders::ResolveBelow(m_installedDataFolder, AppFolders::kTemplatesFolder));
    // Must be settled before the three folders below, which are resolved against it.
    m_appFolder = AppFolders::UsableAppFolder(startup.appFolder, m_installedDataFolder);
    m_vrmlFolder = AppFolders::ResolveBelow(m_appFolder, startup.vrmlFolder);
    m_backgroundsFolder = AppFolders::ResolveBelow(m_appFolder, startup.backgroundsFolder);
    m_texturesFolder = AppFolders::ResolveBelow(m_appFolder, startup.texturesFolder);
    m_discLabel = startup.discLabel;
    m_runStartupWizard = startup.runStartupWizard;
    m_windowStyle = startup.windowStyle;
    // Set on the class rather than on an object, so it has to be in place before a document is
    // opened.
    C3DVRML::SetModelFolder(m_vrmlFolder);
    // Loaded before the frame is made, as CreateMainFrame fills the File menu from this list.
    m_recentFiles.Load(*m_user);
}

void COrviaApp::CreateDocument() {
    // When a document has already been supplied, m_ownDocument and m_appDocument stay null, and
    // CreateMainFrame then makes no view.
    if (m_document)
        return;
    m_ownDocument = std::make_unique<COrviaDoc>(nullptr, IsEmbedded());
    m_appDocument = std::make_unique<CAppDocument>(*m_ownDocument, *this);
    m_appDocument->SetStartupWizardRunner([this] { RunStartupWizard(); });
    m_document = m_appDocument.get();
}

void COrviaApp::CreateMainFrame() {
    CMainFrameOptions options;
    options.embedded = IsEmbedded();
    options.wizardAuthoring = IsWizardAuthoring();
    if (m_commandLine.ShowSplash() && !m_splash) {
        m_splash = new CSplashWindow(AppArtwork::StartupPicture());
        m_splash->ShowCentred();
    }
    m_frame = std::make_unique<CMainFrame>(options, m_user.get());
    // The router keeps a pointer to m_commands, which the destructor takes back before the frame
    // goes.
    m_frame->GetRouter().SetTarget(ECommandSlot::kApplication, &m_commands);
    m_frame->SetRecentFiles(m_recentFiles.GetEntries());
    if (m_splash) {
        QPointer<CMainFrame> frame = m_frame.get();
        // Repaints the frame once the picture has closed.
        connect(m_splash, &CSplashWindow::Closed, m_frame.get(), [frame] {
            if (frame)
                frame->update();
        });
    }
    if (m_appDocument) {
        // The document gets its frame before the view is made on it.
        m_appDocument->AttachFrame(m_frame.get());
        CreateView();
    }
    // Called last, so the builder finds the router, the recent files and any view already in
    // place.
    if (m_frameBuilder)
        m_frameBuilder(*m_frame);
}

// The view is a child of the frame, which deletes it; m_view only refers to it. The panel creator
// set here does not run yet: the frame calls it from SetUpPanels, after the window is shown.
void COrviaApp::CreateView() {
    // Made inside the frame, so the render area's GL window never changes parent.
    m_view = new COrviaView(m_appDocument->GetDocument(), m_frame.get(), m_user.get(), &m_frame->GetRouter(),
                            m_frame.get());
    m_frame->SetCentralView(m_view);
    m_frame->SetPanelCreator([this](CMainFrame& frame) -> IPanelHost* {
        // The panels are owned here and the frame gets a plain pointer. The font source below
        // tests m_panels at each call, since the clipboard belongs to the document adapter, which
        // outlives the panels.
        m_panels = std::make_unique<CFramePanels>(frame, m_view, m_user.get());
        // A text pasted from another program is made in the Text panel's face.
        m_appDocument->GetClipboard().SetFontNameSource(
            [this] { return m_panels ? m_panels->TextPanelFace() : std::string(); });
        return m_panels.get();
    });
}

bool COrviaApp::ProcessShellCommand() {
    using EShellCommand = COrviaCommandLineInfo::EShellCommand;
    switch (m_commandLine.GetShellCommand()) {
    case EShellCommand::kFileNew:
        // With no document there is nothing to make new, and that counts as success.
        return !m_document || m_document->NewFile();
    case EShellCommand::kFileOpen:
        return OpenDocumentFile(m_commandLine.GetFileName());
    case EShellCommand::kFilePrint:
    case EShellCommand::kFilePrintTo:
        return false;  // handled by PrintFromCommandLine
    case EShellCommand::kAppUnregister:
        return false;
    }
    return false;
}

bool COrviaApp::IsPrintCommand() const {
    using EShellCommand = COrviaCommandLineInfo::EShellCommand;
    const EShellCommand command = m_commandLine.GetShellCommand();
    return command == EShellCommand::kFilePrint || command == EShellCommand::kFilePrintTo;
}

bool COrviaApp::PrintFromCommandLine() {
    // The view is tested as well as the file, because a supplied document opens without one.
    if (!OpenDocumentFile(m_commandLine.GetFileName()) || !m_view)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    const std::vector<std::string>& printTo = m_commandLine.GetPrintTo();
    // Only the first print-to parameter is used, as the printer name. If there is none, the
    // printer QPrinter chose stays.
    if (m_commandLine.GetShellCommand() == COrviaCommandLineInfo::EShellCommand::kFilePrintTo && !printTo.empty())
        printer.setPrinterName(QString::fromStdString(printTo.front()));
    const bool printed = m_view->PrintPage(printer, false);
    // Called whether or not the page printed, so the view is told of the end in both cases.
    m_view->EndPrinting();
    return printed;
}

int COrviaApp::ExitInstance() {
    // The wizard switch is written back here from m_runStartupWizard. m_user is still null if
    // ReadSettings never ran.
    if (m_user)
        m_user->WriteNumber(kSectionSettings, kValueWizards, m_runStartupWizard);
    return m_exitCode;
}

// ---------------------------------------------------------------------------------------
// Commands

void COrviaApp::MapCommands() {
    using namespace CommandId;
    m_commands.Map(kAppAbout, [this](int) { OnAppAbout(); });
    m_commands.Map(kFileOpen, [this](int) { OnFileOpen(); });
    // Only in the File menu when authoring templates (the Wizard switch).
    m_commands.Map(kCreateWizard, [this](int) {
        if (m_ownDocument)
            RunCreateWizard(*m_ownDocument, MainWindow());
    });
    // The position in the list is the distance from the first id: kFileMruFirst + 2 opens entry 2,
    // the third. With two files in the list that id is disabled, as 2 is not below 2.
    m_commands.MapRange(
        kFileMruFirst, kFileMruLast, [this](int id) { OnOpenRecentFile(size_t(id - kFileMruFirst)); },
        [this](int id, CCmdUI& ui) { ui.Enable(size_t(id - kFileMruFirst) < m_recentFiles.GetSize()); });
    // The page set-up of the printer the view prints on, kept for its next prints.
    m_commands.Map(kFilePrintSetup, [this](int) {
        if (m_view) {
            // The dialog works on the view's own printer, not on a copy.
            QPageSetupDialog dialog(&m_view->GetPrinter(), MainWindow());
            dialog.exec();
        }
    });
    m_commands.Map(kHelpContents, [this](int) { OnHelp(); });
    m_commands.Map(kHelp, [this](int) { OnHelp(); });
    m_commands.Map(kWalkthrough, [this](int) { OpenHelpPage(AppFolders::kWalkthroughPage); });
    m_commands.Map(
        kStartupWizard, [this](int) { SetRunStartupWizard(!GetRunStartupWizard()); },
        [this](int, CCmdUI& ui) { ui.SetCheck(GetRunStartupWizard()); });
}

void COrviaApp::OnAppAbout() {
    CloseSplashWindow();
    m_prompts->ShowAbout(MainWindow());
}

void COrviaApp::OnFileOpen() {
    // Changes the current folder of the whole process, which is then read back as the dialog's
    // starting folder.
    ChangeToSaveOpenFolder();
    const QString chosen = m_prompts->ChooseDocument(
        MainWindow(), QDir::currentPath(), [this](const std::string& path) { return ReadDocumentPreview(path); });
    if (chosen.isEmpty())
        return;
    // Asked only after a file is chosen, so cancelling the dialog never raises the question about
    // saving.
    if (m_document && !m_document->SaveModified())
        return;
    if (m_frame)
        m_frame->GetHintLine()->SetMessageText(Text(AppString::kLoading));
    OpenDocumentFile(chosen.toStdString());
    // Runs after a failed open too, so the loading text does not stay on the hint line.
    if (m_frame)
        m_frame->ShowIdleMessage();
}

void COrviaApp::OnOpenRecentFile(size_t index) {
    // Copied out of the list, because opening the file may reorder or change the entries.
    const std::string path = m_recentFiles.Get(index);
    if (path.empty())
        return;
    if (m_document && !m_document->SaveModified())
        return;
    CHintLine* hintLine = m_frame ? m_frame->GetHintLine() : nullptr;
    // Kept so that a failed open can put back the text that was showing; a successful one shows
    // the idle message instead.
    const QString oldHint = hintLine ? hintLine->GetMessageText() : QString();
    if (hintLine)
        hintLine->SetMessageText(Text(AppString::kLoading));
    if (OpenDocumentFile(path)) {
        if (m_frame)
            m_frame->ShowIdleMessage();
        return;
    }
    // The entry goes by its path: a failed open may have changed the list meanwhile.
    const auto& entries = m_recentFiles.GetEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == path) {
            // The search stops at once, since removing an entry shifts the ones after it. If the
            // path has already left the list, nothing is removed.
            m_recentFiles.Remove(i);
            break;
        }
    StoreRecentFiles();
    if (hintLine)
        hintLine->SetMessageText(oldHint);
}

void COrviaApp::OnHelp() {
    OpenHelpPage(AppFolders::kHelpIndexPage);
}

bool COrviaApp::OpenHelpPage(const std::string& page) {
    const std::string path = AppFolders::FindHelpPage(m_appFolder, m_installedDataFolder, page);
    if (path.empty()) {
        // The search found no page, so the message names the place below the application folder
        // where one would be.
        ShowFileError(AppString::kHelpMissing, AppFolders::HelpPagePath(m_appFolder, page));
        return false;
    }
    if (!m_prompts->OpenUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) {
        // Without a browser the pages can still be read: the message names their folder.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        m_prompts->ShowStop(MainWindow(), Text(FrameString::kAppTitle),
                            MessageText(StringTable::Format(AppString::kHelpNotShown, {path, folder})));
        return false;
    }
    return true;
}

std::string COrviaApp::GetHelpIndexPath() const {
    return AppFolders::FindHelpPage(m_appFolder, m_installedDataFolder, AppFolders::kHelpIndexPage);
}

// ---------------------------------------------------------------------------------------
// Documents

bool COrviaApp::OpenDocumentFile(const std::string& path) {
    if (!m_document)
        return false;
    // Nothing is asked about unsaved changes at this point: the dialog, recent-list and drop paths
    // call SaveModified before they come here, while the command-line paths do not.
    if (!m_document->OpenFile(path))
        return false;
    // With an error code, exists returns false on trouble instead of throwing. The folder is
    // remembered only for a path that is really on the disk.
    std::error_code error;
    if (std::filesystem::exists(path, error))
        RememberSaveOpenFolder(path);
    return true;
}

bool COrviaApp::OpenDroppedFile(const std::string& path) {
    // Refusing to give up unsaved changes cancels the drop and leaves the open document as it was.
    if (m_document && !m_document->SaveModified())
        return false;
    return OpenDocumentFile(path);
}

void COrviaApp::AddToRecentFileList(const std::string& path) {
    m_recentFiles.Add(path);
    StoreRecentFiles();
    // The desktop's list as well; one that cannot be changed is not the user's concern here.
    CDesktopRecentFiles().Add(path);
}

// Saves the list and refreshes the File menu together, so call it after each change to
// m_recentFiles. Either half is skipped while its object is missing.
void COrviaApp::StoreRecentFiles() {
    if (m_user)
        m_recentFiles.Save(*m_user);
    if (m_frame)
        m_frame->SetRecentFiles(m_recentFiles.GetEntries());
}

// Both paths are normalised, so another spelling of the open file's path still finds it. An empty
// path is kept out of the comparison, as it could match a document that has no path yet.
std::unique_ptr<C3DBitmap> COrviaApp::ReadDocumentPreview(const std::string& path) const {
    // The open document's picture is the current one, whatever the file still holds.
    if (m_document && !path.empty() &&
        CRecentFiles::NormalisePath(path) == CRecentFiles::NormalisePath(m_document->GetPathName()))
        return m_document->ClonePreview();
    return DocumentPreview::ReadDocumentPreview(path);
}

// ---------------------------------------------------------------------------------------
// Shared services

QWidget* COrviaApp::MainWindow() const {
    return m_frame.get();
}

void COrviaApp::RunStartupWizard() {
    CloseSplashWindow();
    // The host lives on the stack and so only for the length of the RunStartupWizard call. Its
    // file chooser uses the owner it is handed, so the dialog can sit above the wizard's window
    // instead of the main one.
    CAppWizardHost host(*this, *m_appDocument, [this](QWidget* owner) {
        ChangeToSaveOpenFolder();
        return m_prompts
            ->ChooseDocument(owner, QDir::currentPath(),
                             [this](const std::string& path) { return ReadDocumentPreview(path); })
            .toStdString();
    });
    m_prompts->RunStartupWizard(MainWindow(), host);
}

// Uses the error caption, where the other stop messages here carry the application title.
void COrviaApp::ShowError(int stringId) {
    m_prompts->ShowStop(MainWindow(), Text(AppString::kErrorCaption), MessageText(StringTable::Load(stringId)));
}

void COrviaApp::ShowStopMessage(const std::string& text) {
    m_prompts->ShowStop(MainWindow(), Text(FrameString::kAppTitle), MessageText(text));
}

void COrviaApp::ShowFileError(int stringId, const std::string& path) {
    m_prompts->ShowStop(MainWindow(), Text(FrameString::kAppTitle),
                        MessageText(StringTable::Format(stringId, {path})));
}

bool COrviaApp::AskForDisc(const std::string& discLabel) {
    // An empty label chooses the wording without a name, so the message never shows a blank where
    // the label belongs.
    const std::string text = discLabel.empty() ? std::string(StringTable::Load(AppString::kInsertUnlabelledDisc))
                                               : StringTable::Format(AppString::kInsertDisc, {discLabel});
    return m_prompts->AskStopOkCancel(MainWindow(), Text(FrameString::kAppTitle), MessageText(text));
}

int COrviaApp::LocateFile(std::string& path, ELocateEntry entry, const std::string& subFolder, int messageId,
                          const std::string& discLabel) {
    return FileLocator::LocateFile(path, entry, subFolder, messageId, discLabel, *this);
}

// The text starts empty and comes back that way when there is no settings key.
std::string COrviaApp::GetFolderSetting(const std::string& name) const {
    std::string folder;
    if (m_user)
        m_user->ReadString(kSectionDirectories, name, folder);
    return folder;
}

void COrviaApp::SetFolderSetting(const std::string& name, const std::string& folder) {
    if (m_user)
        m_user->WriteString(kSectionDirectories, name, AppFolders::FolderSettingValue(folder));
}

void COrviaApp::ChangeToSaveOpenFolder() {
    // An empty setting leaves the current folder alone.
    const std::string folder = GetFolderSetting(kValueSaveOpenDir);
    if (!folder.empty())
        QDir::setCurrent(QString::fromStdString(folder));
}

void COrviaApp::RememberSaveOpenFolder(const std::string& documentPath) {
    SetFolderSetting(kValueSaveOpenDir, CFilePath(documentPath).GetFolder());
}

// ---------------------------------------------------------------------------------------
// The start-up picture

CSplashWindow* COrviaApp::GetSplashWindow() const {
    // A picture that is already closing counts as gone, so callers get null for it.
    return m_splash && !m_splash->IsClosing() ? m_splash.data() : nullptr;
}

// May be called when no picture was shown or it has already gone, as the destructor, About and the
// wizard all do so without checking.
void COrviaApp::CloseSplashWindow() {
    if (m_splash)
        m_splash->Close();
}
