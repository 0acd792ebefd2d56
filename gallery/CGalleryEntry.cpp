/*
 * Reads and writes one gallery item as a flat binary record and keeps its thumbnail. Load fetches
 * the file and hands its bytes to ReadFrom; Save passes the bytes of ToBytes to the file writer.
 * The record has no field tags, so ReadFrom and ToBytes must handle the same fields in the same
 * order. The thumbnail is held as encoded picture bytes and decoded when GetThumbnail first needs
 * it; code that replaces the bytes clears m_thumbnailLoaded. GalleryNames checks item names and
 * builds their file paths.
 */
#include "gallery/CGalleryEntry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "archive/CArchive.h"
#include "base/CFilePath.h"
#include "base/CSafeFileWriter.h"
#include "base/CTextEncoding.h"
#include "gallery/GalleryKinds.h"
#include "picture/PictureOps.h"
#include "picture/PictureWriter.h"

namespace {

// Strings are stored as 8-bit text (Windows-1252, or UTF-8 after its mark) with an int32
// length; a length the remaining bytes cannot hold is damage.
std::string ReadItemString(CArchive& ar) {
    const int32_t length = ar.ReadInt32();
    if (length < 0)
        CArchive::ThrowFormatError("negative string length in a library item");
    // Checked before the string is sized, so a damaged length near 2^31 does not cause a huge
    // allocation first.
    ar.RequireRemaining(size_t(length));
    std::string stored(size_t(length), '\0');
    ar.ReadBytes(stored.data(), stored.size());
    return DecodeStoredText(stored);
}

// The length written counts encoded bytes, not those of s: an "ü" takes two bytes in UTF-8 but one
// in Windows-1252.
void WriteItemString(CArchive& ar, const std::string& s) {
    const std::string stored = EncodeStoredText(s);
    ar.WriteInt32(int32_t(stored.size()));
    ar.WriteBytes(stored.data(), stored.size());
}

// One statement per component fixes the read order; as arguments of a single call the reads could
// run in any order.
C3DVec ReadVec(CArchive& ar) {
    C3DVec v;
    v.x = ar.ReadFloat();
    v.y = ar.ReadFloat();
    v.z = ar.ReadFloat();
    return v;
}

C3DColour ReadColour(CArchive& ar) {
    C3DColour c;
    c.r = ar.ReadFloat();
    c.g = ar.ReadFloat();
    c.b = ar.ReadFloat();
    return c;
}

void WriteTriple(CArchive& ar, float a, float b, float c) {
    ar.WriteFloat(a);
    ar.WriteFloat(b);
    ar.WriteFloat(c);
}

// Returns false when the path cannot be opened or is not a regular file, but throws when the file
// exceeds the size limit, before any buffer is allocated.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    if (size_t(info.st_size) > CGalleryEntry::kMaxItemFileBytes)
        CArchive::ThrowFormatError("the library item is too large");
    out.resize(size_t(info.st_size));
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()));
    // If the file shrank after stat, this drops the zero bytes that were never filled.
    out.resize(size_t(in.gcount()));
    return true;
}

}  // namespace

CGalleryEntry::CGalleryEntry(int thumbnailWidth, int thumbnailHeight)
    : m_thumbnailWidth(thumbnailWidth), m_thumbnailHeight(thumbnailHeight) {}

// False means there was no file to read; a damaged one throws from ReadFrom, and then itemPath and
// name keep their old values.
bool CGalleryEntry::Load(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    ReadFrom(bytes.data(), bytes.size());
    itemPath = path;
    name = CFilePath(path).GetFileTitle();
    if (name.empty())
        name = CFilePath(path).GetFileName();
    return true;
}

void CGalleryEntry::ReadFrom(const uint8_t* data, size_t size) {
    CArchive ar(CArchive::kLoad, data, size);
    entryType = ar.ReadInt32();
    if (entryType < 0 || entryType > GalleryEntryType::kLast)
        CArchive::ThrowFormatError("unknown library item type");
    // Any non-zero value becomes 1, so a stored 7 is written back as 1.
    libraryItem = ar.ReadInt32() != 0 ? 1 : 0;
    floodlightLevel = ar.ReadInt32();
    dataFile = ReadItemString(ar);
    pictureSource = ReadItemString(ar);
    for (C3DVec& v : spotLocations)
        v = ReadVec(ar);
    for (C3DColour& c : spotColours)
        c = ReadColour(ar);
    spareColour = ReadColour(ar);
    material.Serialize(ar);
    const int32_t thumbnailBytes = ar.ReadInt32();
    // Cast to size_t, a negative count would turn into an enormous one.
    if (thumbnailBytes < 0)
        CArchive::ThrowFormatError("negative thumbnail size in a library item");
    m_thumbnailBytes = ar.ReadByteVector(size_t(thumbnailBytes));
    // Without this, GetThumbnail would go on returning the picture decoded from the previous
    // bytes.
    m_thumbnailLoaded = false;
    reserved3 = ar.ReadInt32();
    const int32_t frequency = ar.ReadInt32();
    // A stored 0 is read as 1; other values, negative ones included, are kept.
    textureFrequency = frequency == 0 ? 1 : frequency;
    reserved1 = ReadItemString(ar);
    reserved2 = ReadItemString(ar);
}

std::vector<uint8_t> CGalleryEntry::ToBytes() const {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    ar.WriteInt32(entryType);
    ar.WriteInt32(libraryItem);
    ar.WriteInt32(floodlightLevel);
    WriteItemString(ar, dataFile);
    WriteItemString(ar, pictureSource);
    for (const C3DVec& v : spotLocations)
        WriteTriple(ar, v.x, v.y, v.z);
    for (const C3DColour& c : spotColours)
        WriteTriple(ar, c.r, c.g, c.b);
    WriteTriple(ar, spareColour.r, spareColour.g, spareColour.b);
    // These raw bytes must match what material.Serialize consumes in ReadFrom, or every later
    // field shifts.
    const auto raw = material.ToRaw();
    ar.WriteBytes(raw.data(), raw.size());
    ar.WriteInt32(int32_t(m_thumbnailBytes.size()));
    ar.WriteBytes(m_thumbnailBytes.data(), m_thumbnailBytes.size());
    ar.WriteInt32(reserved3);
    ar.WriteInt32(textureFrequency);
    WriteItemString(ar, reserved1);
    WriteItemString(ar, reserved2);
    return bytes;
}

bool CGalleryEntry::Save(const std::string& path, std::string* why) const {
    return CSafeFileWriter::WriteFile(path, ToBytes(), why);
}

bool CGalleryEntry::MakeThumbnail(const C3DBitmap& picture) {
    CPicture resized = picture.Picture();
    if (!PictureOps::IsValid(resized))
        return false;
    if (!PictureOps::Resize(resized, m_thumbnailWidth, m_thumbnailHeight))
        return false;
    // Encoding goes into a local buffer, so a failure leaves the previous thumbnail in place.
    std::vector<uint8_t> bmp;
    if (!PictureWriter::Encode(EPictureFormat::kBmp, resized, 24, PictureWriter::kDefaultDpi, bmp))
        return false;
    m_thumbnailBytes = std::move(bmp);
    m_thumbnailLoaded = false;
    return true;
}

bool CGalleryEntry::MakeThumbnail(const std::string& pictureSourcePath) {
    C3DBitmap picture(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    bool made = false;
    if (pictureSourcePath.empty()) {
        MakeDefaultThumbnail(picture, m_thumbnailWidth, m_thumbnailHeight);
        made = MakeThumbnail(picture);
    } else if (picture.LoadFile(pictureSourcePath, 24)) {
        made = MakeThumbnail(picture);
    }
    // With deleteSource set, the file is removed even when no thumbnail could be made from it.
    if (deleteSource && !pictureSourcePath.empty())
        std::remove(pictureSourcePath.c_str());
    return made;
}

void CGalleryEntry::MakeDefaultThumbnail(C3DBitmap& out, int width, int height) {
    out.Create(width, height, 24);
    CPicture& p = out.Picture();
    for (int y = 0; y < height; ++y) {
        uint8_t* row = p.RowFromTop(y);
        for (int x = 0; x < width; ++x) {
            const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            // A two-pixel grey frame surrounds a vertical ramp from about 200 to at most 239: with
            // height 80, row 40 gives 200 + 1600 / 80 = 220.
            const uint8_t level = frame ? 128 : uint8_t(200 + (y * 40) / std::max(1, height));
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = level;
        }
    }
}

void CGalleryEntry::DecodeThumbnail() {
    // Set before decoding, so damaged bytes are tried once and the default picture then stays.
    m_thumbnailLoaded = true;
    if (!m_thumbnailBytes.empty() && m_thumbnail.LoadResource(m_thumbnailBytes.data(), m_thumbnailBytes.size(), 24))
        return;
    MakeDefaultThumbnail(m_thumbnail, m_thumbnailWidth, m_thumbnailHeight);
}

const C3DBitmap& CGalleryEntry::GetThumbnail() {
    if (!m_thumbnailLoaded)
        DecodeThumbnail();
    return m_thumbnail;
}

namespace GalleryNames {

bool IsUsableName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    size_t characters = 0;  // UTF-8: every byte that does not continue a character
    // Continuation bytes have the form 10xxxxxx and are skipped: "Bär" is four bytes but counts as
    // three characters.
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    if (characters > kMaxNameLength)
        return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

// Joins the parts as given; the name should have passed IsUsableName, which rules out separators
// and "..".
std::string ItemFilePath(const std::string& folder, const std::string& itemName) {
    return folder + "/" + itemName + CGalleryEntry::kItemExtension;
}

}  // namespace GalleryNames
