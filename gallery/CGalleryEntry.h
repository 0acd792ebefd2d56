#pragma once
// One gallery item and its ".oll" file.
//
// The file is a plain little-endian record written field by field with no framing: entry
// type, library flag, floodlight level, data file, picture source, three spotlight
// locations, three spotlight colours, a spare colour, the material (56 bytes), the
// thumbnail (a byte count, then a whole 24-bit BMP of 100 x 60), a reserved number, the
// texture frequency and two reserved strings. A string is an int32 length and that many
// 8-bit characters.
//
// Item files come from anywhere (a shared folder, another machine), so reading trusts none
// of their counts: every length is checked against the bytes really left, the file itself
// has a size limit, and any damage is the archive's format error. The thumbnail's bytes
// are only located when the file is read and decoded when the item is first drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/C3DBitmap.h"
#include "scene/C3DMaterial.h"
#include "scene/C3DRecords.h"

class CGalleryEntry {
public:
    static constexpr int kThumbnailWidth = 100;  // pixels
    static constexpr int kThumbnailHeight = 60;
    // What previews of new items are rendered at before they shrink to thumbnails.
    static constexpr int kPreviewWidth = 300;
    static constexpr int kPreviewHeight = 180;
    // No item file is anywhere near this: a thumbnail is 18 KB.
    static constexpr size_t kMaxItemFileBytes = 4u << 20;
    static constexpr char kItemExtension[] = ".oll";
    static constexpr char kReserved[] = "reserved";

    explicit CGalleryEntry(int thumbnailWidth = kThumbnailWidth, int thumbnailHeight = kThumbnailHeight);

    // Reads an item file. False when it cannot be opened; damage throws CArchiveException.
    // The name becomes the file's base name and the item path the file's path.
    bool Load(const std::string& itemPath);
    // Reads the fields from an item file's bytes (the thumbnail is kept in memory then);
    // damage throws CArchiveException.
    void ReadFrom(const uint8_t* data, size_t size);
    // Writes the item file through the safe writer; false (and the old file kept) on
    // failure, with the reason in `why`.
    bool Save(const std::string& itemPath, std::string* why = nullptr) const;
    // The file's bytes as Save writes them.
    std::vector<uint8_t> ToBytes() const;

    // Makes the thumbnail from the picture file (empty: the default thumbnail), resized to
    // the thumbnail size without keeping proportions; deletes the source afterwards when
    // the delete-source flag is set. False when the picture cannot be loaded.
    bool MakeThumbnail(const std::string& pictureSource);
    // Takes a rendered or loaded picture as the thumbnail, resized to the thumbnail size.
    bool MakeThumbnail(const C3DBitmap& picture);
    // The thumbnail, decoded on first use; the default thumbnail when it cannot be decoded.
    const C3DBitmap& GetThumbnail();
    bool IsThumbnailLoaded() const { return m_thumbnailLoaded; }

    // The items' plain default picture: a grey card with a frame.
    static void MakeDefaultThumbnail(C3DBitmap& out, int width, int height);

    // --- fields
    C3DVec spotLocations[3];
    C3DColour spotColours[3];
    C3DColour spareColour;
    C3DMaterial material;
    std::string name;
    std::string pictureSource;
    std::string dataFile;
    std::string itemPath;  // in memory only
    int32_t entryType = 0;
    int32_t floodlightLevel = 0;
    int32_t libraryItem = 0;
    int32_t textureFrequency = 1;
    std::string reserved1 = kReserved;
    std::string reserved2 = kReserved;
    int32_t reserved3 = 0;
    bool deleteSource = false;

    int ThumbnailWidth() const { return m_thumbnailWidth; }
    int ThumbnailHeight() const { return m_thumbnailHeight; }
    int32_t ThumbnailByteCount() const { return int32_t(m_thumbnailBytes.size()); }

private:
    void DecodeThumbnail();

    int m_thumbnailWidth;
    int m_thumbnailHeight;
    // The thumbnail's encoded bytes (a BMP), as read or as made.
    std::vector<uint8_t> m_thumbnailBytes;
    C3DBitmap m_thumbnail{C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR};
    bool m_thumbnailLoaded = false;
};

namespace GalleryNames {

// The name dialog's limit: a name of 21 characters cannot be typed.
inline constexpr size_t kMaxNameLength = 20;

// Whether a name can be an item's: 1 to 20 characters, and usable as a file's base name in
// the category folder (no folder separator, not "." or "..", no control character).
bool IsUsableName(const std::string& name);
// The item file of a name in a category folder: folder + "/" + name + ".oll".
std::string ItemFilePath(const std::string& folder, const std::string& name);

}  // namespace GalleryNames
