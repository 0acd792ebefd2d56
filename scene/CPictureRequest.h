#pragma once
// One finished picture asked of the export pipeline, and where it goes. Whoever asks (the
// Export command, the command-line tool, the document's preview, the embedded picture, the
// About box, the window's preview) fills in one request and hands it down unchanged: the
// renderer reads its size and passes, the encoder its format, depth, palette, transparency
// and resolution. Nothing is set on the exporter before a call and nothing is left on it
// after one.
//
// The depth is the one asked for; the format's rule (PictureFormats::ForcedDepth) is
// applied by the pipeline, so the dialog and the command line cannot disagree about it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "picture/PictureFormat.h"
#include "picture/PictureWriter.h"

class C3DBitmap;

// The palette colours are reduced to at 16 and 256 colours.
enum class EPalette : int32_t { kOptimized = 0, kWebSafe = 1 };

enum class ETransparency {
    kNone,
    // The backdrop colour is the picture's transparent colour: the fixed palette entry 0
    // of a reduced picture, marked transparent where the format has a transparent palette
    // entry (GIF, PNG). A true-colour picture and a palette TIFF stay opaque.
    kBackdropColour,
    // As kBackdropColour, and where transparency needs an alpha channel it gets one: a
    // true-colour PNG or TIFF (32 bits, the edges' coverage in it) and a reduced TIFF
    // (its palette's colours with an alpha sample).
    kAlpha,
};

struct CPictureRequest {
    static constexpr int kExportPasses = 4;
    static constexpr int kDefaultDpi = PictureWriter::kDefaultDpi;

    EPictureFormat format = EPictureFormat::kBmp;
    int width = 0;  // pixels
    int height = 0;
    EColourDepth depth = EColourDepth::k24Bit;
    // Render at the scene's own proportions at `height` and stretch to width x height;
    // without it the scene is framed for width x height.
    bool keepAspect = true;
    int dpi = kDefaultDpi;  // recorded by the formats that carry a resolution
    ETransparency transparency = ETransparency::kNone;
    // With a transparent colour: still render smoothed. Without it the picture is one
    // plain pass, so every background pixel is exactly the colour that is cut out.
    bool antiAliasToBackground = true;
    EPalette palette = EPalette::kOptimized;
    int passes = kExportPasses;  // 1: no anti-aliasing
    // Switch every object to final quality around the render (PrepareFinal / EndFinal).
    // The window's preview has prepared the scene itself.
    bool finalQuality = true;

    // A picture for the program's own use (a bitmap target): size, framing and passes.
    static CPictureRequest Picture(int width, int height, bool keepAspect, int passes);
    // A picture file of that type, size and depth, opaque, at 4 passes and 96 dpi.
    static CPictureRequest File(EPictureFormat format, int width, int height, EColourDepth depth, bool keepAspect);

    bool IsTransparent() const { return transparency != ETransparency::kNone; }
};

// Where the picture goes: a file, bytes in memory (standard output, the clipboard) or a
// bitmap. A bitmap gets the rendered 24-bit picture; format, depth, palette and
// transparency play no part for it.
class CPictureTarget {
public:
    enum class EKind { kFile, kBytes, kBitmap };

    static CPictureTarget File(std::string path) {
        return CPictureTarget(EKind::kFile, std::move(path), nullptr, nullptr);
    }
    static CPictureTarget Bytes(std::vector<uint8_t>& bytes) {
        return CPictureTarget(EKind::kBytes, {}, &bytes, nullptr);
    }
    static CPictureTarget Bitmap(C3DBitmap& bitmap) { return CPictureTarget(EKind::kBitmap, {}, nullptr, &bitmap); }

    EKind Kind() const { return m_kind; }
    const std::string& Path() const { return m_path; }
    std::vector<uint8_t>& Out() const { return *m_bytes; }
    C3DBitmap& Picture() const { return *m_bitmap; }

private:
    CPictureTarget(EKind kind, std::string path, std::vector<uint8_t>* bytes, C3DBitmap* bitmap)
        : m_kind(kind), m_path(std::move(path)), m_bytes(bytes), m_bitmap(bitmap) {}

    EKind m_kind;
    std::string m_path;
    std::vector<uint8_t>* m_bytes;
    C3DBitmap* m_bitmap;
};
