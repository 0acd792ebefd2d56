/*
 * Tests the text object from the string and settings it is given to the mesh, box and scene nodes
 * that come out. A test takes a text whose nodes exist, changes it through its setters, then
 * compares what the object reports with what its nodes hold, so a setter that updates one and not
 * the other fails. Two measures of place are used side by side: mesh positions, which are taken
 * before the object's transform, and the bounding box, which is taken after it. Saving, copying,
 * assigning and draft mode are checked by demanding exactly the same profile points or vertices
 * afterwards.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoProfileCoordinate2.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "scene/C3DText.h"

namespace {
// The nodes are built before the text is set, so the setters in the tests work on live nodes and
// have to keep them in step. What is left unset counts too: tests rely on the defaults of Arial,
// size 8 and centre justification.
std::unique_ptr<C3DText> Built(const std::string& text = "Orvia") {
    auto t = std::make_unique<C3DText>();
    t->BuildNodes();
    t->SetText(text);
    return t;
}

// The x range the text's drawn vertices take.
std::pair<float, float> DrawnXRange(const C3DText& t) {
    const std::vector<float>& p = t.GetGeometry().mesh.positions;
    // The range starts inverted so that the first vertex replaces both ends. A text that draws
    // nothing leaves it at 1e30 and -1e30. Positions are flat x, y, z triples, hence the step of
    // 3.
    std::pair<float, float> range{1e30f, -1e30f};
    for (size_t i = 0; i < p.size(); i += 3)
        range = {std::min(range.first, p[i]), std::max(range.second, p[i])};
    return range;
}

// Reads the points back from the scene node and not from the profile object. Comparing the two
// shows that a change of the profile also reached what is drawn.
std::vector<C3DBevelProfile::Coord> NodePoints(const C3DText& t) {
    std::vector<C3DBevelProfile::Coord> out;
    const SoMFVec2f& f = t.GetProfile().CoordinateNode()->point;
    for (int j = 0; j < f.getNum(); ++j)
        out.push_back({f[j][0], f[j][1]});
    return out;
}

// The box includes the transform: scaling, turning or moving the text changes it, while the mesh
// positions stay as they were.
C3DBox Box(const C3DText& t) {
    C3DBox b;
    t.GetBoundingBox(b);
    return b;
}

void ExpectVecNear(const C3DVec& a, const C3DVec& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

// A carriage return ends a line and does not open a new one, so "A\r" is one line and a lone "\r"
// is one empty line. Line feeds are dropped wherever they stand, which joins "A\nB" into "AB".
// Bytes above 127 pass through untouched, so UTF-8 letters survive the split.
TEST(TextLines, SplitOnCarriageReturnsOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"Orvia", {"Orvia"}},
        {"A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"A\r\rB", {"A", "", "B"}},
        {"A\r", {"A"}},
        {"\r", {""}},
        {"A\nB", {"AB"}},
        {"\r\rX", {"", "", "X"}},
        {"\xC3\x84rger\r\xE2\x82\xAC", {"\xC3\x84rger", "\xE2\x82\xAC"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTextLines(c.text), c.lines) << "text \"" << c.text << "\"";
}

TEST(Text, ShapeDrawsTheLines) {
    auto t = Built("One\r\nTwo\r\n");
    EXPECT_EQ(t->GetLines(), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(t->GetLineCount(), 2);
    EXPECT_GT(t->Shape().FaceSet()->coordIndex.getNum(), 0);
    EXPECT_EQ(t->Shape().Coordinates()->point.getNum(), int(t->GetGeometry().mesh.VertexCount()));
    // Emptying the text has to clear the face set as well, or the old letters would stay on
    // screen.
    t->SetText("");
    EXPECT_TRUE(t->GetLines().empty());
    EXPECT_EQ(t->GetLineCount(), 0);
    EXPECT_EQ(t->GetText(), "");
    EXPECT_EQ(t->Shape().FaceSet()->coordIndex.getNum(), 0);
}

// Children are counted from the end, so nodes that come before these three do not matter to the
// test. In an Inventor separator a node acts on the siblings after it, so the font and profile
// have to stand before the shape.
TEST(Text, BuiltTextHasItsNodesInOrder) {
    auto t = Built();
    EXPECT_EQ(t->GetType(), kTypeText);
    SoSeparator* root = t->RootNode();
    const int n = root->getNumChildren();
    ASSERT_GE(n, 3);
    EXPECT_EQ(root->getChild(n - 3), t->FontNode());
    EXPECT_EQ(root->getChild(n - 2), t->GetProfile().GetRootNode());
    EXPECT_EQ(root->getChild(n - 1), t->Shape().Root());
    // Centred: the line's ink lies about both sides of x = 0.
    const auto [left, right] = DrawnXRange(*t);
    // The margin of 5 on both sides rules out a left or right justified line, which would have one
    // end near 0.
    EXPECT_LT(left, -5);
    EXPECT_GT(right, 5);
    EXPECT_FLOAT_EQ(t->FontNode()->size.getValue(), 8.0f);
    EXPECT_EQ(std::string(t->FontNode()->name.getValue().getString()), "Arial");
}

// The fallback applies to the font name alone. The face name is stored as given, so the two can
// differ afterwards.
TEST(Text, EmptyFontNameBecomesTimesNewRoman) {
    auto t = Built();
    t->SetFont("", "Arial");
    EXPECT_EQ(t->GetFontName(), "Times New Roman");
    EXPECT_EQ(t->GetFaceName(), "Arial");
    EXPECT_EQ(std::string(t->FontNode()->name.getValue().getString()), "Times New Roman");
}

// The steps run on one object, so each expected name builds on the step before: bold, then italic
// added, then bold taken away leaves "Arial:Italic". The face name has to stay bare throughout,
// since the style suffix belongs to the font name.
TEST(Text, StyleTogglesRebuildTheFontName) {
    auto t = Built();
    t->SetFont("Arial", "Arial");
    struct Step {
        bool isBold;
        int value;
        const char* fontName;
    };
    const Step steps[] = {
        {true, 1, "Arial:Bold"},        {false, 1, "Arial:Bold Italic"},
        {true, 1, "Arial:Bold Italic"},  // unchanged value: nothing happens
        {true, 0, "Arial:Italic"},      {false, 0, "Arial"},
    };
    for (const Step& s : steps) {
        if (s.isBold)
            t->SetBold(s.value);
        else
            t->SetItalic(s.value);
        EXPECT_EQ(t->GetFontName(), s.fontName);
        EXPECT_EQ(t->GetFaceName(), "Arial");
        EXPECT_EQ(std::string(t->FontNode()->name.getValue().getString()), s.fontName);
    }
}

// The face is what stands before the colon, and is cut to 255 characters: a name of 300 comes back
// as its first 255.
TEST(TextStyleNames, FaceAndSuffix) {
    EXPECT_EQ(FaceOfFontName("Times New Roman:Bold Italic"), "Times New Roman");
    EXPECT_EQ(FaceOfFontName("Arial"), "Arial");
    EXPECT_EQ(FaceOfFontName(std::string(300, 'x')), std::string(255, 'x'));
    EXPECT_EQ(StyledFontName("Arial", true, true), "Arial:Bold Italic");
    EXPECT_EQ(StyledFontName("Arial", false, true), "Arial:Italic");
}

// Changing the justification shifts the drawn vertices along the text's own x axis, and the
// translation has to make up for it. The turn matters here: a correction along the world's x axis
// alone would move the box centre.
TEST(Text, JustificationKeepsTheBoxCentre) {
    auto t = Built("Wide line\rI");
    t->SetRotation(C3DRotation(C3DVec(0.3f, 1, 0.1f), 0.7f));
    t->SetTranslation(C3DVec(2, -1, 3));
    const C3DVec centre = Box(*t).Centre();
    // Centre comes last because the text starts out centred. Setting the value it already has
    // changes nothing, so as the first step it would prove nothing.
    for (int j : {kJustifyLeft, kJustifyRight, kJustifyCentre}) {
        t->SetJustification(j);
        const auto [left, right] = DrawnXRange(*t);
        // Left: the lines start at x = 0; right: they end there.
        if (j == kJustifyLeft) {
            // The tolerance is wide because the ink of a letter need not begin exactly where its
            // line does.
            EXPECT_NEAR(left, 0, 1.0f);
        }
        if (j == kJustifyRight) {
            EXPECT_NEAR(right, 0, 1.0f);
        }
        ExpectVecNear(Box(*t).Centre(), centre, 1e-3f);
    }
    EXPECT_EQ(t->GetJustification(), kJustifyCentre);
}

TEST(Text, LeftJustificationMovesTheObjectByHalfItsWidth) {
    auto t = Built("I");
    const C3DBox centred = Box(*t);
    t->SetJustification(kJustifyLeft);
    // The line now starts at x = 0 instead of being centred on it, so the translation moves
    // it back by half its advance.
    ASSERT_EQ(t->GetGeometry().lineWidths.size(), 1u);
    const float halfWidth = t->GetGeometry().lineWidths[0] / 2;
    EXPECT_GT(halfWidth, 0.5f);
    EXPECT_NEAR(t->GetTransform().translation.x, -halfWidth, 1e-3f);
    ExpectVecNear(Box(*t).Centre(), centred.Centre(), 1e-3f);
}

// The translation is compared exactly: setting the current value must skip the correction
// altogether, not apply one that is nearly zero.
TEST(Text, SameJustificationChangesNothing) {
    auto t = Built();
    t->SetTranslation(C3DVec(1, 2, 3));
    t->SetJustification(kJustifyCentre);
    EXPECT_EQ(t->GetTransform().translation, C3DVec(1, 2, 3));
}

// The target box is measured with the first text at scale 2. The second text is more than twice as
// long, so its x scale has to drop below 2 to fit the same width.
TEST(Text, FitTextToBoxTakesWidthAndDepth) {
    auto t = Built("Orvia");
    t->SetDepth(10);
    t->SetBevelDepth(50);
    t->SetScale(C3DVec(2, 2, 1));
    const C3DBox before = Box(*t);
    t->SetText("Orvia Orvia");
    t->FitTextToBox(before);
    const C3DBox after = Box(*t);
    EXPECT_NEAR(after.max.x - after.min.x, before.max.x - before.min.x, 1e-3f);
    EXPECT_NEAR(after.max.z - after.min.z, before.max.z - before.min.z, 1e-3f);
    // Height follows width, so the text keeps its proportions.
    const C3DVec s = t->GetTransform().scale;
    EXPECT_FLOAT_EQ(s.x, s.y);
    EXPECT_LT(s.x, 2.0f);
}

// With both boxes clamped, x becomes 1 / 0.05 = 20 and y follows it. The target's depth of 0 is
// clamped as well, so z becomes 0.05 / 0.05 = 1 and not 0, which would flatten the text for good.
TEST(Text, FitTextToBoxTreatsAFlatBoxAsSmall) {
    auto t = Built("");  // empty text: an empty box, every extent counts as 0.05
    t->FitTextToBox(C3DBox(C3DVec(0, 0, 0), C3DVec(1, 1, 0)));
    EXPECT_FLOAT_EQ(t->GetTransform().scale.x, 20.0f);
    EXPECT_FLOAT_EQ(t->GetTransform().scale.y, 20.0f);
    EXPECT_FLOAT_EQ(t->GetTransform().scale.z, 1.0f);
}

// Depth 10 gives a straight part from -1 to 1. Bevel depth 50 adds 0.625 beyond each end and
// raises the outline by the same 0.625, which puts the outer points at 1 + 0.625 = 1.625.
TEST(Text, BevelTypeTakesTheTextsSizes) {
    auto t = Built();
    t->SetDepth(10);
    t->SetBevelDepth(50);
    t->SetBevelType(C3DBevelProfile::k45Degree);
    EXPECT_EQ(t->GetBevelType(), C3DBevelProfile::k45Degree);
    const std::vector<C3DBevelProfile::Coord> expected{{-1.625f, 0}, {-1.0f, 0.625f}, {1.0f, 0.625f}, {1.625f, 0}};
    EXPECT_EQ(t->GetProfile().GetPoints(), expected);
    EXPECT_EQ(NodePoints(*t), expected);
}

TEST(Text, DraftModeDropsTheBevelAndRestoresItExactly) {
    for (int type = 1; type < C3DBevelProfile::kBevelTypeCount; ++type) {
        auto t = Built();
        // Depth 7 gives a straight part from -0.7 to 0.7. Without a bevel the profile has just
        // those two points, so the draft must show 0.7 at index 1.
        t->SetDepth(7);
        t->SetBevelDepth(33);
        t->SetBevelType(type);
        const std::vector<C3DBevelProfile::Coord> before = t->GetProfile().GetPoints();

        // Saving has to come before draft mode, which overwrites the bevel type and the draw style
        // that the restore puts back.
        t->SaveRenderState();
        t->EnterDraftMode();
        EXPECT_EQ(t->GetBevelType(), C3DBevelProfile::kNone);
        EXPECT_EQ(t->GetDrawStyle(), kDrawLines);
        // The draft keeps the straight extrusion.
        EXPECT_FLOAT_EQ(t->GetProfile().GetPoints()[1].x, 0.7f);

        t->RestoreRenderState();
        EXPECT_EQ(t->GetBevelType(), type);
        EXPECT_EQ(t->GetDrawStyle(), kDrawFilled);
        EXPECT_EQ(t->GetProfile().GetPoints(), before) << "type " << type;
        EXPECT_EQ(NodePoints(*t), before) << "type " << type;
    }
}

TEST(Text, CopyHasItsOwnProfileAndTheFaceName) {
    auto t = Built("Copy me");
    t->SetFont("Arial", "Arial");
    t->SetBold(1);
    t->SetDepth(7);
    t->SetBevelDepth(30);
    t->SetBevelType(C3DBevelProfile::kTriangle);
    t->SetJustification(kJustifyRight);
    t->SetComplexity(70);

    // The copy has no nodes until it is built, yet its settings and profile points can be read at
    // once. The profile must be a separate object, or a later bevel change to one text would alter
    // the other.
    std::unique_ptr<C3DText> copy = t->CloneAs<C3DText>();
    EXPECT_FALSE(copy->IsBuilt());
    EXPECT_EQ(copy->GetType(), kTypeText);
    EXPECT_EQ(copy->GetFontName(), "Arial:Bold");
    EXPECT_EQ(copy->GetFaceName(), "Arial");
    EXPECT_EQ(copy->GetText(), "Copy me");
    EXPECT_EQ(copy->GetBold(), 1);
    EXPECT_EQ(copy->GetJustification(), kJustifyRight);
    EXPECT_EQ(copy->GetComplexity(), 70);
    EXPECT_NE(&copy->GetProfile(), &t->GetProfile());
    EXPECT_EQ(copy->GetProfile().GetPoints(), t->GetProfile().GetPoints());
    copy->BuildNodes();
    EXPECT_EQ(NodePoints(*copy), t->GetProfile().GetPoints());
    EXPECT_EQ(copy->GetLines(), (std::vector<std::string>{"Copy me"}));
    EXPECT_EQ(copy->GetGeometry().mesh.positions, t->GetGeometry().mesh.positions);
}

TEST(Text, AssignmentPutsASavedStateBack) {
    auto t = Built("Before");
    t->SetDepth(4);
    t->SetBevelDepth(20);
    t->SetBevelType(C3DBevelProfile::kSquare1);
    // The copy serves as a snapshot without nodes. Assigning it back to a built text has to
    // refresh that text's existing nodes, which is why the font node and profile node are checked
    // along with the fields.
    std::unique_ptr<C3DText> saved = t->CloneAs<C3DText>();

    t->SetText("After\rtwo");
    t->SetFont("Times New Roman", "Times New Roman");
    t->SetItalic(1);
    t->SetDepth(20);
    t->SetBevelType(C3DBevelProfile::kAngled);

    *t = *saved;
    EXPECT_EQ(t->GetText(), "Before");
    EXPECT_EQ(t->GetLines(), (std::vector<std::string>{"Before"}));
    // What is drawn is the saved state's own geometry.
    saved->BuildNodes();
    EXPECT_EQ(t->GetGeometry().mesh.positions, saved->GetGeometry().mesh.positions);
    EXPECT_EQ(t->GetFontName(), "Arial");
    EXPECT_EQ(std::string(t->FontNode()->name.getValue().getString()), "Arial");
    EXPECT_EQ(t->GetItalic(), 0);
    EXPECT_EQ(t->GetDepth(), 4);
    EXPECT_EQ(t->GetBevelType(), C3DBevelProfile::kSquare1);
    EXPECT_EQ(NodePoints(*t), saved->GetProfile().GetPoints());
}

TEST(Text, InsertedTextIsCentredTurnedAndExtruded) {
    std::unique_ptr<C3DText> t = C3DText::CreateForInsert("Hello", "Times New Roman");
    ASSERT_TRUE(t->IsBuilt());
    EXPECT_EQ(t->GetText(), "Hello");
    EXPECT_EQ(t->GetFontName(), "Times New Roman");
    EXPECT_EQ(t->GetFaceName(), "Times New Roman");
    EXPECT_EQ(t->GetDepth(), 10);
    EXPECT_EQ(t->GetBevelDepth(), 50);
    EXPECT_EQ(t->GetBevelType(), C3DBevelProfile::kNone);
    EXPECT_EQ(t->GetProfile().GetPoints(), (std::vector<C3DBevelProfile::Coord>{{-1.0f, 0}, {1.0f, 0}}));
    const C3DTransform& tr = t->GetTransform();
    EXPECT_FLOAT_EQ(tr.rotation.angle, 5.7736902f);
    EXPECT_EQ(tr.rotation.axis, C3DVec(-0.06705190f, -0.99759698f, -0.01741890f));
    // Centred on its unturned box: the centre is the box's, the translation lifts it by -y.
    EXPECT_NEAR(tr.centre.x, 0, 0.05f);  // centre justification
    // The letters stand on their baseline, so the middle of the box lies above y = 0. A
    // translation of minus that height brings the middle down to 0.
    EXPECT_GT(tr.centre.y, 1.0f);
    EXPECT_FLOAT_EQ(tr.translation.y, -tr.centre.y);
    EXPECT_EQ(tr.scale, C3DVec(1, 1, 1));
    // Extruded 2 units deep: the text spans z from -1 to 1 before it is turned.
    C3DText flat(*t);
    // A copy is turned back so that the inserted text keeps its rotation. In the turned box the
    // letters' width would add to the z extent and hide the depth of 2.
    flat.BuildNodes();
    flat.SetRotation(C3DRotation());
    const C3DBox box = Box(flat);
    EXPECT_NEAR(box.max.z - box.min.z, 2.0f, 1e-4f);
}

// The geometry is built when what it depends on changes and kept otherwise: a drag's
// coarser look and the way back take the geometry kept for each, and an edit that changes
// nothing drawn builds nothing.
TEST(Text, GeometryIsBuiltOnChangeAndKept) {
    auto t = Built("Kept");
    t->SetBevelDepth(50);
    t->SetBevelType(C3DBevelProfile::k45Degree);
    // Addresses are compared and not contents, because equal contents could also come from a
    // needless rebuild. The geometry at full complexity must outlive the switch to 50, since it is
    // read again just below.
    const CTextGeometry* full = &t->GetGeometry();
    t->SetComplexity(50);
    const CTextGeometry* draft = &t->GetGeometry();
    EXPECT_NE(draft, full);
    EXPECT_LT(draft->mesh.TriangleCount(), full->mesh.TriangleCount());
    t->SetComplexity(100);
    EXPECT_EQ(&t->GetGeometry(), full);
    t->SetComplexity(50);
    EXPECT_EQ(&t->GetGeometry(), draft);
    t->SetComplexity(100);
    t->UpdateNodes();
    t->SetText("Kept");
    EXPECT_EQ(&t->GetGeometry(), full);
    t->SetText("Other");
    EXPECT_NE(&t->GetGeometry(), full);
}
