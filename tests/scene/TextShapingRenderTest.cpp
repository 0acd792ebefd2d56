// Letters as drawn against the same text laid out by HarfBuzz on its own: a flat text seen
// head-on is rendered offscreen, and its silhouette is compared with the one FreeType
// rasterises from a hand-written run list (each run shaped by HarfBuzz in its direction,
// the runs in the visual order a reader expects). The naive layout (every character's own
// glyph, in the order typed, by its advance) is compared as well: the drawing must match
// the shaped layout and clearly not the naive one, so the test fails on reversed Hebrew,
// unjoined Arabic, unkerned pairs or unreordered Devanagari.

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "scene/C3DText.h"
#include "scene/CNodeRef.h"
#include "scene/SceneLibrary.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 96;
constexpr float kPixelsPerUnit = 7.0f;  // 56 pixels to the em at the text's size of 8
constexpr float kBaselinePixels = 30;   // from the bottom

struct CRun {
    const char* text;
    hb_direction_t direction;
};

struct CCase {
    const char* name;
    const char* font;          // a family fontconfig has, which holds every character
    std::vector<CRun> runs;    // in visual order
    const char* typed;         // the text as typed (logical order)
    bool shapingShows = true;  // false where shaping leaves the glyphs as typed
};

using CMask = std::vector<unsigned char>;  // kWidth x kHeight, bottom row first; 1 = ink

std::string FontFile(const char* family, int* index) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, index);
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// Rasterises glyphs placed along the baseline, in font units from x = 0.
class CReference {
public:
    explicit CReference(const char* family) {
        FT_Init_FreeType(&m_library);
        int index = 0;
        const std::string file = FontFile(family, &index);
        if (file.empty() || FT_New_Face(m_library, file.c_str(), index, &m_face) != 0)
            m_face = nullptr;
        if (m_face) {
            // HarfBuzz's own reading of the font, positions in font units.
            hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
            hb_face_t* face = hb_face_create(blob, unsigned(index));
            m_font = hb_font_create(face);
            hb_ot_font_set_funcs(m_font);
            hb_font_set_scale(m_font, m_face->units_per_EM, m_face->units_per_EM);
            hb_face_destroy(face);
            hb_blob_destroy(blob);
        }
    }
    ~CReference() {
        if (m_font)
            hb_font_destroy(m_font);
        FT_Done_FreeType(m_library);
    }
    bool IsUsable() const { return m_face != nullptr; }

    // The runs shaped and drawn one after the other.
    CMask Shaped(const std::vector<CRun>& runs) {
        CMask mask(size_t(kWidth) * kHeight);
        double pen = 0;
        for (const CRun& run : runs) {
            hb_buffer_t* buffer = hb_buffer_create();
            hb_buffer_add_utf8(buffer, run.text, -1, 0, -1);
            hb_buffer_set_direction(buffer, run.direction);
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(m_font, buffer, nullptr, 0);
            unsigned n = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
            for (unsigned i = 0; i < n; ++i) {
                Draw(info[i].codepoint, pen + pos[i].x_offset, pos[i].y_offset, mask);
                pen += pos[i].x_advance;
            }
            hb_buffer_destroy(buffer);
        }
        return mask;
    }

    // Each character's own glyph, in typed order, by its nominal advance.
    CMask Naive(const char* typed) {
        CMask mask(size_t(kWidth) * kHeight);
        double pen = 0;
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, typed, -1, 0, -1);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
        for (unsigned i = 0; i < n; ++i) {
            hb_codepoint_t glyph = 0;
            if (!hb_font_get_nominal_glyph(m_font, info[i].codepoint, &glyph))
                continue;
            Draw(glyph, pen, 0, mask);
            pen += hb_font_get_glyph_h_advance(m_font, glyph);
        }
        hb_buffer_destroy(buffer);
        return mask;
    }

private:
    void Draw(unsigned glyph, double x, double y, CMask& mask) {
        if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            m_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return;
        const double perUnit = kPixelsPerUnit * C3DText::kFontSize / m_face->units_per_EM;
        FT_Outline* outline = &m_face->glyph->outline;
        // Font units to 26.6 pixels, placed at the pen; the bitmap's rows run bottom up.
        const FT_Matrix scale{FT_Fixed(perUnit * 64 * 65536), 0, 0, FT_Fixed(perUnit * 64 * 65536)};
        FT_Outline_Transform(outline, &scale);
        FT_Outline_Translate(outline, FT_Pos((x * perUnit + 4) * 64), FT_Pos((y * perUnit + kBaselinePixels) * 64));
        std::vector<unsigned char> gray(size_t(kWidth) * kHeight);
        FT_Bitmap bitmap{};
        bitmap.rows = kHeight;
        bitmap.width = kWidth;
        bitmap.pitch = -kWidth;  // first row in memory is the bottom one
        bitmap.buffer = gray.data();
        bitmap.num_grays = 256;
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        FT_Outline_Get_Bitmap(m_library, outline, &bitmap);
        for (size_t i = 0; i < gray.size(); ++i)
            mask[i] |= gray[i] >= 128;
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    hb_font_t* m_font = nullptr;
};

double Overlap(const CMask& a, const CMask& b) {
    size_t both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? double(both) / double(either) : 0;
}

class TextShapingRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(InitSceneLibrary()) << "offscreen rendering is unavailable";
        s_renderer = new SoOffscreenRenderer(SbViewportRegion(kWidth, kHeight));
        s_renderer->setBackgroundColor(SbColor(0, 0, 0));
    }
    static void TearDownTestSuite() {
        delete s_renderer;
        s_renderer = nullptr;
    }

    // A flat, unbevelled text, left-justified, seen head-on at kPixelsPerUnit, its first
    // baseline kBaselinePixels up and its line starting 4 pixels in.
    static CMask Render(const std::string& typed, const char* font) {
        C3DText text;
        text.BuildNodes();
        text.SetText(typed);
        text.SetFont(font, font);
        text.SetJustification(kJustifyLeft);
        text.SetTranslation(C3DVec());  // the justification moved it to keep it in place
        text.SetBevelType(C3DBevelProfile::kNone);
        text.SetDepth(0);
        CNodeRef<SoSeparator> root(new SoSeparator);
        auto* camera = new SoOrthographicCamera;
        camera->height = kHeight / kPixelsPerUnit;
        camera->nearDistance = 1;
        camera->farDistance = 20;
        camera->position.setValue((kWidth / 2.0f - 4) / kPixelsPerUnit,
                                  (kHeight / 2.0f - kBaselinePixels) / kPixelsPerUnit, 10);
        auto* unlit = new SoLightModel;
        unlit->model = SoLightModel::BASE_COLOR;
        root->addChild(camera);
        root->addChild(unlit);
        root->addChild(text.RootNode());
        EXPECT_TRUE(s_renderer->render(root.Get()));
        const unsigned char* px = s_renderer->getBuffer();
        const int comps = s_renderer->getComponents();
        CMask mask(size_t(kWidth) * kHeight);
        for (size_t i = 0; i < mask.size(); ++i)
            mask[i] = px[i * size_t(comps)] + px[i * size_t(comps) + 1] + px[i * size_t(comps) + 2] >= 3 * 128;
        Dump(mask, typed);
        return mask;
    }

    // Set ORVIA_TEST_PICTURES to a folder to look at what the test renders.
    static void Dump(const CMask& mask, const std::string& name) {
        const char* dir = std::getenv("ORVIA_TEST_PICTURES");
        if (!dir)
            return;
        std::string file =
            std::string(dir) + "/shaping-" + std::to_string(std::hash<std::string>()(name) % 100000) + ".pgm";
        FILE* f = std::fopen(file.c_str(), "wb");
        if (!f)
            return;
        std::fprintf(f, "P5\n%d %d\n255\n", kWidth, kHeight);
        for (int y = kHeight - 1; y >= 0; --y)
            for (int x = 0; x < kWidth; ++x)
                std::fputc(mask[size_t(y) * kWidth + size_t(x)] ? 255 : 0, f);
        std::fclose(f);
    }

    static SoOffscreenRenderer* s_renderer;
};
SoOffscreenRenderer* TextShapingRender::s_renderer = nullptr;

TEST_F(TextShapingRender, LettersMatchTheShapedLayoutAndNotTheNaiveOne) {
    const std::vector<CCase> cases = {
        {"kerned Latin", "Liberation Sans", {{"AVAWoTy", HB_DIRECTION_LTR}}, "AVAWoTy"},
        {"Hebrew", "Liberation Sans", {{"שלום עולם", HB_DIRECTION_RTL}}, "שלום עולם"},
        {"Arabic", "Scheherazade", {{"مرحبا بالعالم", HB_DIRECTION_RTL}}, "مرحبا بالعالم"},
        {"Devanagari", "Lohit Devanagari", {{"हिंदी किताब", HB_DIRECTION_LTR}}, "हिंदी किताब"},
        {"Chinese", "WenQuanYi Micro Hei", {{"你好世界", HB_DIRECTION_LTR}}, "你好世界", false},
        {"Japanese", "WenQuanYi Micro Hei", {{"こんにちは", HB_DIRECTION_LTR}}, "こんにちは", false},
        {"Latin then Hebrew",
         "Liberation Sans",
         {{"Shalom ", HB_DIRECTION_LTR}, {"שלום", HB_DIRECTION_RTL}, {" now", HB_DIRECTION_LTR}},
         "Shalom שלום now"},
        {"Hebrew with Latin inside",
         "Liberation Sans",
         {{"Tel Aviv", HB_DIRECTION_LTR}, {"גר ב ", HB_DIRECTION_RTL}},
         "גר ב Tel Aviv"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CReference reference(c.font);
        ASSERT_TRUE(reference.IsUsable()) << c.font << " is not installed";
        const CMask drawn = Render(c.typed, c.font);
        const double shaped = Overlap(drawn, reference.Shaped(c.runs));
        const double naive = Overlap(drawn, reference.Naive(c.typed));
        EXPECT_GT(shaped, 0.9);
        if (c.shapingShows) {
            EXPECT_GT(shaped - naive, 0.05) << "shaped " << shaped << ", naive " << naive;
        }
    }
}

}  // namespace
