#pragma once
// What the application needs of the open document for its own commands (File Open, the
// recent files, files dropped on the window, the shell's command at start-up). The real
// document stands behind it; the application's tests put a stand-in there.

#include <memory>
#include <string>

class C3DBitmap;

class IAppDocument {
public:
    virtual ~IAppDocument() = default;

    // The usual question before the document is replaced: save, discard or cancel. False
    // when the user cancelled (or saving failed), and nothing may replace the document.
    virtual bool SaveModified() = 0;
    // Opens the file as the document; false when it failed, after the user was told why.
    // A document that opens joins the recent files (COrviaApp::AddToRecentFileList).
    virtual bool OpenFile(const std::string& path) = 0;
    // A new blank document, as the start-up does.
    virtual bool NewFile() = 0;
    virtual std::string GetPathName() const = 0;
    // A copy of the open document's preview picture; null when it has none.
    virtual std::unique_ptr<C3DBitmap> ClonePreview() const = 0;
};
