// Text drawn through the real font path: the text engine resolves names through fontconfig
// to outline faces and reads the strings as UTF-8 (older documents' Windows-1252 as its
// characters). A name fontconfig does not know ("defaultFont") is drawn in its generic
// fall-back face, so comparing against it shows that "Arial" found its own stand-in.

#include <gtest/gtest.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoDirectionalLight.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "scene/C3DText.h"
#include "scene/CNodeRef.h"
#include "scene/SceneLibrary.h"

namespace {
constexpr int kWidth = 160;
constexpr int kHeight = 100;

struct Picture {
    std::vector<unsigned char> rgb;  // bottom row first
    int ObjectPixels() const {
        int n = 0;
        for (size_t i = 0; i < rgb.size(); i += 3)
            n += !(rgb[i] == 0 && rgb[i + 1] == 0 && rgb[i + 2] == 255);
        return n;
    }
    // The brightest red value among the object's pixels (the object is grey, the
    // background pure blue).
    int BrightestRed() const {
        int best = 0;
        for (size_t i = 0; i < rgb.size(); i += 3)
            best = std::max(best, int(rgb[i]));
        return best;
    }
    // How many distinct red levels the object shows: a flat or unlit shape shows one.
    int ShadeLevels() const {
        std::vector<bool> seen(256);
        int n = 0;
        for (size_t i = 0; i < rgb.size(); i += 3) {
            if (rgb[i] > 8 && !seen[rgb[i]]) {
                seen[rgb[i]] = true;
                ++n;
            }
        }
        return n;
    }
};

class TextRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(InitSceneLibrary()) << "offscreen rendering is unavailable";
        s_renderer = new SoOffscreenRenderer(SbViewportRegion(kWidth, kHeight));
        s_renderer->setBackgroundColor(SbColor(0, 0, 1));
    }
    static void TearDownTestSuite() {
        delete s_renderer;
        s_renderer = nullptr;
    }

    // The text alone under a camera that frames it and a light from above left.
    static Picture Render(const C3DText& text) {
        CNodeRef<SoSeparator> root(new SoSeparator);
        auto* camera = new SoPerspectiveCamera;
        auto* light = new SoDirectionalLight;
        light->direction.setValue(0.4f, -0.5f, -1);
        root->addChild(camera);
        root->addChild(light);
        root->addChild(text.RootNode());
        camera->viewAll(root.Get(), SbViewportRegion(kWidth, kHeight));
        EXPECT_TRUE(s_renderer->render(root.Get()));
        Picture p;
        const unsigned char* px = s_renderer->getBuffer();
        const int comps = s_renderer->getComponents();
        p.rgb.resize(size_t(kWidth) * kHeight * 3);
        for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i)
            for (int c = 0; c < 3; ++c)
                p.rgb[i * 3 + size_t(c)] = px[i * size_t(comps) + size_t(c)];
        return p;
    }

    // Set ORVIA_TEST_PICTURES to a folder to look at what the tests render.
    static void Dump(const Picture& p, const std::string& name) {
        const char* dir = std::getenv("ORVIA_TEST_PICTURES");
        if (!dir)
            return;
        FILE* f = std::fopen((std::string(dir) + "/" + name + ".ppm").c_str(), "wb");
        if (!f)
            return;
        std::fprintf(f, "P6\n%d %d\n255\n", kWidth, kHeight);
        for (int y = kHeight - 1; y >= 0; --y)
            std::fwrite(p.rgb.data() + size_t(y) * kWidth * 3, 1, size_t(kWidth) * 3, f);
        std::fclose(f);
    }

    static SoOffscreenRenderer* s_renderer;
};
SoOffscreenRenderer* TextRender::s_renderer = nullptr;

// The text's own extent, without placement, in font units.
struct Extent {
    float width, height;
};

Extent TextExtent(const std::string& text, const std::string& font) {
    C3DText t;
    t.BuildNodes();
    t.SetText(text);
    t.SetFont(font, font);
    C3DBox b;
    t.GetBoundingBox(b);
    return {b.max.x - b.min.x, b.max.y - b.min.y};
}

bool SameExtent(const Extent& a, const Extent& b) {
    return std::abs(a.width - b.width) < 1e-3f && std::abs(a.height - b.height) < 1e-3f;
}
}  // namespace

TEST_F(TextRender, EveryBevelDrawsALitShapeOfItsOwn) {
    std::vector<Picture> pictures;
    for (int type = 0; type < C3DBevelProfile::kBevelTypeCount; ++type) {
        std::unique_ptr<C3DText> t = C3DText::CreateForInsert("Orvia", "Arial");
        t->SetBevelType(type);
        pictures.push_back(Render(*t));
        const Picture& p = pictures.back();
        Dump(p, "bevel" + std::to_string(type));
        SCOPED_TRACE("bevel type " + std::to_string(type));
        EXPECT_GT(p.ObjectPixels(), kWidth * kHeight / 30);
        EXPECT_GT(p.BrightestRed(), 120);  // lit, not only ambient
        EXPECT_GE(p.ShadeLevels(), 8);     // faces turned differently shade differently
    }
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a].rgb, pictures[b].rgb) << "bevels " << a << " and " << b;
}

TEST_F(TextRender, ArialIsARealOutlineFont) {
    const Extent builtIn = TextExtent("Orvia", "defaultFont");
    const Extent arial = TextExtent("Orvia", "Arial");
    EXPECT_FALSE(SameExtent(arial, builtIn)) << "Arial fell back to the built-in font";
    EXPECT_TRUE(SameExtent(arial, TextExtent("Orvia", "Liberation Sans")));
    EXPECT_TRUE(SameExtent(TextExtent("Orvia", "Times New Roman"), TextExtent("Orvia", "Liberation Serif")));
    // Style suffixes pick other faces.
    const Extent bold = TextExtent("Orvia", "Arial:Bold");
    EXPECT_FALSE(SameExtent(bold, arial));
    EXPECT_TRUE(SameExtent(bold, TextExtent("Orvia", "Liberation Sans:Bold")));
    EXPECT_TRUE(
        SameExtent(TextExtent("Orvia", "Arial:Bold Italic"), TextExtent("Orvia", "Liberation Sans:Bold:Italic")));
}

TEST_F(TextRender, NonAsciiCharactersAreTheirGlyphs) {
    // One glyph, about a letter wide; read byte by byte it would be three.
    const Extent euro = TextExtent("\xE2\x82\xAC", "Arial");
    const Extent e = TextExtent("E", "Arial");
    EXPECT_GT(euro.width, 0.5f * e.width);
    EXPECT_LT(euro.width, 1.5f * e.width);
    // The umlaut has the advance of its letter and rises above it.
    const Extent umlaut = TextExtent("\xC3\x84", "Arial");
    const Extent a = TextExtent("A", "Arial");
    EXPECT_NEAR(umlaut.width, a.width, 1e-3f);
    EXPECT_GT(umlaut.height, a.height + 0.5f);

    std::unique_ptr<C3DText> t = C3DText::CreateForInsert("\xC3\x84rger \xE2\x82\xAC", "Arial");
    const Picture p = Render(*t);
    Dump(p, "utf8");
    EXPECT_GT(p.ObjectPixels(), kWidth * kHeight / 20);
}

TEST_F(TextRender, WindowsTextFromOldDocumentsIsShownAsItsCharacters) {
    const Extent legacy = TextExtent("\xC4rger \x80", "Arial");
    EXPECT_GT(legacy.width, 0);
    EXPECT_TRUE(SameExtent(legacy, TextExtent("\xC3\x84rger \xE2\x82\xAC", "Arial")));
}
