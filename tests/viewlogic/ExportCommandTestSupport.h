#pragma once
// Stand-ins for the Export command's windows and renderer: the windows answer as a test
// sets them, and both record what reaches them in one list of events.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewlogic/CExportCommand.h"

struct CExportCall {
    int code, width, height;
    std::string path;
    int bits;
    bool keepAspect, greyscale;
};

// Answers the command's questions as a test sets them and records the order of events.
class CScriptedUi : public IExportCommandUi {
public:
    bool AskTarget(const CFileRequest& request, CFileChoice& choice) override {
        events.push_back("file");
        fileRequest = request;
        shownIndex = choice.filterIndex;
        if (!chooseFile)
            return false;
        choice = fileChoice;
        return true;
    }
    bool AskOptions(CExportOptions& options) override {
        events.push_back("options");
        opened = std::make_unique<CExportOptions>(options);
        if (changeOptions)
            changeOptions(options);
        return acceptOptions;
    }
    void BeginWait() override { events.push_back("wait"); }
    void EndWait() override { events.push_back("end wait"); }
    void ShowMessage(int textId, bool warning, const std::string& detail) override {
        events.push_back("message");
        messageId = textId;
        messageWarns = warning;
        messageDetail = detail;
    }

    bool chooseFile = true;
    CFileChoice fileChoice{"/pictures/ship", 2};
    bool acceptOptions = true;
    std::function<void(CExportOptions&)> changeOptions;

    std::vector<std::string> events;
    CFileRequest fileRequest;
    int shownIndex = 0;
    std::unique_ptr<CExportOptions> opened;  // the options as the dialog received them
    int messageId = 0;
    bool messageWarns = false;
    std::string messageDetail;
};

class CRecordingTarget : public IExportPictureTarget {
public:
    explicit CRecordingTarget(std::vector<std::string>& events) : m_events(events) {}
    void SetExportTransparency(bool transparent, bool antiAlias) override {
        m_events.push_back("transparency " + std::to_string(transparent) + std::to_string(antiAlias));
    }
    void SetWebSafePalette(bool webSafe) override { m_events.push_back("web-safe " + std::to_string(webSafe)); }
    int ExportPicture(int code, int width, int height, const std::string& path, int bits, bool keepAspect,
                      bool greyscale) override {
        m_events.push_back("export");
        calls.push_back({code, width, height, path, bits, keepAspect, greyscale});
        return status;
    }
    std::string GetFailureReason() const override { return failureReason; }

    int status = 1;
    std::string failureReason;
    std::vector<CExportCall> calls;

private:
    std::vector<std::string>& m_events;
};
