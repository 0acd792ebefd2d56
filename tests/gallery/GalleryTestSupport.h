#pragma once
// A gallery root with the five category folders in a temporary folder, item files written
// into it, and a host that answers the file searches of applying items.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gallery/CGalleryEntry.h"
#include "gallery/GalleryApply.h"
#include "gallery/GalleryKinds.h"
#include "tests/support/CTempDir.h"

namespace GalleryTestSupport {

// The five standard folders under a fresh root.
inline std::string MakeRoot(const CTempDir& dir) {
    const std::string root = dir.File("Gallery");
    std::filesystem::create_directories(root);
    for (int kind = 0; kind < GalleryKinds::kCategoryCount; ++kind)
        std::filesystem::create_directories(root + "/" + GalleryKinds::FolderName(EGalleryKind(kind)));
    return root;
}

inline CGalleryEntry MakeEntry(int32_t type, const std::string& dataFile = "") {
    CGalleryEntry entry;
    entry.entryType = type;
    entry.dataFile = dataFile;
    entry.MakeThumbnail(std::string());
    return entry;
}

// Finds a file when it exists, under the media folder for library items; records what was
// asked and what was reported.
class CFakeHost : public IGalleryHost {
public:
    bool LocateFile(std::string& path, bool libraryItem, const std::string& mediaFolder, int messageId) override {
        if (libraryItem)
            path = mediaFolder + "/" + path;
        located.push_back(path);
        if (std::filesystem::exists(path))
            return true;
        errors.push_back(messageId);
        return false;
    }
    void ShowFileError(int messageId, const std::string&) override { errors.push_back(messageId); }
    void TextureChanged() override { ++textureChanges; }

    std::vector<std::string> located;
    std::vector<int> errors;
    int textureChanges = 0;
};

}  // namespace GalleryTestSupport
