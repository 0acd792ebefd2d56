#include <gtest/gtest.h>

#include <memory>

#include "SolidTestSupport.h"
#include "scene/C3DSceneObject.h"
#include "scene/SceneLibrary.h"
#include "scene/SolidFactory.h"

namespace {
struct CRenderCase {
    const char* name;
    int type;
    bool shaded;  // curved or faceted: more than one brightness shows
    float turnAboutX = 0;  // radians, to look at a side the insertion hides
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
    if (c.turnAboutX != 0)
        solid->SetRotation(C3DRotation(C3DVec(1, 0, 0), c.turnAboutX));
    solid->BuildNodes();
    const CRenderStats stats = RenderObject(solid->GetRootNode(), std::string("solid-") + c.name);
    ASSERT_GT(stats.width, 0) << "offscreen render failed";
    EXPECT_GT(stats.CoveredFraction(), 0.08) << c.name;
    EXPECT_LT(stats.CoveredFraction(), 0.95) << c.name;
    EXPECT_GT(stats.brightest, 90) << c.name;
    if (c.shaded)
        EXPECT_GT(stats.brightest - stats.darkest, 40) << c.name;
}

INSTANTIATE_TEST_SUITE_P(AllSolids, SolidRender,
                         ::testing::Values(CRenderCase{"cube", kTypeCube, true},
                                           CRenderCase{"cone", kTypeCone, true},
                                           CRenderCase{"cylinder", kTypeCylinder, true},
                                           CRenderCase{"sphere", kTypeSphere, true},
                                           CRenderCase{"dodecahedron", kTypeDodecahedron, true},
                                           CRenderCase{"star", kTypeStarA, true},
                                           CRenderCase{"hemisphere", kTypeHemisphere, true},
                                           CRenderCase{"hemisphere_side", kTypeHemisphere, true,
                                                       1.5707964f},
                                           CRenderCase{"torus", kTypeTorus, true},
                                           CRenderCase{"floor", kTypeMesh, false}),
                         CaseName);
