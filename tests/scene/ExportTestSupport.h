#pragma once
// Shared pieces of the export tests: a private temporary folder, the command-line image
// tools as independent readers of the files written, and the few header fields the tests
// check (bits per pixel, a GIF's palette and transparent entry) read straight from the
// bytes, so that a wrong file cannot be excused by a wrong reader of our own.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture/CIndexedPicture.h"
#include "scene/CPictureExport.h"
#include "scene/SceneLibrary.h"
#include "tests/scene/RenderTestScene.h"
#include "tests/support/CTempDir.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

namespace ExportTestSupport {

// Runs a command (its words are our own temporary paths and fixed options) and returns
// what it wrote on standard output without trailing white space, or nothing when it failed.
inline std::optional<std::string> RunTool(const std::string& command) {
    std::optional<std::string> out = RunCommand(command + " 2>/dev/null");
    if (!out)
        return std::nullopt;
    while (!out->empty() && std::isspace(static_cast<unsigned char>(out->back())))
        out->pop_back();
    return out;
}

// ImageMagick's reading of the file with a format string ("%w %h", "%[pixel:p{0,0}]", ...).
inline std::optional<std::string> Magick(const std::string& path, const std::string& format) {
    return RunTool("convert '" + path + "' -format '" + format + "' info:");
}
inline std::optional<std::string> GraphicsMagick(const std::string& path, const std::string& format) {
    return RunTool("gm identify -format '" + format + "' '" + path + "'");
}
// The size a WMF reader sees: wmf2svg's output size.
inline std::optional<std::string> WmfSize(const std::string& path) {
    const std::optional<std::string> svg = RunTool("wmf2svg -o /dev/stdout '" + path + "'");
    if (!svg)
        return std::nullopt;
    int w = 0, h = 0;
    const size_t at = svg->find("<svg width=\"");
    if (at == std::string::npos || std::sscanf(svg->c_str() + at, "<svg width=\"%d\" height=\"%d\"", &w, &h) != 2)
        return std::nullopt;
    return std::to_string(w) + " " + std::to_string(h);
}

inline uint32_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8);
}
inline uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return Le16(b, at) | (Le16(b, at + 2) << 16);
}
inline uint32_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return (b[at] << 8) | b[at + 1];
}
inline uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (Be16(b, at) << 16) | Be16(b, at + 2);
}

struct CGifInfo {
    int bitsPerPixel = 0;
    std::vector<CRgb> palette;
    int transparentIndex = -1;
};

// The colour table, its depth and the transparent entry of the first image of a GIF.
inline std::optional<CGifInfo> ReadGif(const std::vector<uint8_t>& b) {
    if (b.size() < 13 || std::memcmp(b.data(), "GIF8", 4) != 0)
        return std::nullopt;
    CGifInfo info;
    auto readTable = [&](size_t at, int packed) -> size_t {
        info.bitsPerPixel = (packed & 7) + 1;
        const size_t entries = size_t(1) << info.bitsPerPixel;
        info.palette.clear();
        for (size_t i = 0; i < entries && at + 3 * i + 2 < b.size(); ++i)
            info.palette.push_back(CRgb{b[at + 3 * i], b[at + 3 * i + 1], b[at + 3 * i + 2]});
        return at + 3 * entries;
    };
    size_t at = 13;
    if (b[10] & 0x80)
        at = readTable(13, b[10]);
    while (at < b.size()) {
        if (b[at] == 0x21 && at + 1 < b.size()) {  // extension: label, then sub-blocks
            if (b[at + 1] == 0xF9 && at + 6 < b.size() && (b[at + 3] & 1))
                info.transparentIndex = b[at + 6];
            at += 2;
            while (at < b.size() && b[at] != 0)
                at += size_t(b[at]) + 1;
            ++at;
        } else if (b[at] == 0x2C && at + 9 < b.size()) {  // the image: a local table wins
            if (b[at + 9] & 0x80)
                readTable(at + 10, b[at + 9]);
            return info;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Bits per pixel as the file's own header states them.
inline int FileBitsPerPixel(const std::string& extension, const std::vector<uint8_t>& b, int width, int height) {
    if (b.size() < 32)
        return 0;
    if (extension == "bmp")
        return int(Le16(b, 28));
    if (extension == "gif") {
        const std::optional<CGifInfo> gif = ReadGif(b);
        return gif ? gif->bitsPerPixel : 0;
    }
    if (extension == "pcx")
        return b[3] * b[65];
    if (extension == "tga")
        return b[16];
    if (extension == "png") {
        const int channels[] = {1, 0, 3, 1, 2, 0, 4};
        return b[25] <= 6 ? b[24] * channels[b[25]] : 0;
    }
    if (extension == "jpg") {
        for (size_t at = 2; at + 9 < b.size();) {
            if (b[at] != 0xFF)
                return 0;
            const int marker = b[at + 1];
            if (marker >= 0xC0 && marker <= 0xC2)
                return b[at + 4] * b[at + 9];
            at += 2 + Be16(b, at + 2);
        }
        return 0;
    }
    if (extension == "tif") {
        const bool little = b[0] == 'I';
        auto u16 = [&](size_t at) { return little ? Le16(b, at) : Be16(b, at); };
        auto u32 = [&](size_t at) { return little ? Le32(b, at) : Be32(b, at); };
        const size_t ifd = u32(4);
        if (ifd + 2 > b.size())
            return 0;
        for (size_t i = 0, n = u16(ifd); i < n && ifd + 14 + 12 * i <= b.size(); ++i) {
            const size_t entry = ifd + 2 + 12 * i;
            if (u16(entry) != 258)  // BitsPerSample, one short per sample
                continue;
            const size_t count = u32(entry + 4);
            const size_t values = count <= 2 ? entry + 8 : u32(entry + 8);
            int bits = 0;
            for (size_t s = 0; s < count && values + 2 * s + 1 < b.size(); ++s)
                bits += int(u16(values + 2 * s));
            return bits;
        }
        return 0;
    }
    if (extension == "wmf") {
        // The picture inside the metafile: the information header of its bitmap.
        for (size_t at = 0; at + 16 <= b.size(); ++at)
            if (Le32(b, at) == 40 && int(Le32(b, at + 4)) == width && std::abs(int32_t(Le32(b, at + 8))) == height)
                return int(Le16(b, at + 14));
        return 0;
    }
    return 0;
}

// Red, green, blue and alpha (0 to 255) of one pixel as ImageMagick reads it.
inline std::optional<std::array<int, 4>> MagickPixel(const std::string& path, int x, int y) {
    const std::string p = "p{" + std::to_string(x) + "," + std::to_string(y) + "}";
    std::string format;
    for (const char* c : {".r", ".g", ".b", ".a"})
        format += "%[fx:int(255*" + p + c + "+0.5)] ";
    const std::optional<std::string> out = Magick(path, format);
    std::array<int, 4> v{};
    if (!out || std::sscanf(out->c_str(), "%d %d %d %d", &v[0], &v[1], &v[2], &v[3]) != 4)
        return std::nullopt;
    return v;
}

// A picture of the scene framed for width x height.
inline CPictureRequest Request(EPictureFormat format, int width, int height, EColourDepth depth) {
    return CPictureRequest::File(format, width, height, depth, false);
}

// A turned red square on a blue-grey backdrop, and an exporter for it.
class ExportFixture : public testing::Test {
protected:
    static constexpr float kBackdrop[3] = {0.2f, 0.4f, 0.6f};
    static constexpr CRgb kBackdropRgb{51, 102, 153};

    void SetUp() override {
        ASSERT_TRUE(InitSceneLibrary());
        ASSERT_TRUE(m_dir.IsValid());
        m_scene = std::make_unique<CRenderTestScene>();
        m_scene->Slant();
        m_source.root = m_scene->Root();
        m_source.backdropColour = C3DColour(kBackdrop[0], kBackdrop[1], kBackdrop[2]);
        m_source.aspectRatio = 4.0f / 3.0f;
    }

    EExportResult Export(const CPictureRequest& request, const std::string& path) {
        return m_exporter.Render(m_source, request, CPictureTarget::File(path));
    }
    EExportResult Export(EPictureFormat format, const std::string& path, int width, int height, EColourDepth depth) {
        return Export(Request(format, width, height, depth), path);
    }
    EExportResult RenderBitmap(C3DBitmap& bitmap, int width, int height, bool keepAspect, int passes) {
        return m_exporter.Render(m_source, CPictureRequest::Picture(width, height, keepAspect, passes),
                                 CPictureTarget::Bitmap(bitmap));
    }
    std::string File(EPictureFormat format, const std::string& stem = "picture") const {
        return m_dir.File(stem + "." + PictureFormats::Extension(format));
    }

    CTempDir m_dir;
    std::unique_ptr<CRenderTestScene> m_scene;
    CExportSource m_source;
    CPictureExport m_exporter;
};

}  // namespace ExportTestSupport
