/*
 * Checks a bevel profile that keeps a fixed template outline per type and derives its current
 * points from that template, a depth offset and a bevel scale. The helpers build a sized profile,
 * read points back out of the scene graph node, and pass a profile through an in-memory archive.
 * Setter tests compare both the computed points and the ones held by the coordinate node, because
 * these are separate copies that can differ after an assignment. Archive tests cover the exact
 * bytes of the current record, a round trip, the older layout, and cut or inconsistent records,
 * which have to throw CArchiveException.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoLinearProfile.h>
#include <Inventor/nodes/SoProfileCoordinate2.h>

#include <memory>
#include <vector>

#include "scene/C3DBevelProfile.h"
#include "tests/scene/TextTestBytes.h"

namespace {
using Coord = C3DBevelProfile::Coord;

// A profile the way the text sets it up: type, then depth, then bevel depth.
std::unique_ptr<C3DBevelProfile> Sized(int type, int depth, int bevelDepth) {
    // Building the nodes first lets the setters carry their results into them, so tests can call
    // NodePoints without UpdateNodes. The setter order matters as well: SetDepth works with
    // whatever scale is current, and SetBevelDepth then rescales both coordinates while keeping
    // the offset.
    auto p = std::make_unique<C3DBevelProfile>();
    p->BuildNodes();
    p->SetBevelType(type);
    p->SetDepth(depth);
    p->SetBevelDepth(bevelDepth);
    return p;
}

// Reads what the scene graph would draw, not the profile's own point list. Callers build the nodes
// first, since the node pointer is dereferenced directly.
std::vector<Coord> NodePoints(const C3DBevelProfile& p) {
    std::vector<Coord> out;
    const SoMFVec2f& f = p.CoordinateNode()->point;
    for (int j = 0; j < f.getNum(); ++j)
        out.push_back({f[j][0], f[j][1]});
    return out;
}

void ExpectPointsNear(const std::vector<Coord>& actual, const std::vector<Coord>& expected) {
    // A failed ASSERT leaves only this helper, not the calling test. It is needed here because the
    // loop indexes actual by the size of expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t j = 0; j < expected.size(); ++j) {
        EXPECT_NEAR(actual[j].x, expected[j].x, 1e-6) << "point " << j;
        EXPECT_NEAR(actual[j].y, expected[j].y, 1e-6) << "point " << j;
    }
}

// Takes a non-const profile because the same Serialize method both stores and loads, depending on
// the archive's mode.
std::vector<uint8_t> Write(C3DBevelProfile& p) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    p.Serialize(ar);
    return bytes;
}

void Read(C3DBevelProfile& p, const std::vector<uint8_t>& bytes) {
    CArchive ar(CArchive::kLoad, bytes);
    p.Serialize(ar);
    // A load that skips a trailing field would still produce plausible values; requiring zero
    // bytes left catches it.
    EXPECT_EQ(ar.Remaining(), 0u);
}
}  // namespace

// The half decides which way a point moves with depth. Only an odd count has a middle, at index n
// / 2: for n = 5 that is j = 2, with two front points before it and two back points after it.
TEST(EProfileHalf, EvenAndOddProfiles) {
    struct Case {
        int n;
        std::vector<EProfileHalf> halves;
    };
    using H = EProfileHalf;
    const Case cases[] = {
        {2, {H::kFront, H::kBack}},
        {3, {H::kFront, H::kMiddle, H::kBack}},
        {4, {H::kFront, H::kFront, H::kBack, H::kBack}},
        {5, {H::kFront, H::kFront, H::kMiddle, H::kBack, H::kBack}},
        {6, {H::kFront, H::kFront, H::kFront, H::kBack, H::kBack, H::kBack}},
    };
    for (const Case& c : cases)
        for (int j = 0; j < c.n; ++j)
            EXPECT_EQ(ProfileHalfOf(j, c.n), c.halves[size_t(j)]) << "n " << c.n << " j " << j;
}

TEST(BevelProfile, NewProfileShowsTheUnscaledTemplate) {
    // The scale starts at 0.1, yet the points are the plain template: x is 0.25 here, not 0.025.
    // Points 1 and 2 coincide until a depth pulls the two halves apart.
    C3DBevelProfile p(C3DBevelProfile::k45Degree);
    EXPECT_EQ(p.GetType(), kTypeBevelProfile);
    EXPECT_FLOAT_EQ(p.GetDepthOffset(), 0.1f);
    EXPECT_FLOAT_EQ(p.GetBevelScale(), 0.1f);
    EXPECT_EQ(p.GetPointCount(), 4);
    ExpectPointsNear(p.GetPoints(), {{-0.25f, 0}, {0, 0.25f}, {0, 0.25f}, {0.25f, 0}});
    EXPECT_EQ(p.GetIndices(), (std::vector<int32_t>{0, 1, 2, 3}));
    p.BuildNodes();
    ExpectPointsNear(NodePoints(p), p.GetPoints());
    const SoMFInt32& index = p.LinearProfileNode()->index;
    ASSERT_EQ(index.getNum(), 4);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(index[j], j);
}

// Current points = template scaled by s, front half moved by -d and back half by +d.
TEST(BevelProfile, SizedPointsPerType) {
    // The offset d is depth / 10 and the scale s is bevelDepth / 20, so depth 10 and bevelDepth 50
    // give d = 1.0 and s = 2.5.
    struct Case {
        int type, depth, bevelDepth;
        std::vector<Coord> expected;
    };
    // Traced for the first row: template x -0.25 * 2.5 - 1.0 = -1.625, and height 0.25 * 2.5 =
    // 0.625. Heights never take the offset. The kNone points end up at -d and +d alone, so they
    // collapse onto the origin at depth 0.
    const Case cases[] = {
        {C3DBevelProfile::k45Degree, 10, 50, {{-1.625f, 0}, {-1.0f, 0.625f}, {1.0f, 0.625f}, {1.625f, 0}}},
        {C3DBevelProfile::kNone, 10, 50, {{-1.0f, 0}, {1.0f, 0}}},
        {C3DBevelProfile::kNone, 0, 50, {{0, 0}, {0, 0}}},
        // The middle point of the odd profile keeps x = 0 whatever d is.
        {C3DBevelProfile::kAngled, 7, 30, {{-1.45f, 0}, {0, 0.75f}, {1.45f, 0}}},
        {C3DBevelProfile::k30Degree, 10, 50, {{-1.625f, 0}, {-1.0f, 0.36f}, {1.0f, 0.36f}, {1.625f, 0}}},
        {C3DBevelProfile::kSquare1,
         10,
         50,
         {{-1.625f, 0},
          {-1.625f, 0.625f},
          {-1, 0.625f},
          {-1, 0},
          {1, 0},
          {1, 0.625f},
          {1.625f, 0.625f},
          {1.625f, 0}}},
        {C3DBevelProfile::kTriangle,
         10,
         50,
         {{-2.25f, 0}, {-1.625f, 0.625f}, {-1, 0}, {1, 0}, {1.625f, 0.625f}, {2.25f, 0}}},
        // Negative depth counts as none.
        {C3DBevelProfile::k45Degree, -5, 50, {{-0.625f, 0}, {0, 0.625f}, {0, 0.625f}, {0.625f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " depth " + std::to_string(c.depth));
        const auto p = Sized(c.type, c.depth, c.bevelDepth);
        EXPECT_GE(p->GetDepthOffset(), 0.0f);
        ExpectPointsNear(p->GetPoints(), c.expected);
        ExpectPointsNear(NodePoints(*p), c.expected);
    }
}

// Depth -3 would give an offset of -0.3 and push the halves through each other. The later SetDepth
// call also has to keep the heights already scaled by SetBevelDepth, or the comparison with a
// profile sized at depth 0 would fail.
TEST(BevelProfile, NegativeDepthClampsTheOffsetToZero) {
    auto p = Sized(C3DBevelProfile::kSquare2, 10, 40);
    p->SetDepth(-3);
    EXPECT_EQ(p->GetDepthOffset(), 0.0f);
    EXPECT_EQ(p->GetPoints(), Sized(C3DBevelProfile::kSquare2, 0, 40)->GetPoints());
}

TEST(BevelProfile, SetDepthAloneLeavesHeightsUnscaled) {
    C3DBevelProfile p;
    p.BuildNodes();
    p.SetBevelType(C3DBevelProfile::k60Degree);
    // SetDepth rewrites x only: 0.25 * 0.1 + 1.0 = 1.025, while y stays at the template's 0.433
    // until SetBevelDepth runs.
    p.SetDepth(10);  // s is still 0.1
    ExpectPointsNear(p.GetPoints(), {{-1.025f, 0}, {-1.0f, 0.433f}, {1.0f, 0.433f}, {1.025f, 0}});
}

// Exact equality holds because points are recomputed from the template. Scaling the previous
// points again would compound the scale or leave rounding differences.
TEST(BevelProfile, ResettingTheSameTypeReproducesThePointsExactly) {
    for (int type = 0; type < C3DBevelProfile::kBevelTypeCount; ++type) {
        const auto owner = Sized(type, 13, 37);
        C3DBevelProfile& p = *owner;
        const std::vector<Coord> before = p.GetPoints();
        p.SetBevelType(C3DBevelProfile::kNone);
        p.SetBevelType(type);
        p.SetDepth(13);
        p.SetBevelDepth(37);
        EXPECT_EQ(p.GetPoints(), before) << "type " << type;
        EXPECT_EQ(NodePoints(p), before) << "type " << type;
    }
}

TEST(BevelProfile, UnknownTypeIsIgnored) {
    const auto owner = Sized(C3DBevelProfile::kTriangle, 10, 50);
    C3DBevelProfile& p = *owner;
    const std::vector<Coord> before = p.GetPoints();
    for (int bad : {-1, 8, 1000}) {
        p.SetBevelType(bad);
        EXPECT_EQ(p.GetBevelType(), C3DBevelProfile::kTriangle);
        EXPECT_EQ(p.GetPoints(), before);
    }
}

TEST(BevelProfile, CopyAndAssignmentShowTheSourcePoints) {
    const auto sourceOwner = Sized(C3DBevelProfile::kSquare2, 7, 30);
    const C3DBevelProfile& source = *sourceOwner;
    EXPECT_FLOAT_EQ(source.GetDepthOffset(), 0.7f);
    EXPECT_FLOAT_EQ(source.GetBevelScale(), 1.5f);

    // A copy takes the data but not the nodes; it has none until its own BuildNodes.
    C3DBevelProfile copy(source);
    EXPECT_FALSE(copy.IsBuilt());
    EXPECT_EQ(copy.GetRootNode(), nullptr);
    EXPECT_EQ(copy.GetType(), kTypeBevelProfile);
    copy.BuildNodes();
    EXPECT_EQ(NodePoints(copy), source.GetPoints());

    const auto targetOwner = Sized(C3DBevelProfile::kAngled, 1, 1);
    C3DBevelProfile& target = *targetOwner;
    // Assignment changes the target's data and leaves its existing nodes alone, so the old node
    // points are kept here to prove that.
    const std::vector<Coord> shownBefore = NodePoints(target);
    target = source;
    EXPECT_EQ(target.GetPoints(), source.GetPoints());
    EXPECT_EQ(target.GetTemplatePoints(), source.GetTemplatePoints());
    EXPECT_EQ(target.GetIndices(), source.GetIndices());
    EXPECT_EQ(target.GetBevelType(), source.GetBevelType());
    EXPECT_EQ(target.GetDepthOffset(), source.GetDepthOffset());
    EXPECT_EQ(target.GetBevelScale(), source.GetBevelScale());
    EXPECT_EQ(NodePoints(target), shownBefore);  // until its next UpdateNodes
    target.UpdateNodes();
    EXPECT_EQ(NodePoints(target), source.GetPoints());
}

TEST(BevelProfile, RecordIsByteExact) {
    const auto owner = Sized(C3DBevelProfile::kAngled, 10, 50);
    C3DBevelProfile& p = *owner;
    CBytes expected;
    expected.BaseRecord(12);
    // In order: depth offset, bevel scale, reserved value, point count, type. The template and
    // current points follow, each list with a 4-byte count, then the indices. The current x is 0.5
    // * 2.5 + 1.0 = 2.25. These values are exact in binary, so no rounding disturbs the byte
    // comparison.
    expected.F32(1.0f).F32(2.5f).I32(0).I32(3).I32(1);
    expected.I32(3).Floats({-0.5f, 0, 0, 0.5f, 0.5f, 0});
    expected.I32(3).Floats({-2.25f, 0, 0, 1.25f, 2.25f, 0});
    expected.I32(3).I32(0).I32(1).I32(2);
    EXPECT_EQ(Write(p), expected.Get());
}

TEST(BevelProfile, RoundTripRebuildsNodesFromTheStoredPoints) {
    const auto sourceOwner = Sized(C3DBevelProfile::kSquare1, 4, 22);
    C3DBevelProfile& source = *sourceOwner;
    // Starts with another type and built nodes, so stale state would show. Loading drops the
    // nodes, and they must be built again before NodePoints is used.
    C3DBevelProfile read(C3DBevelProfile::kTriangle);
    read.BuildNodes();
    Read(read, Write(source));
    EXPECT_EQ(read.GetBevelType(), C3DBevelProfile::kSquare1);
    EXPECT_EQ(read.GetDepthOffset(), source.GetDepthOffset());
    EXPECT_EQ(read.GetBevelScale(), source.GetBevelScale());
    EXPECT_EQ(read.GetPointCount(), 8);
    EXPECT_EQ(read.GetPoints(), source.GetPoints());
    EXPECT_EQ(read.GetTemplatePoints(), source.GetTemplatePoints());
    EXPECT_EQ(read.GetIndices(), source.GetIndices());
    EXPECT_FALSE(read.IsBuilt());
    read.BuildNodes();
    EXPECT_EQ(NodePoints(read), source.GetPoints());
}

namespace {
// An older profile record: sizes, count, type, one unused int32, then the point lists
// with 2-byte counts and 12 bytes per point, the index list and one unused list.
CBytes OldAngledRecord(int32_t version) {
    CBytes b;
    b.BaseRecord(version);
    b.F32(0.4f).F32(1.5f).I32(77).I32(3).I32(C3DBevelProfile::kAngled).I32(-1);
    b.U16(3);
    // Each point is an int32 followed by x and y. The int32 is skipped on load, whether it holds 0
    // or 9 as below.
    b.I32(0).Floats({-0.5f, 0}).I32(0).Floats({0, 0.5f}).I32(0).Floats({0.5f, 0});
    b.U16(3);
    b.I32(9).Floats({-1.15f, 0}).I32(9).Floats({0, 0.75f}).I32(9).Floats({1.15f, 0});
    b.U16(3).I32(0).I32(1).I32(2);
    // Nothing of this list is kept, but the reader still has to consume it, or Read would report
    // bytes left over.
    b.U16(2).I32(5).I32(6);
    return b;
}
}  // namespace

TEST(BevelProfile, OlderRecordLayoutIsRead) {
    for (int32_t version : {1, 7}) {
        C3DBevelProfile p;
        Read(p, OldAngledRecord(version).Get());
        // Both old versions share one layout, and the loaded object reports the current version
        // rather than the one in the record.
        EXPECT_EQ(p.GetVersion(), 12);
        EXPECT_EQ(p.GetBevelType(), C3DBevelProfile::kAngled);
        EXPECT_FLOAT_EQ(p.GetDepthOffset(), 0.4f);
        EXPECT_FLOAT_EQ(p.GetBevelScale(), 1.5f);
        EXPECT_EQ(p.GetReserved(), 77);
        EXPECT_EQ(p.GetTemplatePoints(), (std::vector<Coord>{{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}}));
        EXPECT_EQ(p.GetPoints(), (std::vector<Coord>{{-1.15f, 0}, {0, 0.75f}, {1.15f, 0}}));
        EXPECT_EQ(p.GetIndices(), (std::vector<int32_t>{0, 1, 2}));
    }
}

TEST(BevelProfile, EveryTruncationOfARecordFailsCleanly) {
    const auto sourceOwner = Sized(C3DBevelProfile::kSquare2, 10, 50);
    C3DBevelProfile& source = *sourceOwner;
    for (const std::vector<uint8_t>& full : {Write(source), OldAngledRecord(7).Get()}) {
        // Stops one byte short of the full size, since the complete record is valid. Each cut gets
        // a new profile, so a partial load cannot influence the next one.
        for (size_t n = 0; n < full.size(); ++n) {
            const std::vector<uint8_t> cut(full.begin(), full.begin() + long(n));
            C3DBevelProfile p;
            CArchive ar(CArchive::kLoad, cut);
            EXPECT_THROW(p.Serialize(ar), CArchiveException) << "cut at " << n;
        }
    }
}

TEST(BevelProfile, DamagedRecordsAreRefused) {
    // Builds a current-layout record with chosen counts. At most four entries per list are
    // written, so a huge count promises data that is not there, and a negative one writes no
    // entries. The indices run 0, 1, 2 and end in lastIndex when indexCount is 4.
    auto record = [](int32_t n, int32_t type, int32_t pointCount, int32_t indexCount, int32_t lastIndex) {
        CBytes b;
        b.BaseRecord(12);
        b.F32(1).F32(2.5f).I32(0).I32(n).I32(type);
        b.I32(pointCount);
        for (int32_t j = 0; j < pointCount && j < 4; ++j)
            b.Floats({0, 0});
        b.I32(pointCount);
        for (int32_t j = 0; j < pointCount && j < 4; ++j)
            b.Floats({0, 0});
        b.I32(indexCount);
        for (int32_t j = 0; j < indexCount && j < 4; ++j)
            b.I32(j + 1 < indexCount ? j : lastIndex);
        return b.Get();
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each row breaks one rule. In the "count not the type's" row all counts agree on 3 and the
    // indices are in range, but type 3 has four points. Index 4 is the first one past four points.
    const Case cases[] = {
        {"huge point count", record(4, 3, 0x7FFFFFFF, 4, 3)}, {"negative point count", record(4, 3, -1, 4, 3)},
        {"huge index count", record(4, 3, 4, 0x40000000, 3)}, {"unknown type", record(4, 9, 4, 4, 3)},
        {"count not the type's", record(3, 3, 3, 3, 2)},      {"index beyond the points", record(4, 3, 4, 4, 4)},
        {"negative index", record(4, 3, 4, 4, -1)},
    };
    {
        // Shows that the builder's output is otherwise acceptable, so the exceptions below come
        // from the damage. It also shows that all-zero points load: coordinates are not checked
        // against the type's template.
        C3DBevelProfile sound;
        Read(sound, record(4, 3, 4, 4, 3));  // the undamaged form reads
    }
    for (const Case& c : cases) {
        C3DBevelProfile p;
        CArchive ar(CArchive::kLoad, c.bytes);
        EXPECT_THROW(p.Serialize(ar), CArchiveException) << c.what;
    }
}
