// The export choices kept in the settings: what the options read when they open, what they
// write, and what a later export reads back.

#include <gtest/gtest.h>

#include "tests/viewlogic/ViewLogicTestSupport.h"
#include "viewlogic/CExportOptions.h"

namespace {

class ExportSettings : public CSettingsFixture {
protected:
    // Write any stored values before calling this, because Open reads them at once. With
    // proportions of 1 and equal sides the size stays 320 x 320 whether the aspect option is on or
    // off.
    CExportOptions Open(EPictureFormat format) {
        CExportOptions options(format, 1.0f, false, 320, 320);
        options.Open(&m_settings);
        return options;
    }
};

}  // namespace

TEST_F(ExportSettings, MissingValuesGive256ColorAndTheAspectOptionOnAndOnlyTheOptionIsWritten) {
    const CExportOptions options = Open(EPictureFormat::kGif);
    EXPECT_EQ(options.GetColourDepth(), EColourDepth::k256Colour);
    EXPECT_TRUE(options.GetMaintainAspectRatio());
    // Reading a missing depth leaves it missing, while a missing aspect option is written back as
    // 1 on opening. The depth reaches the settings only through SaveSettings.
    EXPECT_EQ(ExportNumber(kValueColourDepth), std::nullopt);
    EXPECT_EQ(ExportNumber(kValueMaintainAspectRatio), 1);
}

TEST_F(ExportSettings, StoredValuesThatAreNoChoiceCountAsMissing) {
    struct Case {
        int32_t depth;
        EColourDepth opensWith;
    };
    // The valid depths are 0 to 5, so -1 and 6 are the nearest values outside. TGA is used because
    // it enables both 256 colours and 32 bit, so no forced depth hides the result.
    const Case cases[] = {{-1, EColourDepth::k256Colour},
                          {6, EColourDepth::k256Colour},
                          {0x7fffffff, EColourDepth::k256Colour},
                          {5, EColourDepth::k32Bit}};
    for (const Case& c : cases) {
        m_settings.WriteNumber(kSectionImportExport, kValueColourDepth, c.depth);
        EXPECT_EQ(Open(EPictureFormat::kTga).GetColourDepth(), c.opensWith) << c.depth;
    }
    // As numbers, 4 would give 24 bit and 0 would switch the option off. Stored as strings they
    // must have neither effect.
    m_settings.WriteString(kSectionImportExport, kValueColourDepth, "4");
    m_settings.WriteString(kSectionImportExport, kValueMaintainAspectRatio, "0");
    const CExportOptions options = Open(EPictureFormat::kTga);
    EXPECT_EQ(options.GetColourDepth(), EColourDepth::k256Colour);
    EXPECT_TRUE(options.GetMaintainAspectRatio());
    EXPECT_EQ(ExportNumber(kValueMaintainAspectRatio), 1);  // the wrong type was replaced
}

TEST_F(ExportSettings, AcceptedChoicesAreWhatTheNextExportOpensWith) {
    struct Case {
        EPictureFormat format;
        EColourDepth chosen;
        bool maintain;
    };
    const Case cases[] = {
        {EPictureFormat::kTga, EColourDepth::k32Bit, false},
        {EPictureFormat::kGif, EColourDepth::k16Colour, true},
        {EPictureFormat::kTif, EColourDepth::k256Grey, false},
    };
    // The settings carry over between rounds: each case opens with what the one before saved, and
    // so has to replace values that are already there.
    for (const Case& c : cases) {
        CExportOptions options = Open(c.format);
        ASSERT_TRUE(options.ChooseDepth(c.chosen));
        // A click toggles, so it is made only when the stored state differs from the wanted one.
        // The size passed is the current one and needs no correction.
        if (options.GetMaintainAspectRatio() != c.maintain)
            options.ClickMaintainAspectRatio("320", "320");
        options.SaveSettings(m_settings);
        EXPECT_EQ(ExportNumber(kValueColourDepth), int32_t(c.chosen));
        EXPECT_EQ(ExportNumber(kValueMaintainAspectRatio), c.maintain ? 1 : 0);

        const CExportOptions next = Open(c.format);
        EXPECT_EQ(next.GetColourDepth(), c.chosen);
        EXPECT_EQ(next.GetMaintainAspectRatio(), c.maintain);
    }
}

TEST_F(ExportSettings, ADepthForcedOnOpeningIsWhatGetsStored) {
    m_settings.WriteNumber(kSectionImportExport, kValueColourDepth, int32_t(EColourDepth::k32Bit));
    // Nothing is chosen here. JPG has only 24 bit, so opening alone turns the stored 5 into 4, and
    // saving makes that permanent: a TGA export afterwards would open with 24 bit, not 32.
    const CExportOptions jpg = Open(EPictureFormat::kJpg);
    jpg.SaveSettings(m_settings);
    EXPECT_EQ(ExportNumber(kValueColourDepth), int32_t(EColourDepth::k24Bit));
}
