/*
 * Checks how a C3DText is stored in and restored from a CArchive, down to the single byte.
 * Expected streams are spelled out by hand with CBytes: the scene-object part, the text fields, an
 * embedded profile object, then trailing integers and the face name. Write and Read run Serialize
 * in its two directions, so a test can compare a stored record with a hand-built one, or hand the
 * reader a record of an older version. The fields follow each other by position, so the helpers
 * must be called in stored order. Further tests shorten, corrupt, re-encode or lengthen records.
 */
#include <gtest/gtest.h>

#include <Inventor/nodes/SoFont.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/C3DText.h"
#include "tests/scene/TextTestBytes.h"

namespace {
using Coord = C3DBevelProfile::Coord;

// The parameter is not const because the same Serialize both stores and loads; the direction comes
// from the archive's mode.
std::vector<uint8_t> Write(C3DText& t) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    t.Serialize(ar);
    return bytes;
}

// Loads into a fresh text on which BuildNodes was never called, so anything built afterwards is
// the work of Serialize. The leftover check catches a layout that is read too short without
// throwing. It is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
// value.
std::unique_ptr<C3DText> Read(const std::vector<uint8_t>& bytes) {
    auto t = std::make_unique<C3DText>();
    CArchive ar(CArchive::kLoad, bytes);
    t->Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u) << "record not read to its end";
    return t;
}

// The text fields that follow the scene-object part, up to the profile reference.
CBytes& TextFields(CBytes& b, const std::string& text, const std::string& font, int32_t depth, int32_t bevelDepth,
                   int32_t justification) {
    return b.Str(text).Str(font).I32(depth).I32(bevelDepth).I32(justification);
}

// A compact 45-degree profile record sized for depth 10 and bevel depth 50.
CBytes& Profile45(CBytes& b, int32_t version) {
    b.NewClass("C3DBevelProfile").BaseRecord(version);
    b.F32(1.0f).F32(2.5f).I32(0).I32(4).I32(C3DBevelProfile::k45Degree);
    b.I32(4).Floats({-0.25f, 0, 0, 0.25f, 0, 0.25f, 0.25f, 0});
    // These points follow from the unit profile above, scaled by the 2.5 and pushed outwards by
    // the 1.0 stored first: x = -0.25 gives -0.25 * 2.5 - 1 = -1.625, and y = 0.25 gives 0.625.
    // Changing either number means recomputing this row.
    b.I32(4).Floats({-1.625f, 0, -1.0f, 0.625f, 1.0f, 0.625f, 1.625f, 0});
    return b.I32(4).I32(0).I32(1).I32(2).I32(3);
}

// The same profile in the layout older documents hold.
CBytes& OldProfile45(CBytes& b, int32_t version) {
    b.NewClass("C3DBevelProfile").BaseRecord(version);
    // Differs from the compact form in an extra integer after the bevel type, 16-bit counts
    // instead of 32-bit ones, a leading integer before each point, and one more 16-bit zero at the
    // end.
    b.F32(1.0f).F32(2.5f).I32(0).I32(4).I32(C3DBevelProfile::k45Degree).I32(0);
    b.U16(4);
    for (Coord c : {Coord{-0.25f, 0}, Coord{0, 0.25f}, Coord{0, 0.25f}, Coord{0.25f, 0}})
        b.I32(0).F32(c.x).F32(c.y);
    b.U16(4);
    for (Coord c : {Coord{-1.625f, 0}, Coord{-1, 0.625f}, Coord{1, 0.625f}, Coord{1.625f, 0}})
        b.I32(0).F32(c.x).F32(c.y);
    b.U16(4).I32(0).I32(1).I32(2).I32(3);
    return b.U16(0);
}

// What GetPoints must return for both layouts, so a test can swap one for the other and keep its
// expectation.
const std::vector<Coord> kProfile45Points{{-1.625f, 0}, {-1.0f, 0.625f}, {1.0f, 0.625f}, {1.625f, 0}};
}  // namespace

TEST(TextRecord, WritesTheExpectedBytes) {
    C3DText t;
    t.BuildNodes();
    t.SetText("Hi\r\nthere");
    t.SetFont("Arial", "Arial");
    t.SetBold(1);
    // The depth and bevel depth must stay 10 and 50 here, since the numbers in Profile45 hold only
    // for that pair.
    t.SetDepth(10);
    t.SetBevelDepth(50);
    t.SetBevelType(C3DBevelProfile::k45Degree);
    t.SetJustification(kJustifyLeft);
    t.SetTranslation(C3DVec());  // undo the move that keeps the box in place

    CBytes expected;
    expected.SceneObjectRecord(12);
    TextFields(expected, "Hi\r\nthere", "Arial:Bold", 10, 50, kJustifyLeft);
    Profile45(expected, 12);
    // Complexity, bold, italic and face name. The complexity was not set above, so 100 is the
    // default of a new text.
    expected.I32(100).I32(1).I32(0).Str("Arial");
    EXPECT_EQ(Write(t), expected.Get());
}

TEST(TextRecord, RoundTripKeepsEveryStoredValue) {
    C3DText t;
    t.BuildNodes();
    t.SetName("Title");
    t.SetText("Line one\r\nLine two");
    t.SetFont("Times New Roman", "Times New Roman");
    t.SetItalic(1);
    t.SetDepth(7);
    t.SetBevelDepth(33);
    t.SetBevelType(C3DBevelProfile::kSquare2);
    t.SetJustification(kJustifyRight);
    t.SetComplexity(80);
    t.SetDiffuseColour(C3DColour(0.1f, 0.5f, 0.9f));
    t.SetColour(C3DColour(0.3f, 0.2f, 0.1f));
    t.SetShininess(70);
    t.SetRotation(C3DRotation(C3DVec(0, 1, 0), 0.5f));
    t.SetScale(C3DVec(1.5f, 1.5f, 2));

    // Through the archive's tagged objects, as the scene's object list reads them.
    std::vector<uint8_t> bytes;
    {
        // The inner scope ends the storing archive before a loading one is opened on the same
        // bytes.
        CArchive ar(CArchive::kStore, bytes);
        ar.WriteObject(&t);
    }
    CArchive ar(CArchive::kLoad, bytes);
    std::unique_ptr<C3DSceneObject> object = ar.ReadOwnedObject<C3DSceneObject>();
    // Must be an ASSERT: the static_cast below is unchecked, so going on with another type would
    // be undefined behaviour.
    ASSERT_EQ(object->GetType(), kTypeText);
    const C3DText& r = static_cast<const C3DText&>(*object);

    EXPECT_EQ(r.GetName(), "Title");
    EXPECT_EQ(r.GetColour(), C3DColour(0.3f, 0.2f, 0.1f));
    EXPECT_TRUE(r.IsChanged());
    EXPECT_EQ(r.GetText(), t.GetText());
    // The style becomes a suffix of the font name only; the face name keeps the bare family.
    EXPECT_EQ(r.GetFontName(), "Times New Roman:Italic");
    EXPECT_EQ(r.GetFaceName(), "Times New Roman");
    EXPECT_EQ(r.GetBold(), 0);
    EXPECT_EQ(r.GetItalic(), 1);
    EXPECT_EQ(r.GetDepth(), 7);
    EXPECT_EQ(r.GetBevelDepth(), 33);
    EXPECT_EQ(r.GetJustification(), kJustifyRight);
    EXPECT_EQ(r.GetComplexity(), 80);
    EXPECT_EQ(r.GetMaterial(), t.GetMaterial());
    EXPECT_EQ(r.GetShininessPercent(), 70);
    EXPECT_EQ(r.GetTransform(), t.GetTransform());
    EXPECT_EQ(r.GetBevelType(), C3DBevelProfile::kSquare2);
    EXPECT_EQ(r.GetProfile().GetPoints(), t.GetProfile().GetPoints());
    EXPECT_EQ(r.GetProfile().GetIndices(), t.GetProfile().GetIndices());
    EXPECT_EQ(r.GetProfile().GetDepthOffset(), t.GetProfile().GetDepthOffset());
    EXPECT_EQ(r.GetProfile().GetBevelScale(), t.GetProfile().GetBevelScale());

    // A read text is built at once and shows what it read.
    ASSERT_TRUE(r.IsBuilt());
    // The "\r\n" pair counts as one line break; counted as two it would give three lines.
    EXPECT_EQ(r.GetLineCount(), 2);
    EXPECT_EQ(r.GetLines(), (std::vector<std::string>{"Line one", "Line two"}));
    EXPECT_FALSE(r.GetGeometry().mesh.IsEmpty());
    EXPECT_EQ(std::string(r.FontNode()->name.getValue().getString()), "Times New Roman:Italic");
}

TEST(TextRecord, OlderVersionsReadWhatTheyHold) {
    struct Case {
        int32_t version;
        bool oldProfile;
        bool hasStyles;
        bool hasFace;
    };
    // One row on each side of a layout change: bold and italic are present from version 2, the
    // compact profile in 10 but not yet in 7, and the face name from 11.
    const Case cases[] = {
        {1, true, false, false},  {2, true, true, false},  {7, true, true, false},
        {10, false, true, false}, {11, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        CBytes b;
        b.SceneObjectRecord(c.version, 60);
        TextFields(b, "Old\rText", "Courier New:Bold", 10, 50, kJustifyLeft);
        if (c.oldProfile)
            OldProfile45(b, c.version);
        else
            Profile45(b, c.version);
        b.I32(60);
        if (c.hasStyles)
            b.I32(1).I32(1);
        if (c.hasFace)
            b.Str("Courier New");

        const std::unique_ptr<C3DText> t = Read(b.Get());
        EXPECT_EQ(t->GetText(), "Old\rText");
        // A lone "\r" breaks the line as well, and GetText keeps it unchanged.
        EXPECT_EQ(t->GetLineCount(), 2);
        EXPECT_EQ(t->GetFontName(), "Courier New:Bold");
        // Without a stored face the default "Arial" stays, even though the font name says Courier
        // New; the face is not worked out from the font name.
        EXPECT_EQ(t->GetFaceName(), c.hasFace ? "Courier New" : "Arial");
        // The flags come from the stored integers alone. Version 1 has none, so bold reads as 0
        // despite the ":Bold" in the font name, and in later versions italic reads as 1 although
        // the name lacks it.
        EXPECT_EQ(t->GetBold(), c.hasStyles ? 1 : 0);
        EXPECT_EQ(t->GetItalic(), c.hasStyles ? 1 : 0);
        EXPECT_EQ(t->GetDepth(), 10);
        EXPECT_EQ(t->GetBevelDepth(), 50);
        EXPECT_EQ(t->GetJustification(), kJustifyLeft);
        EXPECT_EQ(t->GetComplexity(), 60);
        EXPECT_EQ(t->GetBevelType(), C3DBevelProfile::k45Degree);
        EXPECT_EQ(t->GetProfile().GetPoints(), kProfile45Points);
        // A profile read from the old layout reports the current version 12, while a compact one
        // keeps the number it was stored with, such as 10.
        EXPECT_EQ(t->GetProfile().GetVersion(), c.oldProfile ? 12 : c.version);
        EXPECT_TRUE(t->IsBuilt());
        // It is drawn at once, bevelled.
        EXPECT_FALSE(t->GetGeometry().mesh.IsEmpty());
        EXPECT_GT(t->GetGeometry().mesh.solidEnds.size(), 5u);

        // Written again, it is a current record with every field.
        const std::vector<uint8_t> again = Write(*t);
        const std::unique_ptr<C3DText> back = Read(again);
        EXPECT_EQ(back->GetFaceName(), t->GetFaceName());
        EXPECT_EQ(back->GetProfile().GetPoints(), kProfile45Points);
    }
}

TEST(TextRecord, DamagedRecordsFailAsFormatErrors) {
    C3DText t;
    t.SetText("Damage");
    t.SetBevelType(C3DBevelProfile::kTriangle);
    const std::vector<uint8_t> full = Write(t);
    // Runs from the empty stream to one byte short of the whole. The full length is left out
    // because that record is valid and would not throw.
    for (size_t n = 0; n < full.size(); ++n) {
        const std::vector<uint8_t> cut(full.begin(), full.begin() + long(n));
        // A new text for each cut, so that a half-finished load cannot influence the next one.
        C3DText r;
        CArchive ar(CArchive::kLoad, cut);
        EXPECT_THROW(r.Serialize(ar), CArchiveException) << "cut at " << n;
    }

    // The profile must be a profile, and must be there.
    auto withProfileTag = [](const std::function<void(CBytes&)>& profile) {
        CBytes b;
        b.SceneObjectRecord(12);
        TextFields(b, "X", "Arial", 0, 0, 3);
        profile(b);
        // The tail is complete, so the profile slot is the only thing wrong with the record and
        // must be what makes the load throw.
        b.I32(100).I32(0).I32(0).Str("Arial");
        return b.Get();
    };
    // A 16-bit zero in place of a class tag stands for a null object.
    const std::vector<uint8_t> nullProfile = withProfileTag([](CBytes& b) { b.U16(0); });
    const std::vector<uint8_t> wrongClass = withProfileTag([](CBytes& b) { b.NewClass("C3DBase").BaseRecord(12); });
    for (const std::vector<uint8_t>* bytes : {&nullProfile, &wrongClass}) {
        C3DText r;
        CArchive ar(CArchive::kLoad, *bytes);
        EXPECT_THROW(r.Serialize(ar), CArchiveException);
    }
}

// The text and the font names of a text record: Windows-1252 where it fits (what older
// readers expect), marked UTF-8 otherwise; a record written on Windows reads as its
// characters, so the text node gets the Unicode text.
TEST(TextRecord, TextsAreStoredInWindows1252WhereTheyFit) {
    const struct {
        const char* text;
        std::string stored;
    } cases[] = {
        {"\xC3\x84rger \xE2\x82\xAC", "\xC4rger \x80"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xEF\xBB\xBF\xE6\x97\xA5\xE6\x9C\xAC"},
    };
    // The first text fits the code page, so the euro sign shrinks from three bytes to the single
    // 0x80. The second does not fit and is stored as its UTF-8 bytes behind the mark EF BB BF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        C3DText t;
        t.BuildNodes();
        t.SetText(c.text);
        t.SetFont("Arial", "Arial");
        t.SetDepth(10);
        t.SetBevelDepth(50);
        t.SetBevelType(C3DBevelProfile::k45Degree);
        t.SetJustification(kJustifyLeft);
        t.SetTranslation(C3DVec());

        CBytes expected;
        expected.SceneObjectRecord(12);
        TextFields(expected, c.stored, "Arial", 10, 50, kJustifyLeft);
        Profile45(expected, 12);
        expected.I32(100).I32(0).I32(0).Str("Arial");
        EXPECT_EQ(Write(t), expected.Get());

        // Reads the hand-built bytes, not the written ones, so an error made alike in storing and
        // loading cannot cancel out.
        const auto read = Read(expected.Get());
        EXPECT_EQ(read->GetText(), c.text);
        ASSERT_EQ(read->GetLines().size(), 1u);
        EXPECT_EQ(read->GetLines()[0], c.text);
    }
}

namespace {

// Cuts count characters, not bytes, and never splits one.
TEST(TextRecord, TextsAreCutToTheLimitByCharacters) {
    const size_t limit = C3DText::kMaxTextCharacters;
    const std::string e = "\xC3\xA9";  // one character, two bytes
    auto repeat = [](const std::string& s, size_t n) {
        std::string all;
        for (size_t i = 0; i < n; ++i)
            all += s;
        return all;
    };
    // The last row mixes widths: limit - 1 letters and two euro signs make limit + 1 characters,
    // so one euro sign goes and the other keeps all three of its bytes.
    const struct {
        std::string text;
        bool cut;
        std::string kept;
    } cases[] = {
        {"Orvia", false, "Orvia"},
        {std::string(limit, 'x'), false, std::string(limit, 'x')},
        {std::string(limit + 1, 'x'), true, std::string(limit, 'x')},
        {repeat(e, limit), false, repeat(e, limit)},
        {repeat(e, limit + 5), true, repeat(e, limit)},
        {std::string(limit - 1, 'x') + "\xE2\x82\xAC\xE2\x82\xAC", true,
         std::string(limit - 1, 'x') + "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        // CutToTextLimit shortens its argument in place and returns whether it did, hence the
        // copy.
        std::string text = c.text;
        EXPECT_EQ(C3DText::CutToTextLimit(text), c.cut) << c.text.size();
        EXPECT_EQ(text, c.kept) << c.text.size();
    }
    // SetText applies the limit too, without an archive involved. Spaces take one byte each, so
    // size() equals the character count here.
    C3DText set;
    set.SetText(std::string(limit + 100, ' '));
    EXPECT_EQ(set.GetText().size(), limit);
}

// A document's text longer than the limit is cut when it is read, and the reader is told.
TEST(TextRecord, ALongStoredTextIsCutWithANote) {
    C3DText t;
    t.SetText("@@@");
    std::vector<uint8_t> bytes = Write(t);
    // A short string is stored as one length byte followed by its characters, so the marker covers
    // the whole stored field.
    const std::vector<uint8_t> marker = {3, '@', '@', '@'};
    const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    const size_t length = C3DText::kMaxTextCharacters + 2000;
    // A longer string has 0xFF, then a 16-bit length with the low byte first: 12000 is 0x2EE0,
    // stored as E0 2E.
    std::vector<uint8_t> longText = {0xFF, uint8_t(length & 0xFF), uint8_t(length >> 8)};
    longText.insert(longText.end(), length, ' ');
    // Taken as an index before the erase, which invalidates the iterator.
    const size_t offset = size_t(at - bytes.begin());
    bytes.erase(bytes.begin() + long(offset), bytes.begin() + long(offset + marker.size()));
    bytes.insert(bytes.begin() + long(offset), longText.begin(), longText.end());

    C3DText read;
    CArchive ar(CArchive::kLoad, bytes);
    read.Serialize(ar);
    EXPECT_EQ(read.GetText(), std::string(C3DText::kMaxTextCharacters, ' '));
    // Cutting the text is not an error: the load finishes, and the archive carries exactly one
    // note about it.
    ASSERT_EQ(ar.LeftOut().size(), 1u);
    EXPECT_EQ(ar.LeftOut()[0], "A text longer than 10000 characters was cut to its first 10000.");
}

}  // namespace
