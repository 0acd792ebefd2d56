#pragma once
// The application under test: its settings in files of its own (named through the
// environment, as the program finds them), an installed data folder beside a made-up
// executable, a stand-in document, and dialogs that answer as each test says.

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CHintLine.h"
#include "commands/CommandIds.h"
#include "app/CMainFrame.h"
#include "app/COrviaApp.h"
#include "app/CStartupWizard.h"
#include "app/IAppDocument.h"
#include "app/IAppPrompts.h"
#include "settings/SettingsPaths.h"
#include "picture/C3DBitmap.h"
#include "tests/settings/SettingsTestSupport.h"

class CScriptedPrompts : public IAppPrompts {
public:
    struct CMessage {
        QString caption;
        QString text;
    };

    void ShowStop(QWidget*, const QString& caption, const QString& text) override {
        stops.push_back({caption, text});
    }
    bool AskStopOkCancel(QWidget*, const QString& caption, const QString& text) override {
        questions.push_back({caption, text});
        return okAnswers-- > 0;
    }
    QString ChooseDocument(QWidget*, const QString& folder, const PreviewReader& reader) override {
        dialogFolders.push_back(folder);
        previewReader = reader;
        return chosen;
    }
    void ShowAbout(QWidget*) override { ++aboutBoxes; }
    bool RunStartupWizard(QWidget*, IStartupWizardHost& host) override {
        ++wizards;
        wizardRecentFiles = host.GetRecentFiles();
        return false;
    }
    bool OpenUrl(const QUrl& url) override {
        urls.push_back(url);
        return urlOpens;
    }

    std::vector<CMessage> stops;
    std::vector<CMessage> questions;
    int okAnswers = 0;
    QString chosen;
    std::vector<QString> dialogFolders;
    PreviewReader previewReader;
    int aboutBoxes = 0;
    int wizards = 0;  // Startup Wizard runs (each cancelled)
    std::vector<std::string> wizardRecentFiles;
    std::vector<QUrl> urls;
    bool urlOpens = true;
};

// Opens what it is told to open, joins the recent files as the real document does, and
// notes what the hint line said while it was opening.
class CStandInDocument : public IAppDocument {
public:
    bool SaveModified() override {
        calls.push_back("SaveModified");
        return saveModified;
    }
    bool OpenFile(const std::string& path) override {
        calls.push_back("OpenFile " + path);
        if (COrviaApp* app = COrviaApp::Get(); app && app->GetMainFrame())
            hintWhileOpening = app->GetMainFrame()->GetHintLine()->GetMessageText();
        if (!openSucceeds)
            return false;
        pathName = path;
        COrviaApp::Get()->AddToRecentFileList(path);
        return true;
    }
    bool NewFile() override {
        calls.push_back("NewFile");
        return true;
    }
    std::string GetPathName() const override { return pathName; }
    std::unique_ptr<C3DBitmap> ClonePreview() const override {
        auto picture = std::make_unique<C3DBitmap>(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
        picture->Create(7, 5, 24);
        return picture;
    }

    bool saveModified = true;
    bool openSucceeds = true;
    std::string pathName;
    QString hintWhileOpening;
    std::vector<std::string> calls;
};

// A private settings pair, a private desktop data folder (the desktop's recent files) and an
// installed program: <root>/prefix/bin is the executable's folder, <root>/prefix/share/orvia
// the data folder with its help index.
class CAppSandbox {
public:
    CAppSandbox()
        : m_user(kUserSettingsEnv, m_root / "user.conf"),
          m_machine(kMachineSettingsEnv, m_root / "machine.conf"),
          m_desktopData("XDG_DATA_HOME", m_root / "desktop-data") {
        std::filesystem::create_directories(m_root / "prefix/bin");
        std::filesystem::create_directories(DataFolder() + "/help");
        WriteWholeFile(DataFolder() + "/help/index.html", "<html><title>Help</title></html>");
    }

    std::string DataFolder() const { return m_root / "prefix/share/orvia"; }
    COrviaApp::CFolders Folders() const { return {m_root / "prefix/bin", ""}; }
    std::string UserFile() const { return m_root / "user.conf"; }
    std::string MachineFile() const { return m_root / "machine.conf"; }
    std::string operator/(const std::string& name) const { return m_root / name; }

    // A key reading the file as it is now (a new run would).
    CSettingsKey User() const { return CSettingsKey::OnFile(ESettingsScope::kUser, UserFile()); }
    CSettingsKey Machine() const { return CSettingsKey::OnFile(ESettingsScope::kMachine, MachineFile()); }

private:
    CTempDir m_root;
    CScopedEnv m_user;
    CScopedEnv m_machine;
    CScopedEnv m_desktopData;
};

// An application on the sandbox with scripted dialogs and the stand-in document.
struct CTestApp {
    enum class EDocument { kStandIn, kReal };

    explicit CTestApp(const CAppSandbox& sandbox, std::vector<std::string> parameters = {},
                      EDocument kind = EDocument::kStandIn)
        : prompts(new CScriptedPrompts),
          app(std::move(parameters), std::unique_ptr<IAppPrompts>(prompts), sandbox.Folders()) {
        if (kind == EDocument::kStandIn)
            app.SetDocument(&document);
    }

    // Starts the program with its start-up picture already gone, so that presses reach
    // the windows under test.
    bool Start() {
        const bool started = app.InitInstance();
        app.CloseSplashWindow();
        QCoreApplication::processEvents();
        return started;
    }

    CScriptedPrompts* prompts;  // owned by the application
    CStandInDocument document;
    COrviaApp app;
};
