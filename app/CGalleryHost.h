#pragma once
// The application's side of applying gallery items: the program's file search (the disc
// prompt for library items) and its messages, and the Library panel opened on the gallery
// root of the settings with the media folders the settings name.

#include "gallery/GalleryApply.h"

class CLibraryTabWindow;
class COrviaApp;
class COrviaView;

class CGalleryHost : public IGalleryHost {
public:
    explicit CGalleryHost(COrviaApp& app) : m_app(app) {}

    bool LocateFile(std::string& path, bool libraryItem, const std::string& mediaFolder, int messageId) override;
    void ShowFileError(int messageId, const std::string& path) override;

    // Opens the panel on the gallery and lets it drop into the view's scene window.
    void Connect(CLibraryTabWindow& library, COrviaView& view);

private:
    COrviaApp& m_app;
};
