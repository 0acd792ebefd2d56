// The layout against a yardstick: each case's runs are written out by hand in visual order
// and shaped by HarfBuzz directly, on the face file the library chose, so the layout's
// bidirectional ordering, itemization and positioning are checked independently of it.
#include "text/TextLayout.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "text/CFontFace.h"
#include "text/CFontLibrary.h"

namespace {

constexpr float kSize = 10.0f;
constexpr double kPositionTolerance = 1e-4;  // text units

// The test's own HarfBuzz font on a face's file, in font units.
class CHbFont {
public:
    // Builds the font with its scale set to the units per em, so that HarfBuzz reports advances
    // and offsets in font units. The face and the blob can be released here because the font holds
    // a reference to the face, and the face one to the blob.
    explicit CHbFont(const CFontFace& face) {
        hb_blob_t* blob = hb_blob_create_from_file(face.File().c_str());
        hb_face_t* hbFace = hb_face_create(blob, unsigned(face.Index()));
        m_upem = int(hb_face_get_upem(hbFace));
        m_font = hb_font_create(hbFace);
        hb_font_set_scale(m_font, m_upem, m_upem);
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
    }
    // Drops the font's reference and with it those it holds on the face and the blob. Copying is
    // deleted because two copies would release the same font.
    ~CHbFont() { hb_font_destroy(m_font); }
    CHbFont(const CHbFont&) = delete;
    CHbFont& operator=(const CHbFont&) = delete;

    hb_font_t* Font() const { return m_font; }
    // Turns font units into text units: with 2048 units per em, an advance of 1024 is 1024 * 10 /
    // 2048 = 5.
    double PerUnit() const { return double(kSize) / m_upem; }
    // The glyph the face's character map gives for one character, before any shaping; 0 when the
    // face lacks the character.
    unsigned Nominal(hb_codepoint_t c) const {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(m_font, c, &glyph);
        return glyph;
    }

private:
    hb_font_t* m_font = nullptr;
    int m_upem = 1000;
};

// Keeps one font per face, keyed by the face's address, so faces must stay alive and in place
// between calls. The reference stays valid as the map grows, since the map holds pointers. Nothing
// locks the map, so this is for the test's main thread; the threaded test's workers do not call
// it.
const CHbFont& HbFontOf(const CFontFace& face) {
    static std::map<const CFontFace*, std::unique_ptr<CHbFont>> fonts;
    auto& font = fonts[&face];
    if (!font)
        font = std::make_unique<CHbFont>(face);
    return *font;
}

// Decodes with HarfBuzz itself: until a buffer is shaped, its codepoint fields hold Unicode
// values, and afterwards glyph indices. The eight bytes of kShalom give four code points.
std::vector<hb_codepoint_t> CodePoints(const std::string& utf8) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.c_str(), int(utf8.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<hb_codepoint_t> out;
    for (unsigned i = 0; i < count; ++i)
        out.push_back(infos[i].codepoint);
    hb_buffer_destroy(buffer);
    return out;
}

// The face the library gives a run: that of its first character that is not blank.
const CFontFace* FaceOfRun(const CResolvedFont& font, const std::string& text) {
    for (hb_codepoint_t c : CodePoints(text))
        if (c != ' ')
            return CFontLibrary::Instance().FaceFor(font, c);
    // A run of blanks alone, such as the " " between two words, takes the primary face.
    return font.primary;
}

// One run to be shaped on its own. The text stays in the order it is typed even when the direction
// is right to left, since HarfBuzz returns the glyphs of such a run from left to right by itself.
struct CRunSpec {
    std::string text;
    hb_direction_t direction;
    hb_script_t script;
};

// `glyph` is an index into `face`, not a character, so two glyphs match only if both fields do.
// `x` is in text units from the left end of the line.
struct CExpectedGlyph {
    const CFontFace* face;
    unsigned glyph;
    double x;
};

// While the runs are being added, `width` is also the pen position at which the next glyph goes;
// in the end it is the sum of all advances.
struct CYardstick {
    std::vector<CExpectedGlyph> glyphs;
    double width = 0;
    bool facesFound = true;
};

// Shapes the runs one after another in the order given, which must be from left to right on the
// line, and lets the pen run on from one to the next. No reordering or splitting is done here:
// that is what the layout is compared on.
CYardstick Shape(const std::string& fontName, const std::vector<CRunSpec>& visualRuns) {
    const CResolvedFont& font = CFontLibrary::Instance().Resolve(fontName);
    CYardstick out;
    for (const CRunSpec& run : visualRuns) {
        const CFontFace* face = FaceOfRun(font, run.text);
        // The glyphs gathered so far stay in the result, so a caller must look at `facesFound`
        // before it compares anything.
        if (!face) {
            out.facesFound = false;
            return out;
        }
        const CHbFont& hbFont = HbFontOf(*face);
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, run.text.c_str(), int(run.text.size()), 0, -1);
        // Direction and script are those of the case, not guessed from the text. They matter to
        // the outcome: Arabic joining, Indic reordering and bracket mirroring depend on them.
        hb_buffer_set_direction(buffer, run.direction);
        hb_buffer_set_script(buffer, run.script);
        hb_shape(hbFont.Font(), buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            // The offset moves this glyph alone, while the advance moves the pen, so x has to be
            // taken before the advance is added. With 2048 units per em and the pen at 5, an
            // offset of 1024 puts the glyph at 10, and an advance of 2048 takes the pen to 15.
            out.glyphs.push_back({face, infos[i].codepoint, out.width + positions[i].x_offset * hbFont.PerUnit()});
            out.width += positions[i].x_advance * hbFont.PerUnit();
        }
        hb_buffer_destroy(buffer);
    }
    return out;
}

// What each case shows besides matching the yardstick.
enum class EShows { kKerning, kFirstLetterRightmost, kJoinedForms, kReordering, kFallbackFace, kMirroredBracket };

// One text for LayOut, in typing order, and the same text cut into runs from left to right. `name`
// becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores. `shows` may be empty when the comparison with the yardstick is enough.
struct CShapingCase {
    const char* name;
    const char* font;
    std::string text;
    std::vector<CRunSpec> visualRuns;
    std::vector<EShows> shows;
};

const hb_direction_t kLtr = HB_DIRECTION_LTR;
const hb_direction_t kRtl = HB_DIRECTION_RTL;
// These two must stay above kShapingCases: objects of one source file are initialized in the order
// they are defined, and the table joins these strings into its texts.
const std::string kShalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // שלום
const std::string kOlam = "\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D";    // עולם

// To add a case, list the runs as the eye meets them from the left, each with its text as typed.
// In HebrewWithDigitsAndLatin the line reads from right to left, so its last word heads the list
// and its first word ends it, while "123" and "abc" are runs of their own that keep their
// left-to-right order. A blank between two directions is a run too.
const CShapingCase kShapingCases[] = {
    {"LatinKerning", "Arial", "AVWo", {{"AVWo", kLtr, HB_SCRIPT_LATIN}}, {EShows::kKerning}},
    {"SerifKerning", "Times New Roman", "AWAY", {{"AWAY", kLtr, HB_SCRIPT_LATIN}}, {EShows::kKerning}},
    {"Hebrew", "Arial", kShalom, {{kShalom, kRtl, HB_SCRIPT_HEBREW}}, {EShows::kFirstLetterRightmost}},
    {"Arabic",
     "Arial",
     "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",  // مرحبا
     {{"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", kRtl, HB_SCRIPT_ARABIC}},
     {EShows::kJoinedForms, EShows::kFallbackFace}},
    {"Devanagari",
     "Arial",
     "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80",  // हिन्दी
     {{"\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80", kLtr, HB_SCRIPT_DEVANAGARI}},
     {EShows::kReordering, EShows::kFallbackFace}},
    {"Chinese",
     "Arial",
     "\xE6\xB1\x89\xE5\xAD\x97\xE3\x80\x82",  // 汉字。
     {{"\xE6\xB1\x89\xE5\xAD\x97\xE3\x80\x82", kLtr, HB_SCRIPT_HAN}},
     {EShows::kFallbackFace}},
    {"Japanese",
     "Times New Roman",
     "\xE3\x81\xB2\xE3\x82\x89\xE3\x82\xAB\xE3\x82\xBF",  // ひらカタ
     {{"\xE3\x81\xB2\xE3\x82\x89", kLtr, HB_SCRIPT_HIRAGANA}, {"\xE3\x82\xAB\xE3\x82\xBF", kLtr, HB_SCRIPT_KATAKANA}},
     {EShows::kFallbackFace}},
    {"MarkStaysWithItsBase",  // the acute is in the primary face too, but goes with its letter
     "Arial",
     "\xE1\x83\x90\xCC\x81",  // Georgian an, combining acute
     {{"\xE1\x83\x90\xCC\x81", kLtr, HB_SCRIPT_GEORGIAN}},
     {EShows::kFallbackFace}},
    {"LatinWithHebrew",
     "Arial",
     "abc " + kShalom + " def",
     {{"abc ", kLtr, HB_SCRIPT_LATIN}, {kShalom, kRtl, HB_SCRIPT_HEBREW}, {" def", kLtr, HB_SCRIPT_LATIN}},
     {}},
    {"HebrewWithDigitsAndLatin",
     "Arial",
     kShalom + " 123 abc " + kOlam,
     {{kOlam, kRtl, HB_SCRIPT_HEBREW},
      {" ", kRtl, HB_SCRIPT_HEBREW},
      {"abc", kLtr, HB_SCRIPT_LATIN},
      {" ", kRtl, HB_SCRIPT_LATIN},
      {"123", kLtr, HB_SCRIPT_HEBREW},
      {" ", kRtl, HB_SCRIPT_HEBREW},
      {kShalom, kRtl, HB_SCRIPT_HEBREW}},
     {}},
    {"BlankAfterAnOpenEmbedding",  // right-to-left embedding (U+202B) never closed
     "Arial",
     "abc\xE2\x80\xAB" + kShalom + " ",
     {{"abc", kLtr, HB_SCRIPT_LATIN}, {kShalom, kRtl, HB_SCRIPT_HEBREW}, {" ", kLtr, HB_SCRIPT_HEBREW}},
     {}},
    {"HebrewWithBrackets",
     "Arial",
     kShalom + " (abc)",
     {{")", kRtl, HB_SCRIPT_LATIN},
      {"abc", kLtr, HB_SCRIPT_LATIN},
      {"(", kRtl, HB_SCRIPT_HEBREW},
      {" ", kRtl, HB_SCRIPT_HEBREW},
      {kShalom, kRtl, HB_SCRIPT_HEBREW}},
     {EShows::kMirroredBracket}},
};

// GoogleTest finds this by the parameter's type and prints the name in place of the object's raw
// bytes. It has to stay in the namespace of CShapingCase to be found.
void PrintTo(const CShapingCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapingTest : public testing::TestWithParam<CShapingCase> {};

// Checks one property of a layout that has at least one glyph. The first glyph's face stands for
// the whole text, so a case that lists properties should be drawn with a single face.
void ExpectShows(EShows shows, const CShapingCase& c, const CTextLayout& layout) {
    const CFontFace& face = *layout.glyphs.front().face;
    const CHbFont& hbFont = HbFontOf(face);
    const std::vector<hb_codepoint_t> chars = CodePoints(c.text);
    // `nominal` has one unshaped glyph per character in typing order; `drawn` has the shaped
    // glyphs in the layout's order, from left to right. For right-to-left text the two therefore
    // run opposite ways.
    std::vector<unsigned> nominal;
    for (hb_codepoint_t ch : chars)
        nominal.push_back(hbFont.Nominal(ch));
    std::vector<unsigned> drawn;
    for (const CPlacedGlyph& g : layout.glyphs)
        drawn.push_back(g.glyph);
    switch (shows) {
    case EShows::kKerning: {
        double unkerned = 0;
        for (unsigned glyph : nominal)
            unkerned += hb_font_get_glyph_h_advance(hbFont.Font(), glyph) * hbFont.PerUnit();
        // The margin is 0.1 text units at size 10, a thousand times the position tolerance, so
        // rounding alone cannot pass for kerning.
        EXPECT_LT(layout.lineWidths[0], unkerned - 0.01 * kSize);
        break;
    }
    case EShows::kFirstLetterRightmost: {
        const auto rightmost = std::max_element(layout.glyphs.begin(), layout.glyphs.end(),
                                                [](const auto& a, const auto& b) { return a.x < b.x; });
        // The first letter typed is compared by its nominal glyph, which suits Hebrew letters as
        // they do not change shape by joining.
        EXPECT_EQ(rightmost->glyph, nominal.front());
        break;
    }
    case EShows::kJoinedForms:
        // Every letter but the last one joins: none of the others keeps its isolated form.
        ASSERT_EQ(drawn.size(), nominal.size());
        // The leftmost glyph, drawn[0], belongs to the last letter and is skipped. With five
        // letters, drawn[1] is letter 3 and drawn[4] is letter 0, which is why the index into
        // `nominal` counts down. The equal sizes asserted above keep that index in range.
        for (size_t i = 1; i < drawn.size(); ++i)
            EXPECT_NE(drawn[i], nominal[nominal.size() - 1 - i]) << "letter " << nominal.size() - 1 - i;
        break;
    case EShows::kReordering:
        // The vowel sign U+093F is written before its consonant.
        EXPECT_NE(drawn, nominal);
        // The text begins U+0939 U+093F, so nominal[1] is the sign typed second, here expected
        // first.
        EXPECT_EQ(drawn.front(), nominal[1]);
        break;
    case EShows::kFallbackFace:
        // The whole text has to come from one family other than the one in use, and be reported in
        // full. For MarkStaysWithItsBase this includes the accent, and for Japanese it means both
        // runs share a family.
        EXPECT_NE(face.Family(), layout.report.usedFamily);
        EXPECT_EQ(layout.report.fallbackFamilies, std::vector<std::string>{face.Family()});
        EXPECT_EQ(layout.report.fallbackCharacters, c.text);
        break;
    case EShows::kMirroredBracket:
        // The closing bracket of a right-to-left run is drawn as the opening one's mirror.
        EXPECT_EQ(drawn.front(), hbFont.Nominal('('));
        break;
    }
}

TEST_P(ShapingTest, MatchesHarfBuzzInHandWrittenVisualOrder) {
    const CShapingCase& c = GetParam();
    const CYardstick yardstick = Shape(c.font, c.visualRuns);
    // Which faces are installed differs between machines, so a script without one skips its case
    // instead of failing it. This comes before the comparison because the yardstick is then
    // incomplete.
    if (!yardstick.facesFound)
        GTEST_SKIP() << "no installed face draws " << c.text;
    // Left alignment starts the line at x = 0, where the yardstick's pen starts too, so positions
    // can be compared without a shift.
    const CTextLayout layout = TextLayout::LayOut({c.text}, c.font, kAlignLeft, kSize);
    EXPECT_TRUE(layout.report.missing.empty()) << layout.report.missing;
    // This has to stop the test on a mismatch: the loop below indexes both lists with one counter,
    // and ExpectShows reads the first glyph.
    ASSERT_EQ(layout.glyphs.size(), yardstick.glyphs.size());
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        SCOPED_TRACE("glyph " + std::to_string(i));
        EXPECT_EQ(layout.glyphs[i].face, yardstick.glyphs[i].face);
        EXPECT_EQ(layout.glyphs[i].glyph, yardstick.glyphs[i].glyph);
        EXPECT_NEAR(layout.glyphs[i].x, yardstick.glyphs[i].x, kPositionTolerance);
    }
    ASSERT_EQ(layout.lineWidths.size(), 1u);
    EXPECT_NEAR(layout.lineWidths[0], yardstick.width, kPositionTolerance);
    for (EShows shows : c.shows)
        ExpectShows(shows, c, layout);
}

// The function makes the case's name the last part of the test's name, as in
// Scripts/ShapingTest.MatchesHarfBuzzInHandWrittenVisualOrder/Hebrew, so one script can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Scripts, ShapingTest, testing::ValuesIn(kShapingCases),
                         [](const testing::TestParamInfo<CShapingCase>& tested) { return tested.param.name; });

// Left, right and centre place each line's advance sum from, up to or around x = 0, the
// same for right-to-left lines; any other code centres. Each line lies a size lower.
TEST(TextLayout, JustifiesEachLineAndStacksTheLines) {
    // The empty line has a width of 0 and no glyphs but still takes up its place in the stack; the
    // third line mixes directions.
    const std::vector<std::string> lines = {"AV", "", kShalom + " abc", "Hello"};
    // The left-aligned layout is the reference: the other alignments must have the same glyphs and
    // widths, with each line shifted by a share of its own width.
    const CTextLayout left = TextLayout::LayOut(lines, "Arial", kAlignLeft, kSize);
    ASSERT_EQ(left.lineWidths.size(), lines.size());
    EXPECT_EQ(left.lineWidths[1], 0.0f);
    const struct {
        int justification;
        double startPerWidth;  // where a line starts, in units of its width
    } cases[] = {{kAlignLeft, 0.0}, {kAlignRight, -1.0}, {kAlignCentre, -0.5}, {0, -0.5}, {99, -0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justification);
        const CTextLayout layout = TextLayout::LayOut(lines, "Arial", c.justification, kSize);
        EXPECT_EQ(layout.lineWidths, left.lineWidths);
        ASSERT_EQ(layout.glyphs.size(), left.glyphs.size());
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            const CPlacedGlyph& g = layout.glyphs[i];
            const float width = layout.lineWidths[size_t(g.line)];
            EXPECT_EQ(g.glyph, left.glyphs[i].glyph);
            EXPECT_NEAR(g.x, left.glyphs[i].x + c.startPerWidth * width, kPositionTolerance);
            EXPECT_FLOAT_EQ(g.y, -g.line * kSize);
        }
    }
    // The first glyph of a left-justified line starts at 0, the lines keep their order.
    std::vector<int> linesSeen;
    for (const CPlacedGlyph& g : left.glyphs)
        if (linesSeen.empty() || linesSeen.back() != g.line)
            linesSeen.push_back(g.line);
    EXPECT_EQ(linesSeen, (std::vector<int>{0, 2, 3}));
    EXPECT_NEAR(left.glyphs.front().x, 0.0, kPositionTolerance);
}

std::vector<unsigned> GlyphsOf(const CTextLayout& layout) {
    std::vector<unsigned> out;
    for (const CPlacedGlyph& g : layout.glyphs)
        out.push_back(g.glyph);
    return out;
}

// Callers compare these floats exactly, without a tolerance, because the two layouts are expected
// to come from the same shaping input.
std::vector<float> PositionsOf(const CTextLayout& layout) {
    std::vector<float> out;
    for (const CPlacedGlyph& g : layout.glyphs)
        out.push_back(g.x);
    return out;
}

// Control characters are dropped and a tab is a space; bytes that are no UTF-8 and
// characters no face has are left out of shaping (A and V still kern) and reported.
TEST(TextLayout, LeavesOutWhatCannotBeDrawn) {
    // U+FFFD, which the report gives in place of bytes that are no UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    const std::string privateUse = "\xF3\xB0\x80\x80";  // U+F0000
    // What is missing is listed once however often it occurs: the third text has two broken
    // sequences and the fourth the same character twice. The last text's literal is cut before the
    // A because \xAF followed by A would be read as a single longer escape.
    const struct {
        std::string text;
        std::string same;  // the text laid out just like it
        std::string missing;
    } cases[] = {
        {std::string("A\x01V\x1B\x7F", 5) + "\xC2\x9F" + "W", "AVW", ""},
        {"A\tV", "A V", ""},
        {"A\xFFV\xED\xA0\x80W", "AVW", replacement},  // a stray byte, an encoded surrogate
        {"A" + privateUse + "V" + privateUse, "AV", privateUse},
        {"\xE0\x80\xAF"
         "A\xF4\x90\x80\x80",
         "A", replacement},  // an overlong '/', past U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CTextLayout layout = TextLayout::LayOut({c.text}, "Arial", kAlignLeft, kSize);
        const CTextLayout same = TextLayout::LayOut({c.same}, "Arial", kAlignLeft, kSize);
        EXPECT_EQ(GlyphsOf(layout), GlyphsOf(same));
        // Equal positions show that what was left out takes no width and does not split the run,
        // which would lose the kerning between A and V.
        EXPECT_EQ(PositionsOf(layout), PositionsOf(same));
        EXPECT_EQ(layout.report.missing, c.missing);
        EXPECT_FALSE(layout.report.nothingDrawn);
    }
}

// Nothing counts as drawn when characters were left out and at most blanks remain. Text that is
// only blanks, or no lines at all, has lost nothing and is not reported.
TEST(TextLayout, SaysWhenNothingCanBeDrawn) {
    const struct {
        std::vector<std::string> lines;
        bool nothingDrawn;
    } cases[] = {
        {{"\xF3\xB0\x80\x80", " \xF3\xB0\x80\x81 "}, true},
        {{"\xFF\xFE"}, true},
        {{"\xF3\xB0\x80\x80", "A"}, false},
        {{" ", "", "\xC2\xA0"}, false},  // blanks need no glyph
        {{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.empty() ? std::string() : c.lines[0]);
        const CTextLayout layout = TextLayout::LayOut(c.lines, "Arial", kAlignCentre, kSize);
        EXPECT_EQ(layout.report.nothingDrawn, c.nothingDrawn);
        EXPECT_EQ(layout.lineWidths.size(), c.lines.size());
        // Blanks around a missing character may still have glyphs, as in the first case's second
        // line, so the check is that their outlines are empty, not that there are no glyphs.
        for (const CPlacedGlyph& g : layout.glyphs)
            EXPECT_TRUE(!c.nothingDrawn || g.face->Outline(g.glyph, kSize, 0.01).empty()) << "only blanks";
    }
}

// Any text and any font name is laid out without harm: unpaired surrogates encoded in
// UTF-8, noncharacters, deep bidirectional embeddings, lone marks, an empty font name.
TEST(TextLayout, TakesAnyTextAndAnyFontName) {
    // Opens 200 embeddings and isolates in turn and closes none, far more than the 125 levels the
    // Unicode bidirectional algorithm allows, so the layout has to cope with the overflow.
    std::string embeddings;
    for (int i = 0; i < 200; ++i)
        embeddings += i % 2 ? "\xE2\x80\xAB"
                              "a"
                            : "\xE2\x81\xA7"
                              "\xD7\x90";  // RLE, RLI
    // The last text is 100,000 opening brackets without a partner, a load for the pairing of
    // brackets in bidirectional text.
    const std::vector<std::string> texts = {
        "\xED\xA0\x80\xED\xB0\x80",                              // a surrogate pair encoded one half at a time
        "\xEF\xBF\xBE\xEF\xBF\xBF\xF4\x8F\xBF\xBF\xEF\xB7\x90",  // noncharacters
        "\xCC\x81\xE2\x80\x8D\xEF\xB8\x8F",                      // a lone mark, ZWJ, a variation selector
        embeddings,
        std::string(100000, '('),
    };
    for (const char* font : {"", ":", "Arial:Bold Italic:Bold", "\xFF\xFE", "No Such Face"}) {
        for (const std::string& text : texts) {
            // The text is given twice so that a second line follows one that is hard to lay out;
            // both must have a width, whatever the font name resolves to.
            const CTextLayout layout = TextLayout::LayOut({text, text}, font, kAlignRight, kSize);
            EXPECT_EQ(layout.lineWidths.size(), 2u);
            for (const CPlacedGlyph& g : layout.glyphs)
                EXPECT_TRUE(g.face && g.face->IsUsable());
        }
    }
}

// Repeats the words in turn until the line has at least `characters` code points. Words are added
// whole, so the line can end a few characters over.
std::string MixedLine(size_t characters) {
    const std::vector<std::string> words = {
        "Hello, ",
        kShalom + " ",
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 ",
        "123 ",
        "\xE6\xB1\x89\xE5\xAD\x97 ",
        "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80 ",
        "(x) ",
        "e\xCC\x81 "};
    std::string line;
    size_t count = 0;
    for (size_t i = 0; count < characters; ++i) {
        const std::string& word = words[i % words.size()];
        line += word;
        // Counts code points, not bytes: "e", its accent and the blank are three characters in
        // four bytes.
        count += CodePoints(word).size();
    }
    return line;
}

// A long line mixing every script the program's faces cover is laid out whole.
TEST(TextLayout, LaysOutALongMixedLine) {
    const CTextLayout layout = TextLayout::LayOut({MixedLine(10000)}, "Arial", kAlignLeft, kSize);
    // The bound is below the number of characters because shaping can merge several of them, such
    // as a letter and its mark, into one glyph.
    EXPECT_GT(layout.glyphs.size(), 8000u);
    EXPECT_TRUE(layout.report.missing.empty()) << layout.report.missing;
}

// Several threads laying out at once, on faces none of them has used yet, get what one
// thread alone gets.
TEST(TextLayout, GivesTheSameResultOnSeveralThreadsAtOnce) {
    constexpr int kThreads = 8;
    const std::vector<std::string> lines = {MixedLine(300), "AVWo " + kShalom, MixedLine(50)};
    // Both vectors get their full size before the threads start, and each thread writes only to
    // its own element, so no lock is needed.
    std::vector<CTextLayout> results(kThreads);
    std::vector<size_t> outlinePoints(kThreads, 0);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Holds the threads back until all have been started, so that their first use of the
            // faces overlaps instead of running one after another.
            while (!go)
                std::this_thread::yield();
            results[size_t(t)] = TextLayout::LayOut(lines, "Times New Roman:Italic", kAlignCentre, kSize);
            for (const CPlacedGlyph& g : results[size_t(t)].glyphs)
                for (const CContour& contour : g.face->Outline(g.glyph, kSize, 0.01))
                    outlinePoints[size_t(t)] += contour.size();
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    // Laid out only after the threads have finished: done earlier, it would already have used the
    // faces, and the threads would no longer be the first to do so.
    const CTextLayout alone = TextLayout::LayOut(lines, "Times New Roman:Italic", kAlignCentre, kSize);
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        const CTextLayout& r = results[size_t(t)];
        EXPECT_EQ(GlyphsOf(r), GlyphsOf(alone));
        EXPECT_EQ(PositionsOf(r), PositionsOf(alone));
        EXPECT_EQ(r.report.fallbackFamilies, alone.report.fallbackFamilies);
        EXPECT_EQ(outlinePoints[size_t(t)], outlinePoints[0]);
    }
    // Without this, the equal counts above would also hold if no thread had got any outline.
    EXPECT_GT(outlinePoints[0], 0u);
}

}  // namespace
