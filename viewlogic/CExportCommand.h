#pragma once
// The File menu's Export command, step by step and without a window: ask for the file (type,
// folder, name), ask for the options, remember the choices, render the scene at final
// quality into the file, report how it went. The windows it shows and the renderer it uses
// come in through two small interfaces, so the order of the steps is tested headless and the
// Qt side (CExportCommandDialogs) only shows what it is asked to.
//
// The settings the command keeps: "Directories"/"ExportDir" (the folder of the last export)
// and "Import/Export"/"LastExportFormat" (its file type, 1 to 8) here, the colour depth and
// the aspect option through CExportOptions. They are written once the options are accepted,
// before the render, so they hold even when the render fails. The stored numbers become the
// program's enums where they are read and go back to numbers only where they are written;
// the options' picture request goes to the scene as it is.

#include <string>

#include "scene/CPictureExport.h"
#include "viewlogic/CExportOptions.h"

class CSettingsKey;

// The windows of the command.
class IExportCommandUi {
public:
    struct CFileRequest {
        std::string filter;                            // "description|pattern|..." (ExportFileTypes::FilterString)
        EPictureFormat format = EPictureFormat::kBmp;  // the type shown first
        int titleId = 0;                               // string id of the dialog's title
        std::string folder;                            // where the dialog starts; empty for the current folder
        std::string fileName;                          // proposed name, without extension; may be empty
    };
    struct CFileChoice {
        std::string path;
        EPictureFormat format = EPictureFormat::kBmp;  // the type chosen
    };

    virtual ~IExportCommandUi() = default;
    // The save dialog (overwrite prompt on); false when cancelled.
    virtual bool AskTarget(const CFileRequest& request, CFileChoice& choice) = 0;
    // The options dialog on `options`, already opened (CExportOptions::Open); false when
    // cancelled.
    virtual bool AskOptions(CExportOptions& options) = 0;
    // The wait cursor around the render.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // A message box owned by the view, captioned with string 4001; `warning` shows the
    // exclamation icon. `detail`, when not empty, is shown below the text (why an export
    // failed, such as "No space left on device").
    virtual void ShowMessage(int textId, bool warning, const std::string& detail) = 0;
};

// The scene's export: ExportPicture, which switches every object to final quality
// (PrepareFinal) around the render.
class IExportPictureTarget {
public:
    virtual ~IExportPictureTarget() = default;
    // Saved: a written file.
    virtual EExportResult ExportPicture(const CPictureRequest& request, const std::string& path) = 0;
    // Why the last ExportPicture failed; may be empty.
    virtual std::string GetFailureReason() const = 0;
};

// What the command needs to know of the scene and its window.
struct CExportScene {
    float aspectRatio = 1.0f;  // the scene's width / height
    bool backdropPresent = false;
    int windowWidth = 0;  // the scene window's client size, the picture's initial size
    int windowHeight = 0;
    std::string documentPath;  // empty for an untitled document
};

class CExportCommand {
public:
    enum class EResult { kCancelled, kExported, kFailed };

    // `settings` is the per-user scope.
    CExportCommand(CSettingsKey& settings, IExportCommandUi& ui, IExportPictureTarget& target);

    EResult Run(const CExportScene& scene);

    // Of the last run that got as far as rendering.
    EExportResult GetStatus() const { return m_status; }
    const std::string& GetPath() const { return m_path; }

private:
    bool AskTarget(const CExportScene& scene, IExportCommandUi::CFileChoice& choice);
    void RememberChoices(const IExportCommandUi::CFileChoice& choice, const CExportOptions& options);

    CSettingsKey& m_settings;
    IExportCommandUi& m_ui;
    IExportPictureTarget& m_target;
    EExportResult m_status = EExportResult::kStopped;
    std::string m_path;
};
