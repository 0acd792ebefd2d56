#pragma once
// The File menu's Export Animation command, step by step and without a window: ask for the
// options, ask for the file, render the frames with one progress step each (the user may
// cancel between frames), report how it went. The windows come in through
// IAnimationExportUi and the export itself as a function (SceneAnimation::Export in the
// program), so the order of the steps is tested headless and the Qt side
// (CAnimationExportCommandDialogs) only shows what it is asked to.
//
// A cancelled export leaves nothing behind: the GIF, WebP and MP4 writers write the file
// once, whole, after the last frame, and a stopped PNG set removes the frames it wrote.

#include <functional>
#include <string>

#include "viewlogic/CAnimationExportOptions.h"

class IAnimationExportUi {
public:
    virtual ~IAnimationExportUi() = default;
    // The Export Animation dialog on `options`; false when cancelled.
    virtual bool AskOptions(CAnimationExportOptions& options) = 0;
    // The save dialog for the chosen type (overwrite prompt on); false when cancelled.
    virtual bool AskPath(const CAnimationExportOptions& options, std::string& path) = 0;
    // Shown before the first frame renders and until the file is written.
    virtual void BeginProgress(int frames) = 0;
    // After each frame; false when the user asked to stop.
    virtual bool ShowProgress(int done, int frames) = 0;
    virtual void EndProgress() = 0;
    // A message box captioned with string 4001; `detail` below the text when not empty.
    virtual void ShowMessage(int textId, bool warning, const std::string& detail) = 0;
};

class CAnimationExportCommand {
public:
    enum class EResult { kCancelled, kExported, kFailed };
    // SceneAnimation::Export's shape: kSaved, kStopped or kFailed with the reason.
    using Exporter = std::function<EExportResult(const CAnimationRequest& request, const std::string& path,
                                                 const SceneAnimation::FrameProgress& progress, std::string& why)>;

    CAnimationExportCommand(IAnimationExportUi& ui, Exporter exporter) : m_ui(ui), m_exporter(std::move(exporter)) {}

    // `aspect` is the scene's width over its height, for the default size.
    EResult Run(bool hasSelection, float aspect);

private:
    IAnimationExportUi& m_ui;
    Exporter m_exporter;
};
