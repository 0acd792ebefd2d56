#include "text/TextGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The 45 degree bevel at depth 10 and bevel depth 50, as the Bevel panel makes it.
const std::vector<CProfilePoint> kBevel45 = {{-1.625f, 0}, {-1.0f, 0.625f}, {1.0f, 0.625f}, {1.625f, 0}};

CTextGeometryRequest Request(std::vector<std::string> lines, const char* font = "Arial") {
    CTextGeometryRequest r;
    r.lines = std::move(lines);
    r.fontName = font;
    r.profile = kBevel45;
    return r;
}

// A line of 10,000 characters of every script the faces cover, marks and joiners among
// them, is built whole and closed, and the finer cut of short titles gives way so that
// it stays within a few million triangles.
TEST(TextGeometry, TenThousandMixedCharactersAreBuiltClosedWithinBounds) {
    const std::vector<std::string> words = {"Orvia ",
                                            "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ",          // Hebrew
                                            "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 ",  // Arabic
                                            "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80 ",
                                            "\xE6\xBC\xA2\xE5\xAD\x97",
                                            "\xE3\x81\x82\xE3\x81\x84 ",
                                            "e\xCC\x81\xE2\x80\x8D"};
    std::string line;
    size_t characters = 0;
    for (size_t i = 0; characters < 10000; ++i) {
        const std::string& w = words[(i * 7) % words.size()];
        line += w;
        for (unsigned char c : w)
            characters += (c & 0xC0) != 0x80;
    }
    const CTextGeometry g = TextGeometry::Build(Request({line}));
    EXPECT_TRUE(g.report.missing.empty()) << g.report.missing;
    ASSERT_FALSE(g.mesh.IsEmpty());
    EXPECT_GT(g.mesh.solidEnds.size(), 2000u);
    EXPECT_LT(g.mesh.TriangleCount(), 6000000u);
    EXPECT_TRUE(g.mesh.IsClosed());
    EXPECT_EQ(g.textureCoordinates.size(), g.mesh.VertexCount() * 2);
}

// Letters come from the cache once built; what is drawn is the same either way, and the
// same after the cache is emptied.
TEST(TextGeometry, CachedLettersGiveTheSameGeometry) {
    const CTextGeometryRequest r = Request({"Mississippi", "AVA Wo"}, "Times New Roman:Bold");
    TextGeometry::ClearCache();
    const CTextGeometry built = TextGeometry::Build(r);
    const CTextGeometry cached = TextGeometry::Build(r);
    TextGeometry::ClearCache();
    const CTextGeometry again = TextGeometry::Build(r);
    for (const CTextGeometry* g : {&cached, &again}) {
        EXPECT_EQ(g->mesh.positions, built.mesh.positions);
        EXPECT_EQ(g->mesh.corners, built.mesh.corners);
        EXPECT_EQ(g->mesh.normals, built.mesh.normals);
    }
    EXPECT_EQ(built.lineWidths.size(), 2u);
}

}  // namespace
