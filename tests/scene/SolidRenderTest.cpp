#include <gtest/gtest.h>

#include <memory>

#include "tests/scene/SolidTestSupport.h"
#include "scene/C3DSceneObject.h"
#include "scene/SceneLibrary.h"
#include "scene/SolidFactory.h"

namespace {
struct CRenderCase {
    const char* name;
    int type;
    bool shaded;       // curved or faceted: more than one brightness shows
    C3DRotation turn;  // to look at sides the insertion hides
};

class SolidRender : public ::testing::TestWithParam<CRenderCase> {
protected:
    void SetUp() override { ASSERT_TRUE(InitSceneLibrary()); }
};

std::string CaseName(const ::testing::TestParamInfo<CRenderCase>& info) {
    return info.param.name;
}
}  // namespace

// Each inserted solid, built as the insert commands make it, shows as a lit shape: it covers
// a fair part of the picture, its lit side is far brighter than ambient light alone would
// make it (faces turned the wrong way, inward normals or culled fronts show dark or not at
// all), and curved or faceted solids show a range of brightness.
TEST_P(SolidRender, InsertedSolidIsVisibleAndLit) {
    const CRenderCase& c = GetParam();
    std::unique_ptr<C3DSceneObject> solid = CreateSolid(c.type);
    ASSERT_NE(solid, nullptr);
    if (c.turn.angle != 0)
        solid->SetRotation(c.turn);
    solid->BuildNodes();
    const CRenderStats stats = RenderObject(solid->GetRootNode(), std::string("solid-") + c.name);
    ASSERT_GT(stats.width, 0) << "offscreen render failed";
    EXPECT_GT(stats.CoveredFraction(), 0.08) << c.name;
    EXPECT_LT(stats.CoveredFraction(), 0.95) << c.name;
    EXPECT_GT(stats.brightest, 90) << c.name;
    if (c.shaded) {
        EXPECT_GT(stats.brightest - stats.darkest, 40) << c.name;
    }
}

namespace {
CRenderCase Case(const char* name, int type, bool shaded, C3DRotation turn = C3DRotation()) {
    return CRenderCase{name, type, shaded, turn};
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(AllSolids, SolidRender,
                         ::testing::Values(Case("cube", kTypeCube, true), Case("cone", kTypeCone, true),
                                           Case("cylinder", kTypeCylinder, true), Case("sphere", kTypeSphere, true),
                                           Case("dodecahedron", kTypeDodecahedron, true),
                                           Case("star", kTypeStarA, true), Case("hemisphere", kTypeHemisphere, true),
                                           Case("hemisphere_side", kTypeHemisphere, true,
                                                C3DRotation(C3DVec(1, 0, 0), 1.5707964f)),
                                           Case("torus", kTypeTorus, true),
                                           Case("pyramid", kTypePyramid, true, C3DRotation(C3DVec(0, 1, 0), 0.6f)),
                                           Case("floor", kTypeMesh, false)),
                         CaseName);
