// The Export options dialog's rules: which depth buttons each file type enables, the depth
// it forces, the palette and GIF options, and the size that follows the scene's proportions.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>
#include <string>

#include "tests/viewlogic/ViewLogicTestSupport.h"
#include "viewlogic/CExportOptions.h"

namespace {

using D = EColourDepth;
using Edit = CExportOptions::ESizeEdit;

// The buttons' order is also the numbering of the depths: a depth is stored as its position here,
// so stored 2 means k256Grey, and the same number indexes kBits and a row's opensWith. Reordering
// one list means reordering all of them.
constexpr std::array<D, 6> kAllDepths = {D::k16Colour, D::k256Colour, D::k256Grey, D::k16Bit, D::k24Bit, D::k32Bit};

// One file type with all that its choice decides in the dialog. The tests below loop over the
// table of these rows, so a new type needs only a new row to be covered by each of them.
struct FileTypeRow {
    EPictureFormat format;
    const char* enabled;  // one mark per depth button in order: 'x' enabled, '-' disabled
    // The depth the dialog opens with for each stored depth, in button order.
    std::array<D, 6> opensWith;
    bool gifOptions;  // the two GIF check boxes enabled (no backdrop picture)
};

// The export's file-type table.
const FileTypeRow kFileTypes[] = {
    {EPictureFormat::kBmp, "-xx-x-", {D::k24Bit, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k24Bit}, false},
    {EPictureFormat::kGif,
     "xxx---",
     {D::k16Colour, D::k256Colour, D::k256Grey, D::k256Colour, D::k256Colour, D::k256Colour},
     true},
    {EPictureFormat::kJpg, "----x-", {D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit}, false},
    {EPictureFormat::kPcx,
     "xx--x-",
     {D::k16Colour, D::k256Colour, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit},
     false},
    {EPictureFormat::kTga, "-xxxxx", {D::k24Bit, D::k256Colour, D::k256Grey, D::k16Bit, D::k24Bit, D::k32Bit}, false},
    {EPictureFormat::kTif, "-xxxx-", {D::k24Bit, D::k256Colour, D::k256Grey, D::k16Bit, D::k24Bit, D::k24Bit}, false},
    {EPictureFormat::kWmf, "-xx-x-", {D::k24Bit, D::k256Colour, D::k256Grey, D::k24Bit, D::k24Bit, D::k24Bit}, false},
    {EPictureFormat::kPng, "----xx", {D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k24Bit, D::k32Bit}, true},
};

// Indexed by the depth's number. 8 appears twice, for 256 colours and for 256 greys, so the bit
// count alone can't tell the two apart; the first test therefore checks IsGreyscale and
// IsPaletteEnabled as well.
constexpr int kBits[6] = {4, 8, 8, 16, 24, 32};

// Puts the six button states into one string in button order, so that a failed comparison prints
// the whole row, for example "-xx-x-" against "-xxxx-", and not just the first button that
// differs.
std::string EnabledMarks(const CExportOptions& options) {
    std::string marks;
    for (D depth : kAllDepths)
        marks += options.IsDepthEnabled(depth) ? 'x' : '-';
    return marks;
}

// The sides are equal and the proportions are 1, so bringing the width in line on opening leaves
// 400 x 400 and the tests using this helper deal with depths and check boxes alone. Without
// settings the options open with their defaults.
CExportOptions Opened(EPictureFormat format, CSettingsKey* settings = nullptr, bool backdrop = false) {
    CExportOptions options(format, 1.0f, backdrop, 400, 400);
    options.Open(settings);
    return options;
}

// Adds nothing of its own; it gives the tests m_settings under this suite's name.
class ExportOptions : public CSettingsFixture {};

}  // namespace

// Runs the eight types against the six stored depths. A stored depth whose button is enabled is
// kept; otherwise the type's own replacement is used. Stored 3 (16 bit) stays 16 bit for TGA, but
// opens as 256 colours for GIF and as 24 bit for BMP.
TEST_F(ExportOptions, EachFileTypeEnablesItsDepthsAndForcesTheStoredOne) {
    for (const FileTypeRow& row : kFileTypes)
        for (int stored = 0; stored < 6; ++stored) {
            // Has to come before the options are opened, because Open is where the stored depth is
            // read. Each round overwrites the number of the round before.
            m_settings.WriteNumber(kSectionImportExport, kValueColourDepth, stored);
            const CExportOptions options = Opened(row.format, &m_settings);
            const std::string what =
                std::string(PictureFormats::Extension(row.format)) + " stored " + std::to_string(stored);
            EXPECT_EQ(EnabledMarks(options), row.enabled) << what;
            EXPECT_EQ(options.GetColourDepth(), row.opensWith[size_t(stored)]) << what;
            // The bits must follow the forced depth, not the stored one: stored 5 with JPG opens
            // as 24 bit, so 24 is expected and not 32.
            EXPECT_EQ(options.GetBitsPerPixel(), kBits[int(row.opensWith[size_t(stored)])]) << what;
            EXPECT_EQ(options.IsGreyscale(), row.opensWith[size_t(stored)] == D::k256Grey) << what;
            // The palette choice belongs to 256 colours only. 256 greys also has 8 bits, yet
            // leaves it disabled.
            EXPECT_EQ(options.IsPaletteEnabled(), row.opensWith[size_t(stored)] == D::k256Colour) << what;
        }
}

// One dialog per type takes all six clicks in turn, so each click starts from the depth the
// earlier ones left behind.
TEST_F(ExportOptions, OnlyEnabledDepthButtonsTakeAClickAndTheBitsAndPaletteFollow) {
    for (const FileTypeRow& row : kFileTypes) {
        CExportOptions options = Opened(row.format);
        for (int i = 0; i < 6; ++i) {
            // Read before the click, since a refused click must leave this depth in place. With
            // GIF, the click on 256 greys is taken and the three after it are refused, so k256Grey
            // has to survive to the end.
            const D before = options.GetColourDepth();
            const bool taken = options.ChooseDepth(kAllDepths[size_t(i)]);
            const std::string what =
                std::string(PictureFormats::Extension(row.format)) + " depth " + std::to_string(i);
            // The return value has to agree with the button's mark, so a caller can tell a refused
            // click from one that was taken.
            EXPECT_EQ(taken, row.enabled[i] == 'x') << what;
            const D now = taken ? kAllDepths[size_t(i)] : before;
            EXPECT_EQ(options.GetColourDepth(), now) << what;
            EXPECT_EQ(options.GetBitsPerPixel(), kBits[int(now)]) << what;
            EXPECT_EQ(options.IsPaletteEnabled(), now == D::k256Colour) << what;
        }
    }
}

TEST_F(ExportOptions, TheGifOptionsAreEnabledOnlyForGifAndPngWithoutABackdropPicture) {
    for (const FileTypeRow& row : kFileTypes)
        for (bool backdrop : {false, true}) {
            const CExportOptions options = Opened(row.format, nullptr, backdrop);
            // Both conditions are needed: PNG offers the boxes, but a backdrop picture disables
            // them there too, and BMP keeps them disabled with or without one.
            const bool enabled = row.gifOptions && !backdrop;
            EXPECT_EQ(options.IsTransparentEnabled(), enabled) << PictureFormats::Extension(row.format) << backdrop;
            EXPECT_EQ(options.IsAntiAliasToBackgroundEnabled(), enabled) << PictureFormats::Extension(row.format);
            // Both start checked whatever the type: the command applies them for every type.
            EXPECT_TRUE(options.GetTransparent());
            EXPECT_TRUE(options.GetAntiAliasToBackground());
        }
}

// Uses GIF without a backdrop picture, where both boxes start enabled and checked, so only the
// Transparent box can change the state of the other.
TEST_F(ExportOptions, AntiAliasToBackgroundIsEnabledOnlyWhileTransparentIsChecked) {
    CExportOptions options = Opened(EPictureFormat::kGif);
    options.ClickTransparent();
    EXPECT_FALSE(options.GetTransparent());
    EXPECT_FALSE(options.IsAntiAliasToBackgroundEnabled());
    options.ClickAntiAliasToBackground();  // disabled: no change
    // Being disabled doesn't clear the check mark. The box keeps its choice and shows it again
    // once Transparent is checked.
    EXPECT_TRUE(options.GetAntiAliasToBackground());
    options.ClickTransparent();
    EXPECT_TRUE(options.IsAntiAliasToBackgroundEnabled());
    options.ClickAntiAliasToBackground();
    EXPECT_FALSE(options.GetAntiAliasToBackground());
    // The dependence runs one way: clearing the anti-alias box leaves Transparent as it was.
    EXPECT_TRUE(options.GetTransparent());
}

// The request's transparency comes from the type, the backdrop and the Transparent box together.
// Unchecked gives kNone; checked gives kAlpha only for PNG without a backdrop picture, and
// kBackdropColour in the other cases listed.
TEST_F(ExportOptions, TransparentAsksForAlphaInPngAndTheBackdropColourElsewhere) {
    using T = ETransparency;
    struct Case {
        EPictureFormat format;
        bool backdrop;
        // True only in rows where the box is enabled, because a click on a disabled box would be
        // ignored and the row would not test what it says.
        bool untick;
        T asked;
    };
    // The BMP row shows that a disabled box still counts: it starts checked and can't be cleared,
    // so the request asks for the backdrop colour even though the type offers no choice.
    const Case cases[] = {
        {EPictureFormat::kPng, false, false, T::kAlpha},
        {EPictureFormat::kPng, false, true, T::kNone},
        // With a backdrop picture the box is disabled; the picture is opaque.
        {EPictureFormat::kPng, true, false, T::kBackdropColour},
        {EPictureFormat::kGif, false, false, T::kBackdropColour},
        {EPictureFormat::kGif, false, true, T::kNone},
        {EPictureFormat::kBmp, false, false, T::kBackdropColour},
    };
    for (const Case& c : cases) {
        CExportOptions options = Opened(c.format, nullptr, c.backdrop);
        if (c.untick)
            options.ClickTransparent();
        EXPECT_EQ(options.Request().transparency, c.asked)
            << PictureFormats::Extension(c.format) << " backdrop " << c.backdrop << " untick " << c.untick;
    }
}

TEST_F(ExportOptions, TheGifOptionsIgnoreClicksWhileDisabled) {
    // The two ways to be disabled: a type that doesn't offer the boxes, and a type that does but
    // has a backdrop picture.
    for (auto [format, backdrop] : {std::pair{EPictureFormat::kBmp, false}, std::pair{EPictureFormat::kGif, true}}) {
        CExportOptions options = Opened(format, nullptr, backdrop);
        options.ClickTransparent();
        options.ClickAntiAliasToBackground();
        // Both boxes start checked, so a click that got through would show up here as false.
        EXPECT_TRUE(options.GetTransparent());
        EXPECT_TRUE(options.GetAntiAliasToBackground());
        EXPECT_FALSE(options.IsAntiAliasToBackgroundEnabled());
    }
}

// GetPalette and IsWebSafe are two views of one choice. Going to web safe and back shows that the
// last call decides.
TEST_F(ExportOptions, ThePaletteStartsOptimizedAndTakesEitherChoice) {
    CExportOptions options = Opened(EPictureFormat::kGif);
    EXPECT_EQ(options.GetPalette(), EPalette::kOptimized);
    options.ChoosePalette(EPalette::kWebSafe);
    EXPECT_TRUE(options.IsWebSafe());
    options.ChoosePalette(EPalette::kOptimized);
    EXPECT_FALSE(options.IsWebSafe());
}

// --- size and proportions

TEST(ExportOptionsAspect, TheOtherSideFollowsTheSceneProportions) {
    struct Case {
        // The size before the change. Each function keeps one of these sides and works out the
        // other from it.
        int width, height;
        float aspect;
        // Height times proportions, rounded: 300 * 2.0 = 600 in the first row.
        int widthInLine;   // from the height
        // Width divided by proportions, rounded: 400 / 2.0 = 200 in the first row.
        int heightInLine;  // from the width
    };
    const Case cases[] = {
        {400, 300, 2.0f, 600, 200},
        {640, 480, 4.0f / 3.0f, 640, 480},  // already in line
        {401, 300, 4.0f / 3.0f, 400, 301},  // 401 / 1.3333 = 300.75
        {100, 3, 0.5f, 2, 200},             // 1.5 rounds away from zero
        {5, 5, 1.5f, 8, 3},                 // 7.5 -> 8, 3.333 -> 3
        {3, 2, 1.50009f, 3, 2},             // within the tolerance
        {3, 2, 1.5002f, 3, 2},              // outside it, but the rounding lands on the same sides
        {3000, 1, 0.25f, 0, 12000},         // results may leave the accepted range; OK refuses them
    };
    for (const Case& c : cases) {
        // Both functions start from the same original size; the result of one is not fed into the
        // other. That is why the first row expects 600 and 200, which don't form a pair.
        EXPECT_EQ(CExportOptions::WidthInLine(c.width, c.height, c.aspect), c.widthInLine)
            << c.width << "x" << c.height << " @" << c.aspect;
        EXPECT_EQ(CExportOptions::HeightInLine(c.width, c.height, c.aspect), c.heightInLine)
            << c.width << "x" << c.height << " @" << c.aspect;
    }
}

// A size whose own proportions are close enough to the scene's is left alone, so that rounding to
// whole pixels doesn't set off another correction. The limit lies between 0.00009 and 0.00011.
// Sides of 10000 are used because there such a small difference is worth about one pixel.
TEST(ExportOptionsAspect, TheToleranceDecidesWhetherASideMoves) {
    // On large sides a difference of about 0.0001 in the proportions moves a side by one.
    EXPECT_EQ(CExportOptions::WidthInLine(10000, 10000, 1.00009f), 10000);
    // 10000 * 1.00011 = 10001.1, which rounds to 10001. The call before gives 10000.9, which would
    // also round to 10001, so only the tolerance keeps it at 10000.
    EXPECT_EQ(CExportOptions::WidthInLine(10000, 10000, 1.00011f), 10001);
    EXPECT_EQ(CExportOptions::HeightInLine(10000, 10000, 1.00009f), 10000);
    // 10000 / 1.00011 is about 9998.9, which rounds to 9999. With 1.00009 the quotient is about
    // 9999.1 and would round to 9999 too, but the tolerance holds the side at 10000.
    EXPECT_EQ(CExportOptions::HeightInLine(10000, 10000, 1.00011f), 9999);
}

// Zero, negative, infinite and not-a-number proportions can't give a side, so each function
// returns the side it was asked about unchanged.
TEST(ExportOptionsAspect, UnusableProportionsLeaveTheSizeAlone) {
    for (float aspect :
         {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(CExportOptions::WidthInLine(300, 200, aspect), 300);
        EXPECT_EQ(CExportOptions::HeightInLine(300, 200, aspect), 200);
    }
    // A height of zero has no proportions to compare with, and 0 * 2.0 would give a width of zero,
    // so the width stays.
    EXPECT_EQ(CExportOptions::WidthInLine(300, 0, 2.0f), 300);
    // 3000 * 1.0e30 is far beyond an int, and converting it directly would be undefined. The
    // result is held at 1000000000, which an int can take.
    EXPECT_EQ(CExportOptions::WidthInLine(1, 3000, 1.0e30f), 1000000000);  // bounded, no overflow
}

// On opening the height is kept and the width gives way: 300 * 2.0 = 600 replaces the window's
// 500.
TEST(ExportOptionsAspect, OpeningWithTheAspectOptionBringsTheWidthInLine) {
    CExportOptions on(EPictureFormat::kBmp, 2.0f, false, 500, 300);
    on.Open(nullptr);  // the option is on without settings
    EXPECT_EQ(on.GetWidth(), 600);
    EXPECT_EQ(on.GetHeight(), 300);
}

TEST_F(ExportOptions, OpeningWithTheAspectOptionOffKeepsTheWindowSize) {
    // Must be written before Open, which would otherwise find no value and turn the option on.
    m_settings.WriteNumber(kSectionImportExport, kValueMaintainAspectRatio, 0);
    CExportOptions options(EPictureFormat::kBmp, 2.0f, false, 500, 300);
    options.Open(&m_settings);
    EXPECT_FALSE(options.GetMaintainAspectRatio());
    // 500 x 300 doesn't fit proportions of 2.0, so an unchanged width shows that no correction
    // took place.
    EXPECT_EQ(options.GetWidth(), 500);
}

// Leaving a box first asks whether its number differs from the current side, then reads both boxes
// strictly, and only then moves the other side. The first step explains why "600abc" is ignored
// while "800abc" is refused.
TEST(ExportOptionsSize, LeavingABoxBringsTheOtherInLineOnlyWhenTheNumberChanged) {
    struct Case {
        // Which box the user leaves. The width box moves the height, as 800 / 2.0 = 400; the
        // height box moves the width, as 100 * 2.0 = 200.
        bool widthBox;
        const char* width;
        const char* height;
        Edit expected;
        int widthAfter, heightAfter;
    };
    // Opened at 600 x 300 with the scene twice as wide as high.
    const Case cases[] = {
        {true, "600", "300", Edit::kIgnored, 600, 300},  // unchanged
        {true, "800", "300", Edit::kTaken, 800, 400},
        {true, "801", "300", Edit::kTaken, 801, 401},  // 400.5 rounds up
        {true, " 800 ", "300", Edit::kTaken, 800, 400},
        {true, "600abc", "300", Edit::kIgnored, 600, 300},  // read as 600: no change
        {true, "800abc", "300", Edit::kRefused, 600, 300},  // a change, but no number
        {true, "0", "300", Edit::kRefused, 600, 300},
        {true, "3001", "300", Edit::kRefused, 600, 300},
        {true, "800", "5000", Edit::kRefused, 600, 300},  // the other box is read as well
        {false, "600", "100", Edit::kTaken, 200, 100},
        {false, "600", "300", Edit::kIgnored, 600, 300},
        {false, "1000", "300", Edit::kIgnored, 600, 300},  // only the box left counts
        {false, "600", "", Edit::kRefused, 600, 300},
    };
    for (const Case& c : cases) {
        // Opened anew for each row, so every row starts from 600 x 300 and a change taken in one
        // can't make the next look unchanged.
        CExportOptions options(EPictureFormat::kBmp, 2.0f, false, 600, 300);
        options.Open(nullptr);
        const Edit edit = c.widthBox ? options.LeaveWidth(c.width, c.height) : options.LeaveHeight(c.width, c.height);
        const std::string what = std::string(c.widthBox ? "width " : "height ") + c.width + " x " + c.height;
        EXPECT_EQ(edit, c.expected) << what;
        // Ignored and refused edits both leave the old size in place, so only the returned value
        // tells them apart. A taken edit must update both sides.
        EXPECT_EQ(options.GetWidth(), c.widthAfter) << what;
        EXPECT_EQ(options.GetHeight(), c.heightAfter) << what;
    }
}

TEST(ExportOptionsSize, WithoutTheAspectOptionLeavingABoxChangesNothing) {
    CExportOptions options(EPictureFormat::kBmp, 2.0f, false, 600, 300);
    options.Open(nullptr);
    // The option is on after opening without settings, so this click switches it off. Switching
    // off brings nothing in line and reports kIgnored.
    EXPECT_EQ(options.ClickMaintainAspectRatio("600", "300"), Edit::kIgnored);  // now off
    EXPECT_EQ(options.LeaveWidth("800", "300"), Edit::kIgnored);
    EXPECT_EQ(options.LeaveHeight("800", "350"), Edit::kIgnored);
    EXPECT_EQ(options.GetWidth(), 600);
    // 800 x 350 doesn't match proportions of 2.0. With the option off, OK must not correct it.
    ASSERT_TRUE(options.Accept("800", "350"));  // OK takes the sizes as typed
    EXPECT_EQ(options.GetWidth(), 800);
    EXPECT_EQ(options.GetHeight(), 350);
}

// The typed size is taken over first and then the width is fitted to the height: 1000 x 250
// becomes 500 x 250, because 250 * 2.0 = 500.
TEST(ExportOptionsSize, SwitchingTheAspectOptionOnTakesTheBoxesAndFitsTheWidth) {
    CExportOptions options(EPictureFormat::kBmp, 2.0f, false, 600, 300);
    options.Open(nullptr);
    options.ClickMaintainAspectRatio("600", "300");  // off
    EXPECT_EQ(options.ClickMaintainAspectRatio("1000", "250"), Edit::kTaken);
    EXPECT_TRUE(options.GetMaintainAspectRatio());
    EXPECT_EQ(options.GetWidth(), 500);
    EXPECT_EQ(options.GetHeight(), 250);
    // Switches the option off again, so that the next click is one that switches it on and has to
    // read the boxes.
    options.ClickMaintainAspectRatio("500", "250");
    EXPECT_EQ(options.ClickMaintainAspectRatio("500", "x"), Edit::kRefused);
    // An unreadable box refuses the size but not the click: the option is on afterwards and the
    // old height stays.
    EXPECT_TRUE(options.GetMaintainAspectRatio());
    EXPECT_EQ(options.GetHeight(), 250);
}

TEST(ExportOptionsSize, OkAcceptsSidesFrom1To3000Only) {
    struct Case {
        const char* width;
        const char* height;
        bool accepted;
    };
    // Blanks around a number are accepted, blanks inside it are not. Signs below the range,
    // exponents and an empty box are refused, and so is 99999999999, which doesn't fit in a 32-bit
    // int and must not wrap into the range.
    const Case cases[] = {
        {"1", "1", true},      {"3000", "3000", true}, {"0", "10", false},   {"10", "3001", false},
        {"-5", "10", false},   {"", "10", false},      {"1e3", "10", false}, {"99999999999", "10", false},
        {"\t12 ", "12", true}, {"1 2", "12", false},
    };
    for (const Case& c : cases) {
        // Accept works on the constructor's size without Open. 77 matches none of the widths in
        // the list, so a refused width that was stored anyway would show.
        CExportOptions options(EPictureFormat::kTga, 1.0f, false, 77, 77);
        EXPECT_EQ(options.Accept(c.width, c.height), c.accepted) << c.width << " x " << c.height;
        // ParseSide is dereferenced only for accepted rows; the conditional leaves it uncalled for
        // the others, where there may be no value to read.
        EXPECT_EQ(options.GetWidth(), c.accepted ? *CExportOptions::ParseSide(c.width) : 77) << c.width;
    }
    EXPECT_EQ(CExportOptions::RangeMessage(), "Please enter an integer between 1 and 3000.");
}

// Unlike Accept, this reading has no failure: leading blanks are skipped, reading stops at the
// first character that isn't part of the number, and text without digits gives 0.
TEST(ExportOptionsSize, TypedNumbersAreReadTheLenientWay) {
    // A number too long to hold ends at 2^40, or 1099511627776. That is far above the largest side
    // of 3000, so it can't be mistaken for a valid one.
    const std::pair<const char*, int64_t> cases[] = {
        {"640", 640},
        {"  640px", 640},
        {"", 0},
        {"abc", 0},
        {"-12", -12},
        {"+7", 7},
        {"99999999999999999999999", int64_t(1) << 40},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CExportOptions::TypedNumber(text), value) << text;
}
