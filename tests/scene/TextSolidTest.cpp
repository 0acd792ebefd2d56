// The text object's letters as solids: for every bevel type at the bevel depths the panel
// allows up to, in a serif bold and a sans face, each letter (or group of letters that
// touch) is closed, consistently oriented, encloses a positive volume, and no two of its
// faces cross. These are what the model export writes and what a render shows.

#include <gtest/gtest.h>

#include <string>

#include "scene/C3DText.h"
#include "tests/text/MeshChecks.h"

namespace {

struct CWord {
    const char* text;
    const char* font;
};

TEST(TextSolid, EveryBevelGivesClosedLettersThatDoNotCrossThemselves) {
    const CWord words[] = {{"Mississippi", "Times New Roman:Bold"}, {"aei", "Arial"}};
    for (const CWord& word : words) {
        for (int type = 0; type < C3DBevelProfile::kBevelTypeCount; ++type) {
            for (int bevelDepth : {50, 100}) {
                C3DText text;
                text.BuildNodes();
                text.SetText(word.text);
                text.SetFont(word.font, word.font);
                text.SetDepth(C3DText::kInsertDepth);
                text.SetBevelDepth(bevelDepth);
                text.SetBevelType(type);
                const CTextMesh& mesh = text.GetGeometry().mesh;
                SCOPED_TRACE(std::string(word.text) + ", type " + std::to_string(type) + ", bevel depth " +
                             std::to_string(bevelDepth));
                ASSERT_FALSE(mesh.solidEnds.empty());
                for (size_t i = 0; i < mesh.solidEnds.size(); ++i) {
                    const CTextMesh solid = MeshChecks::Solid(mesh, i);
                    SCOPED_TRACE("solid " + std::to_string(i));
                    EXPECT_EQ(MeshChecks::ClosedAndOriented(solid), "");
                    EXPECT_GT(MeshChecks::Volume(solid), 0);
                    std::string first;
                    EXPECT_EQ(MeshChecks::CrossingPairs(solid, &first), 0u) << first;
                }
            }
        }
    }
}

// Deep bevels on small letters, where an offset of the outline splits a stroke at nearly
// the width where it parts: its two contours meet in a point that rounding puts a fraction
// of a unit across the other contour. The letters must still close.
TEST(TextSolid, LettersStayClosedWhereAnOffsetSplitsAStroke) {
    struct CCase {
        const char* text;
        int bevelType, bevelDepth, complexity;
    };
    const CCase cases[] = {{"a", C3DBevelProfile::kTriangle, 51, 18}};
    for (const CCase& c : cases) {
        C3DText text;
        text.BuildNodes();
        text.SetFont("Arial", "Arial");
        text.SetDepth(C3DText::kInsertDepth);
        text.SetBevelDepth(c.bevelDepth);
        text.SetBevelType(c.bevelType);
        text.SetComplexity(c.complexity);
        text.SetText(c.text);
        SCOPED_TRACE(std::string(c.text) + ", type " + std::to_string(c.bevelType) + ", bevel depth " +
                     std::to_string(c.bevelDepth) + ", complexity " + std::to_string(c.complexity));
        EXPECT_EQ(MeshChecks::ClosedAndOriented(text.GetGeometry().mesh), "");
    }
}

}  // namespace
