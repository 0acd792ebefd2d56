/*
 * Pins the stored form of the solids. Expected records are put together by hand from a class tag,
 * the shared scene-object record and the class's own numbers, then compared with what StoreTagged
 * writes. One table of solids drives both the round trip and the truncation test, so the two cover
 * the same classes. The last tests build records directly, without a solid, to reach values that a
 * constructor would not give, and expect LoadTagged either to throw CArchiveException or to accept
 * them.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoCube.h>

#include <functional>
#include <memory>

#include "tests/scene/SolidTestSupport.h"
#include "scene/C3DCone.h"
#include "scene/C3DCube.h"
#include "scene/C3DCylinder.h"
#include "scene/C3DDodecahedron.h"
#include "scene/C3DHemisphere.h"
#include "scene/C3DMesh.h"
#include "scene/C3DPyramid.h"
#include "scene/C3DSphere.h"
#include "scene/C3DStarA.h"
#include "scene/C3DTorus.h"

namespace {
// Five points for a 2 by 2 grid: the fifth repeats the first and is stored but not drawn.
const float kFloorPoints[15] = {1, -1, 0, -1, -1, 0, 1, 1, 0, -1, 1, 0, 1, -1, 0};

class SolidRecord : public ::testing::Test {
protected:
    // The class tag and the distinctive scene-object record, as every case starts.
    static std::vector<uint8_t> Start(const std::string& className) {
        CBytes b;
        // The full class tag is right here because StoreTagged opens a new archive for each call,
        // so the class has not been seen before.
        b.Raw(NewClassTag(className));
        AppendDistinctBaseRecord(b);
        return b.Get();
    }
};

// Sets the base fields and leaves the solid unbuilt, so these tests also show that storing needs
// no nodes.
template <class T>
std::unique_ptr<T> Distinct(std::unique_ptr<T> object) {
    ApplyDistinctBase(*object);
    return object;
}
}  // namespace

// Three different sizes, so two fields written in the wrong order would not match.
TEST_F(SolidRecord, CubeRecordIsBaseThenWidthHeightDepth) {
    auto cube = Distinct(std::make_unique<C3DCube>(2.0f, 3.0f, 4.0f));
    CBytes expected;
    expected.Raw(Start("C3DCube"));
    expected.V(2, 3, 4);
    EXPECT_EQ(StoreTagged(*cube), expected.Get());
}

// The record's order is not the constructor's: the constructor takes ring 5 before tube 2, while
// the record has tube 2 first. The vertex count follows the segments and depends on them: 35 gives
// 36 * 36 = 1296.
TEST_F(SolidRecord, TorusRecordIsBaseThenTubeRingSegmentsCount) {
    auto torus = Distinct(std::make_unique<C3DTorus>(5.0f, 2.0f, 35));
    CBytes expected;
    expected.Raw(Start("C3DTorus"));
    expected.F(2).F(5).I(35).I(1296);
    EXPECT_EQ(StoreTagged(*torus), expected.Get());
}

TEST_F(SolidRecord, MeshRecordHoldsEveryPointEvenThoseNotDrawn) {
    auto mesh = Distinct(std::make_unique<C3DMesh>(kFloorPoints, 5));
    CBytes expected;
    expected.Raw(Start("C3DMesh"));
    // Point count first, then the two grid sizes. The 2 by 2 grid needs only 4 of the 5 points,
    // yet all 15 floats follow.
    expected.I(5).I(2).I(2);
    for (float v : kFloorPoints)
        expected.F(v);
    EXPECT_EQ(StoreTagged(*mesh), expected.Get());
}

// The record ends with the base part, so the scale cannot come from the bytes. After loading it
// has to come from the class itself, 0.07 and 0.1 here.
TEST_F(SolidRecord, PolyhedraStoreNothingOfTheirOwn) {
    const std::vector<uint8_t> dodeca = StoreTagged(*Distinct(std::make_unique<C3DDodecahedron>()));
    const std::vector<uint8_t> star = StoreTagged(*Distinct(std::make_unique<C3DStarA>()));
    EXPECT_EQ(dodeca, Start("C3DDodecahedron"));
    EXPECT_EQ(star, Start("C3DStarA"));
    EXPECT_FLOAT_EQ(LoadTagged<C3DDodecahedron>(dodeca)->GetScale(), 0.07f);
    EXPECT_FLOAT_EQ(LoadTagged<C3DStarA>(star)->GetScale(), 0.1f);
}

namespace {
// One solid with distinctive values, and how to compare its own numbers.
struct CRoundTripCase {
    const char* name;
    // A maker rather than a finished object: unique_ptr would stop the table from being filled
    // from braces, and each test gets a fresh solid.
    std::function<std::unique_ptr<C3DSceneObject>()> make;
    // Covers only the values of the concrete class; ExpectSameBaseRecord handles the shared ones.
    std::function<void(const C3DSceneObject&, const C3DSceneObject&)> expectSameOwn;
};

// EXPECT_EQ is a statement, and the fold expression in Compare needs an expression, so it is
// wrapped in a function.
template <class V>
void ExpectEqualValues(const V& a, const V& b) {
    EXPECT_EQ(a, b);
}

// Turns a list of getters into one comparison: for the cube, the fold calls ExpectEqualValues for
// width, height and depth in that order. T cannot be deduced and must be named.
template <class T, class... Getters>
std::function<void(const C3DSceneObject&, const C3DSceneObject&)> Compare(Getters... getters) {
    // The getters are captured by value because the returned function outlives this call. The
    // casts below are unchecked, so both objects must really be of class T.
    return [=](const C3DSceneObject& a, const C3DSceneObject& b) {
        const auto& x = static_cast<const T&>(a);
        const auto& y = static_cast<const T&>(b);
        (ExpectEqualValues((x.*getters)(), (y.*getters)()), ...);
    };
}

// A new solid class needs an entry here to be covered by both the round trip and the truncation
// test.
std::vector<CRoundTripCase> RoundTripCases() {
    return {
        {"cube", [] { return Distinct(std::make_unique<C3DCube>(2.0f, 3.0f, 4.0f)); },
         Compare<C3DCube>(&C3DCube::GetWidth, &C3DCube::GetHeight, &C3DCube::GetDepth)},
        {"cone", [] { return Distinct(std::make_unique<C3DCone>(3.5f, 7.25f)); },
         Compare<C3DCone>(&C3DCone::GetBottomRadius, &C3DCone::GetHeight)},
        {"cylinder", [] { return Distinct(std::make_unique<C3DCylinder>(1.75f, 6.5f)); },
         Compare<C3DCylinder>(&C3DCylinder::GetRadius, &C3DCylinder::GetHeight)},
        {"sphere", [] { return Distinct(std::make_unique<C3DSphere>(3.25f)); },
         Compare<C3DSphere>(&C3DSphere::GetRadius)},
        {"dodecahedron", [] { return Distinct(std::make_unique<C3DDodecahedron>()); },
         Compare<C3DDodecahedron>(&C3DDodecahedron::GetScale)},
        {"star", [] { return Distinct(std::make_unique<C3DStarA>()); }, Compare<C3DStarA>(&C3DStarA::GetScale)},
        {"hemisphere", [] { return Distinct(std::make_unique<C3DHemisphere>(5.5f, 2.5f, 12)); },
         Compare<C3DHemisphere>(&C3DHemisphere::GetRingRadius, &C3DHemisphere::GetTubeRadius,
                                &C3DHemisphere::GetSegments, &C3DHemisphere::GetVertexCount)},
        {"torus", [] { return Distinct(std::make_unique<C3DTorus>(6.0f, 1.5f, 20)); },
         Compare<C3DTorus>(&C3DTorus::GetRingRadius, &C3DTorus::GetTubeRadius, &C3DTorus::GetSegments,
                           &C3DTorus::GetVertexCount)},
        {"pyramid", [] { return Distinct(std::make_unique<C3DPyramid>()); },
         Compare<C3DPyramid>(&C3DPyramid::GetBaseWidth, &C3DPyramid::GetBaseDepth, &C3DPyramid::GetHeight)},
        {"mesh", [] { return Distinct(std::make_unique<C3DMesh>(kFloorPoints, 5)); },
         Compare<C3DMesh>(&C3DMesh::GetPointCount, &C3DMesh::GetVerticesPerRow, &C3DMesh::GetVerticesPerColumn,
                          &C3DMesh::GetPoints)},
    };
}
}  // namespace

// A solid read back has every stored value of its source, its nodes are built, and writing
// it again gives the same bytes.
TEST_F(SolidRecord, RoundTripReproducesEveryStoredValue) {
    for (const CRoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<C3DSceneObject> original = c.make();
        const std::vector<uint8_t> bytes = StoreTagged(*original);
        // Declared outside the macro, since ASSERT_NO_THROW runs its statement in a block of its
        // own.
        std::unique_ptr<C3DSceneObject> read;
        // Asks only for the base class; the tag in the bytes decides which class is made, and the
        // runtime class check below confirms it.
        ASSERT_NO_THROW(read = LoadTagged<C3DSceneObject>(bytes));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRuntimeClass(), original->GetRuntimeClass());
        ExpectSameBaseRecord(*original, *read);
        c.expectSameOwn(*original, *read);
        // The original was never built, so the nodes come from loading and not from the stored
        // state.
        EXPECT_TRUE(read->IsBuilt());
        EXPECT_NE(read->GetRootNode(), nullptr);
        // Catches a stored field that none of the getters above would show to be different.
        EXPECT_EQ(StoreTagged(*read), bytes);
    }
}

// Damage anywhere in a record is a format error, never a crash or a half-read object.
TEST_F(SolidRecord, EveryTruncationIsAFormatError) {
    for (const CRoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = StoreTagged(*c.make());
        // Runs from no bytes at all to one byte short. The full length is left out because it
        // reads correctly.
        for (size_t n = 0; n < bytes.size(); ++n) {
            const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(n));
            EXPECT_THROW(LoadTagged<C3DSceneObject>(part), CArchiveException) << n << " bytes";
        }
    }
}

// Loading must bring the sizes into the node as well as into the members; the round trip compares
// members only.
TEST_F(SolidRecord, CubeReadBackHasItsSizesInItsNode) {
    const auto cube = LoadTagged<C3DCube>(StoreTagged(C3DCube(2.0f, 3.0f, 4.0f)));
    ASSERT_NE(cube->CubeNode(), nullptr);
    EXPECT_EQ(cube->CubeNode()->width.getValue(), 2.0f);
    EXPECT_EQ(cube->CubeNode()->height.getValue(), 3.0f);
    EXPECT_EQ(cube->CubeNode()->depth.getValue(), 4.0f);
}

// The ring radius is kept when read, but the dome's points do not depend on it: 5 and 99 give the
// same 81 points.
TEST_F(SolidRecord, HemisphereRingRadiusShapesNothing) {
    // Needs no capture, because Start is a static member of the fixture.
    auto shapeWithRing = [](float ringRadius) {
        CBytes b;
        b.Raw(Start("C3DHemisphere"));
        b.F(2).F(ringRadius).I(8).I(81);
        const auto dome = LoadTagged<C3DHemisphere>(b.Get());
        EXPECT_EQ(dome->GetRingRadius(), ringRadius);
        const SoMFVec3f& points = dome->Surface().CoordinateNode()->point;
        // Copies the points out, because the reference leads into a node of the dome, which is
        // destroyed on return.
        return std::vector<SbVec3f>(points.getValues(0), points.getValues(0) + points.getNum());
    };
    const std::vector<SbVec3f> a = shapeWithRing(5.0f);
    EXPECT_EQ(a.size(), 81u);
    EXPECT_EQ(a, shapeWithRing(99.0f));
}

namespace {
struct CRefusalCase {
    const char* what;
    std::vector<uint8_t> bytes;
};

// Writes both numbers unchecked, so a case can pair a segment count with a vertex count that does
// not belong to it. The radii are always tube 2 and ring 5.
std::vector<uint8_t> Surface(const char* cls, int32_t segments, int32_t count) {
    CBytes b;
    b.Raw(NewClassTag(cls));
    AppendDistinctBaseRecord(b);
    return b.F(2).F(5).I(segments).I(count).Get();
}

// The stated count and the points really present are separate arguments, so a header can promise
// more than follows.
std::vector<uint8_t> Mesh(int32_t count, int32_t rows, int32_t columns, int pointsPresent) {
    CBytes b;
    b.Raw(NewClassTag("C3DMesh"));
    AppendDistinctBaseRecord(b);
    b.I(count).I(rows).I(columns);
    for (int i = 0; i < pointsPresent * 3; ++i)
        b.F(float(i));
    return b.Get();
}
}  // namespace

// Records the program never writes are refused rather than trusted: a surface whose vertex
// count does not follow from its segments, or with too few or too many segments to make,
// and a mesh whose grid its points cannot fill or whose counts the bytes cannot hold.
TEST_F(SolidRecord, InconsistentRecordsAreRefused) {
    // Several cases keep one rule while breaking another. 46339 segments with 46340 * 46340 =
    // 2147395600 vertices agree and still fit 32 bits, so only the segment limit can refuse them;
    // likewise 0 segments with 1 vertex and -1 with 0. A grid of 65536 by 65536 wraps to 0 in 32
    // bits and would seem to fit 5 points, and -2 by -2 multiplies to a harmless-looking 4. The
    // count of 1000000 has only 15 floats behind it.
    const CRefusalCase cases[] = {
        {"torus, no segments", Surface("C3DTorus", 0, 1)},
        {"torus, negative segments", Surface("C3DTorus", -1, 0)},
        {"torus, count one short", Surface("C3DTorus", 35, 1295)},
        {"torus, count one over", Surface("C3DTorus", 35, 1297)},
        {"torus, too many segments", Surface("C3DTorus", 46339, 46340 * 46340)},
        {"hemisphere, no segments", Surface("C3DHemisphere", 0, 1)},
        {"hemisphere, count mismatch", Surface("C3DHemisphere", 8, 64)},
        {"hemisphere, over the limit", Surface("C3DHemisphere", 513, 514 * 514)},
        {"mesh, fewer points than the grid", Mesh(3, 2, 2, 3)},
        {"mesh, negative count", Mesh(-1, 0, 0, 0)},
        {"mesh, negative grid", Mesh(5, -2, -2, 5)},
        {"mesh, grid overflowing 32 bits", Mesh(5, 65536, 65536, 5)},
        {"mesh, more points than bytes", Mesh(1000000, 2, 2, 5)},
        {"mesh, huge count", Mesh(0x7FFFFFFF, 2, 2, 5)},
    };
    for (const CRefusalCase& c : cases)
        EXPECT_THROW(LoadTagged<C3DSceneObject>(c.bytes), CArchiveException) << c.what;
    // The same layouts with consistent numbers read.
    EXPECT_NO_THROW(LoadTagged<C3DSceneObject>(Surface("C3DTorus", 1, 4)));
    // 512 segments is the largest accepted number, with 513 * 513 = 263169 vertices; 513 is
    // refused above.
    EXPECT_NO_THROW(LoadTagged<C3DSceneObject>(Surface("C3DHemisphere", 512, 513 * 513)));
    // Exactly enough points for the grid, where three were refused.
    EXPECT_NO_THROW(LoadTagged<C3DSceneObject>(Mesh(4, 2, 2, 4)));
}
