#pragma once
// What Copy, Cut and Paste exchange with other programs, without the clipboard itself: the
// formats and their contents, and the rules that choose between them. The window side
// (app/CClipboardCommands) only moves these bytes to and from the desktop's clipboard.
//
// Copy offers, in this order: the selected object in the program's private format (an
// archive stream holding that one object as a tagged object), plain text when it is a 3D
// text, and a picture as PNG and as a BMP file. Paste takes the private format first, then
// plain text, then a picture another program put there (it becomes the backdrop).
//
// Everything read here comes from another program and is bounded by the bytes really
// there; damage is the archive's format error.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class C3DBase;
class C3DScene;
class C3DSceneObject;
class C3DText;

// The formats of one Copy. Empty members are not offered.
struct CClipboardData {
    std::vector<uint8_t> object;      // the private format
    std::optional<std::string> text;  // UTF-8, lines broken by "\n"
    std::vector<uint8_t> png;
    std::vector<uint8_t> bmp;  // a BMP file: file header, then the packed DIB
    int pictureWidth = 0;
    int pictureHeight = 0;
};

namespace ClipboardFormats {

// The private format's registered name, and the MIME type named after it.
inline constexpr const char* kPrivateFormatName = "MFC HierSvr Sample";
inline constexpr const char* kPrivateMimeType = "application/x-mfc-hiersvr-sample";
inline constexpr const char* kTextMimeType = "text/plain";
inline constexpr const char* kPngMimeType = "image/png";
inline constexpr const char* kBmpMimeType = "image/bmp";
// Picture types Paste takes from other programs, best first.
inline constexpr const char* kPastePictureMimeTypes[] = {
    "image/png", "image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/jpeg", "image/gif", "image/tiff",
};

// A pasted text keeps at most this many characters of its first line.
constexpr size_t kMaxPasteCharacters = 30;

// The selected object Copy and Cut take: an object of the scene's own (the spotlight
// handle's cones are not); null when there is none.
C3DSceneObject* CopyableSelection(const C3DScene& scene);
// Copy: the scene is not in spotlight mode. Cut: the same, and an object is selected.
bool CanCopy(const C3DScene& scene);
bool CanCut(const C3DScene& scene);

// The private format: one tagged object.
std::vector<uint8_t> WriteObject(const C3DBase& object);
// Reads the private format: one tagged object of a class the scene holds as an object (a
// text, a solid or a model; what follows the object is ignored). Throws CArchiveException
// for anything else.
std::unique_ptr<C3DSceneObject> ReadObject(const uint8_t* data, size_t size);

// The text of a 3D text for other programs: its characters, its line breaks as "\n".
std::string TextOf(const C3DText& text);
// The line Paste takes from a text: up to the first line break (a carriage return, a line
// feed or both) or zero byte, cut to kMaxPasteCharacters characters (never inside a UTF-8
// sequence). Empty when there is nothing to paste.
std::string PasteLine(const std::string& text);

enum class EPasteKind { kNothing, kObject, kText, kPicture };
// What Paste takes from what the clipboard holds: the private format before text, text
// before a picture.
EPasteKind ChoosePaste(bool hasObject, bool hasText, bool hasPicture);

// A picture file for the bytes of a picture format; a bare packed DIB (as Windows programs
// put it there) gets its BMP file header. Empty when a DIB's header does not hold together.
std::vector<uint8_t> PictureFileBytes(const std::vector<uint8_t>& bytes);

}  // namespace ClipboardFormats
