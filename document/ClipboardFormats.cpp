/*
 * Turns scene objects and texts into bytes for other programs, and turns the bytes they supply
 * back into objects, lines and picture files. Objects pass through an archive both ways, and a
 * loaded one is handed on only after its type code is checked. Text leaves with newline breaks and
 * comes in as one short line. A bare DIB gains a file header whose pixel offset is worked out from
 * the DIB's own header. Nothing is kept between calls.
 */
#include "document/ClipboardFormats.h"

#include <cstring>

#include "archive/CArchive.h"
#include "base/CTextEncoding.h"
#include "scene/C3DBase.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DText.h"

namespace ClipboardFormats {

namespace {

constexpr size_t kBmpFileHeaderBytes = 14;
constexpr uint32_t kBiBitFields = 3;
constexpr size_t kBitFieldMaskBytes = 12;

// The type codes of what a scene holds as its objects: the models, texts and solids.
bool IsSceneObjectType(int type) {
    // The range test needs the solids' codes to stay contiguous; a code added between the two ends
    // is accepted without a change here.
    return type == kTypeVRML || type == kTypeText || (type >= kTypePyramid && type <= kTypeHemisphere);
}

uint32_t LittleEndian32(const uint8_t* p) {
    // Each byte is widened before its shift, because a promoted int would overflow at bit 31 when
    // the top byte is 0x80 or more.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t LittleEndian16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

void PutLittleEndian32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

// Where a packed DIB's pixels start: after its header, the bit-field masks a 40-byte header
// has when it says so, and the colour table. Zero when the header does not hold together.
size_t DibPixelOffset(const std::vector<uint8_t>& dib) {
    // Covers the fixed fields read below, the last of which ends at byte 36.
    if (dib.size() < 40)
        return 0;
    const uint32_t headerBytes = LittleEndian32(dib.data());
    if (headerBytes != 40 && headerBytes != 52 && headerBytes != 56 && headerBytes != 108 && headerBytes != 124)
        return 0;
    const uint16_t bits = LittleEndian16(dib.data() + 14);
    const uint32_t compression = LittleEndian32(dib.data() + 16);
    const uint32_t coloursUsed = LittleEndian32(dib.data() + 32);
    if (bits == 0 || bits > 32)
        return 0;
    uint64_t colours = coloursUsed;
    // A zero count means a full table at these depths: 8 bits give 256 entries of 4 bytes, so
    // pixels after a 40-byte header start at 1064.
    if (colours == 0 && bits <= 8)
        colours = uint64_t(1) << bits;
    if (colours > 256)
        return 0;
    uint64_t offset = headerBytes + colours * 4;
    if (headerBytes == 40 && compression == kBiBitFields)
        offset += kBitFieldMaskBytes;
    // An offset equal to the size would leave no pixel bytes, so it fails too.
    return offset < dib.size() ? size_t(offset) : 0;
}

}  // namespace

C3DSceneObject* CopyableSelection(const C3DScene& scene) {
    C3DSceneObject* object = scene.GetSelectedObject();
    return object && scene.ContainsObject(object) ? object : nullptr;
}

bool CanCopy(const C3DScene& scene) {
    return !scene.IsSpotlightMode();
}

bool CanCut(const C3DScene& scene) {
    return CanCopy(scene) && CopyableSelection(scene) != nullptr;
}

std::vector<uint8_t> WriteObject(const C3DBase& object) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    ar.WriteObject(&object);
    return bytes;
}

std::unique_ptr<C3DSceneObject> ReadObject(const uint8_t* data, size_t size) {
    CArchive ar(CArchive::kLoad, data, size);
    std::unique_ptr<C3DSceneObject> object = ar.ReadOwnedObject<C3DSceneObject>();
    // Throwing here also destroys the rejected object, which the unique_ptr still owns.
    if (!IsSceneObjectType(object->GetType()))
        CArchive::ThrowFormatError(std::string("a \"") + object->GetRuntimeClass()->name +
                                   "\" is not an object a scene holds");
    return object;
}

std::string TextOf(const C3DText& text) {
    // The text breaks its lines at carriage returns and ignores line feeds.
    std::string out;
    for (char c : DisplayUtf8(text.GetText())) {
        // "a\r\nb" becomes "a\nb", while a lone line feed vanishes, so "a\nb" becomes "ab".
        if (c == '\r')
            out += '\n';
        else if (c != '\n')
            out += c;
    }
    return out;
}

std::string PasteLine(const std::string& text) {
    // The explicit length 3 keeps the zero byte in the search set. Without a match, end is npos
    // and substr takes the whole text.
    const size_t end = text.find_first_of(std::string("\r\n\0", 3));
    const std::string line = DisplayUtf8(text.substr(0, end));
    size_t characters = 0;
    size_t at = 0;
    // Counts characters, not bytes: thirty two-byte letters keep 60 bytes.
    while (at < line.size() && characters < kMaxPasteCharacters) {
        ++at;
        // Continuation bytes belong to the character before them.
        while (at < line.size() && (uint8_t(line[at]) & 0xC0) == 0x80)
            ++at;
        ++characters;
    }
    return line.substr(0, at);
}

EPasteKind ChoosePaste(bool hasObject, bool hasText, bool hasPicture) {
    if (hasObject)
        return EPasteKind::kObject;
    if (hasText)
        return EPasteKind::kText;
    if (hasPicture)
        return EPasteKind::kPicture;
    return EPasteKind::kNothing;
}

std::vector<uint8_t> PictureFileBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return bytes;
    // A DIB starts with its header size, at most 124 among those accepted, while a PNG signature
    // read this way is far above 256.
    if (bytes.size() < 4 || LittleEndian32(bytes.data()) >= 256)
        return bytes;  // not a DIB header: the picture reader tells what it is
    const size_t pixels = DibPixelOffset(bytes);
    // The size field has 32 bits, so the DIB plus 14 bytes must fit in it.
    if (pixels == 0 || bytes.size() > UINT32_MAX - kBmpFileHeaderBytes)
        return {};
    std::vector<uint8_t> file(kBmpFileHeaderBytes + bytes.size());
    file[0] = 'B';
    file[1] = 'M';
    PutLittleEndian32(file.data() + 2, uint32_t(file.size()));
    // Counted from the start of the file: a 40-byte header without colours or masks gives 54.
    PutLittleEndian32(file.data() + 10, uint32_t(kBmpFileHeaderBytes + pixels));
    std::memcpy(file.data() + kBmpFileHeaderBytes, bytes.data(), bytes.size());
    return file;
}

}  // namespace ClipboardFormats
