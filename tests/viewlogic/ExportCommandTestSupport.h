#pragma once
// Stand-ins for the Export command's windows and renderer: the windows answer as a test
// sets them, and both record what reaches them in one list of events.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewlogic/CExportCommand.h"

struct CExportCall {
    CPictureRequest request;
    std::string path;
};

// Answers the command's questions as a test sets them and records the order of events.
class CScriptedUi : public IExportCommandUi {
public:
    bool AskTarget(const CFileRequest& request, CFileChoice& choice) override {
        events.push_back("file");
        fileRequest = request;
        shownFormat = choice.format;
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
    CFileChoice fileChoice{"/pictures/ship", EPictureFormat::kGif};
    bool acceptOptions = true;
    std::function<void(CExportOptions&)> changeOptions;

    std::vector<std::string> events;
    CFileRequest fileRequest;
    std::optional<EPictureFormat> shownFormat;
    std::unique_ptr<CExportOptions> opened;  // the options as the dialog received them
    int messageId = 0;
    bool messageWarns = false;
    std::string messageDetail;
};

class CRecordingTarget : public IExportPictureTarget {
public:
    explicit CRecordingTarget(std::vector<std::string>& events) : m_events(events) {}
    EExportResult ExportPicture(const CPictureRequest& request, const std::string& path) override {
        m_events.push_back("export");
        calls.push_back({request, path});
        return status;
    }
    std::string GetFailureReason() const override { return failureReason; }

    EExportResult status = EExportResult::kSaved;
    std::string failureReason;
    std::vector<CExportCall> calls;

private:
    std::vector<std::string>& m_events;
};
