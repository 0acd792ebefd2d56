#pragma once
// The application: it reads its command line and settings, finds its folders, makes the
// main frame (with the start-up picture), keeps the recent files, and answers the commands
// that belong to no document: About, File Open, the recent files, Help and the Startup
// Wizard option. It also offers the services other parts of the program call through
// COrviaApp::Get(): the error boxes, finding a file that may be on the program's disc, and
// the remembered folders.
//
// Folders: "AppDir" defaults to the installed data folder found beside the executable (or
// the build tree's data folder). The media folders are stored as written ("VRML"); the
// application hands them out resolved below the application folder.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/CCommandMap.h"
#include "app/CFileLocator.h"
#include "app/IAppPrompts.h"
#include "app/COrviaCommandLineInfo.h"
#include "app/CRecentFiles.h"
#include "settings/SettingsDefaults.h"

class C3DBitmap;
class CAppDocument;
class CFramePanels;
class COrviaDoc;
class COrviaView;
class CMainFrame;
class CSettingsKey;
class CSplashWindow;
class IAppDocument;

class COrviaApp : public QObject, private IFileLocatorPrompt {
    Q_OBJECT

public:
    // Where the program's files are when nobody has said otherwise.
    struct CFolders {
        std::string executableFolder;  // the folder of the running program
        std::string buildDataFolder;   // the source tree's data folder; empty for none
    };

    // `parameters` are the command line after the program's name; `prompts` defaults to
    // the real dialogs, `folders` to the running program's.
    explicit COrviaApp(std::vector<std::string> parameters, std::unique_ptr<IAppPrompts> prompts = nullptr);
    COrviaApp(std::vector<std::string> parameters, std::unique_ptr<IAppPrompts> prompts, CFolders folders);
    ~COrviaApp() override;
    COrviaApp(const COrviaApp&) = delete;
    COrviaApp& operator=(const COrviaApp&) = delete;

    // The one application object; null before it is made and after it is gone.
    static COrviaApp* Get();
    static CFolders RunningFolders();
    // Installs the catalogue of the user's language for the running program, found as the
    // application finds it; for what is printed before the application starts (--help).
    static void InstallRunningTranslations();

    // --- start and end
    // Reads the settings, makes the main frame and carries out the command line. False
    // when the program should end at once (see GetExitCode).
    bool InitInstance();
    // Saves the Startup Wizard option; returns the exit code.
    int ExitInstance();
    int GetExitCode() const { return m_exitCode; }

    // The document the application's commands act on (not owned); null for none. Without
    // one InitInstance makes the program's document.
    void SetDocument(IAppDocument* document) { m_document = document; }
    // The program's document and its window side, once InitInstance made them; else null.
    COrviaDoc* GetOrviaDoc() const { return m_ownDocument.get(); }
    CAppDocument* GetAppDocument() const { return m_appDocument.get(); }
    // The scene view in the main window (owned by the frame); null without the document.
    COrviaView* GetView() const { return m_view; }
    IAppDocument* GetDocument() const { return m_document; }
    // Called by InitInstance once the frame exists, to put the document and view in it.
    void SetFrameBuilder(std::function<void(CMainFrame& frame)> builder) { m_frameBuilder = std::move(builder); }

    CMainFrame* GetMainFrame() const { return m_frame.get(); }
    CSettingsKey& GetUserSettings() const { return *m_user; }
    CSettingsKey& GetMachineSettings() const { return *m_machine; }
    const COrviaCommandLineInfo& GetCommandLine() const { return m_commandLine; }

    // --- values other parts ask for
    bool GetRunStartupWizard() const { return m_runStartupWizard != 0; }
    void SetRunStartupWizard(bool on) { m_runStartupWizard = on ? 1 : 0; }
    bool IsLibraryBuilding() const { return m_commandLine.IsLibraryBuilding(); }
    bool IsWizardAuthoring() const { return m_commandLine.IsWizardAuthoring(); }
    bool IsEmbedded() const { return m_commandLine.IsEmbedding(); }
    const std::string& GetAppFolder() const { return m_appFolder; }
    const std::string& GetInstalledDataFolder() const { return m_installedDataFolder; }
    const std::string& GetVrmlFolder() const { return m_vrmlFolder; }
    const std::string& GetTexturesFolder() const { return m_texturesFolder; }
    const std::string& GetBackgroundsFolder() const { return m_backgroundsFolder; }
    const std::string& GetDiscLabel() const { return m_discLabel; }
    // The help index page; empty when it cannot be found.
    std::string GetHelpIndexPath() const;

    // --- documents
    // Opens the file as the document; on success its folder becomes "SaveOpenDir".
    bool OpenDocumentFile(const std::string& path);
    void AddToRecentFileList(const std::string& path);
    const CRecentFiles& GetRecentFiles() const { return m_recentFiles; }
    // The preview picture of a document file, or the open document's own when it is that
    // file; null when there is none. Throws CArchiveException for a damaged file.
    std::unique_ptr<C3DBitmap> ReadDocumentPreview(const std::string& path) const;

    // --- shared services
    void ShowError(int stringId);
    // A message box with the stop icon under the program's name.
    void ShowStopMessage(const std::string& text);
    // The message with the path for its "%1"; also the file locator's report.
    void ShowFileError(int stringId, const std::string& path) override;
    // FileLocator::kFound (0) or kNotFound (1); see CFileLocator.h.
    int LocateFile(std::string& path, ELocateEntry entry, const std::string& subFolder, int messageId,
                   const std::string& discLabel);
    std::string GetFolderSetting(const std::string& name) const;
    void SetFolderSetting(const std::string& name, const std::string& folder);
    // Makes "SaveOpenDir" the current directory when it is set.
    void ChangeToSaveOpenFolder();
    void RememberSaveOpenFolder(const std::string& documentPath);

    // --- commands
    void OnAppAbout();
    void OnFileOpen();
    void OnOpenRecentFile(size_t index);
    void OnHelp();
    // Opens a page of the help ("walkthrough.html"); false when it is missing.
    bool OpenHelpPage(const std::string& page);
    ICommandTarget& GetCommandTarget() { return m_commands; }

    // The start-up picture window while it is shown; null otherwise.
    CSplashWindow* GetSplashWindow() const;
    void CloseSplashWindow();

private:
    void ReadSettings();
    void CreateDocument();
    void CreateMainFrame();
    void CreateView();
    bool ProcessShellCommand();
    bool IsPrintCommand() const;
    // Opens the file given and prints it on the printer named (the default one without a
    // name); true when a page was printed.
    bool PrintFromCommandLine();
    void MapCommands();
    void StoreRecentFiles();
    bool OpenDroppedFile(const std::string& path);
    QWidget* MainWindow() const;
    // The Startup Wizard on the program's document (File New with the option on).
    void RunStartupWizard();

    // IFileLocatorPrompt
    bool AskForDisc(const std::string& discLabel) override;

    COrviaCommandLineInfo m_commandLine;
    std::unique_ptr<IAppPrompts> m_prompts;
    CFolders m_folders;
    std::unique_ptr<CSettingsKey> m_user;
    std::unique_ptr<CSettingsKey> m_machine;
    std::string m_installedDataFolder;
    std::string m_appFolder;
    std::string m_vrmlFolder;
    std::string m_texturesFolder;
    std::string m_backgroundsFolder;
    std::string m_discLabel;
    int32_t m_runStartupWizard = kDefaultRunWizards;
    int32_t m_windowStyle = kDefaultWindowStyle;
    CRecentFiles m_recentFiles;
    CCommandMap m_commands;
    // The document outlives its window side, which outlives the frame.
    std::unique_ptr<COrviaDoc> m_ownDocument;
    std::unique_ptr<CAppDocument> m_appDocument;
    std::unique_ptr<CMainFrame> m_frame;
    COrviaView* m_view = nullptr;
    // The palettes with the panels, made once the frame is shown.
    std::unique_ptr<CFramePanels> m_panels;
    QPointer<CSplashWindow> m_splash;
    std::unique_ptr<QObject> m_dropFilter;
    IAppDocument* m_document = nullptr;
    std::function<void(CMainFrame&)> m_frameBuilder;
    int m_exitCode = 0;
};
