// The OLE Render Quality dialog's choices and the command around it, on a stand-in document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewlogic/ViewLogicTestSupport.h"
#include "viewlogic/RenderQualityCommand.h"
#include "viewlogic/CRenderQualityOptions.h"

namespace {

// Stands in for the document and logs each change in order, so a test can see which setters ran,
// not only the values they left.
class CQualityDocument : public IRenderQualityDocument {
public:
    CQualityDocument(int startResolution, int startAntiAlias)
        : resolution(startResolution), antiAlias(startAntiAlias) {}
    int GetEmbeddedResolution() const override { return resolution; }
    void SetEmbeddedResolution(int dpi) override {
        log.push_back("resolution " + std::to_string(dpi));
        resolution = dpi;
    }
    int GetEmbeddedAntiAlias() const override { return antiAlias; }
    void SetEmbeddedAntiAlias(int passes) override {
        log.push_back("anti-alias " + std::to_string(passes));
        antiAlias = passes;
    }
    void RecordRenderQualityUndo() override {
        // Logs the values held at this moment. Old values in the entry prove that the undo step
        // was recorded before the setters ran.
        log.push_back("undo " + std::to_string(resolution) + " " + std::to_string(antiAlias));
    }

    int resolution;
    int antiAlias;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class RenderQuality : public CSettingsFixture {};

}  // namespace

TEST(RenderQualityOptions, TheListOffersTheTenResolutionsAsDigits) {
    std::vector<std::string> texts;
    for (int i = 0; i < CRenderQualityOptions::ResolutionCount(); ++i)
        texts.push_back(CRenderQualityOptions::ResolutionText(i));
    EXPECT_EQ(texts, (std::vector<std::string>{"40", "50", "60", "75", "96", "100", "150", "200", "300", "600"}));
    // An index past either end gives an empty text, and the list itself ends at 9.
    EXPECT_EQ(CRenderQualityOptions::ResolutionText(10), "");
    EXPECT_EQ(CRenderQualityOptions::ResolutionText(-1), "");
}

TEST(RenderQualityOptions, TheDocumentsResolutionIsSelectedOrElseTheFirstEntry) {
    // Only an exact match is selected. 97 is next to 96 and still falls back to entry 0, as do
    // zero, negative values and anything above 600.
    const std::pair<int, int> cases[] = {{40, 0}, {96, 4}, {600, 9}, {97, 0}, {0, 0}, {-96, 0}, {1200, 0}};
    for (const auto& [resolution, index] : cases) {
        const CRenderQualityOptions options(resolution, 4);
        EXPECT_EQ(options.GetSelectedIndex(), index) << resolution;
        EXPECT_EQ(options.GetSelectedResolution(), CRenderQualityOptions::kResolutions[size_t(index)]);
    }
    CRenderQualityOptions options(96, 4);
    // An index outside the list is ignored, not clamped: entry 4 stays selected, where clamping
    // would have moved to 9 and then to 0.
    options.SelectIndex(10);
    options.SelectIndex(-1);
    EXPECT_EQ(options.GetSelectedIndex(), 4);
    options.SelectIndex(8);
    EXPECT_EQ(options.GetSelectedResolution(), 300);
}

TEST(RenderQualityOptions, OnFollowsThePassCountAndAClickSetsFourOrOne) {
    // On means more than one pass, so 2 and 3 count as on, while 1, 0 and negative counts are off.
    const std::pair<int, bool> cases[] = {{4, true}, {1, false}, {3, true}, {2, true}, {0, false}, {-4, false}};
    for (const auto& [passes, on] : cases)
        EXPECT_EQ(CRenderQualityOptions(96, passes).IsAntiAliasOn(), on) << passes;
    CRenderQualityOptions options(96, 3);
    // 3 passes count as on, so the first click gives 1. The second gives 4 and not the 3 it
    // started from; the old count isn't remembered.
    options.ClickAntiAlias();
    EXPECT_EQ(options.GetAntiAlias(), 1);
    options.ClickAntiAlias();
    EXPECT_EQ(options.GetAntiAlias(), 4);
}

TEST_F(RenderQuality, OkWithoutChangesStillRecordsTheUndoStep) {
    CQualityDocument document(96, 4);
    // The callback takes the dialog's place: returning true is OK, returning false is Cancel.
    EXPECT_TRUE(RenderQualityCommand::Run(&document, &m_settings, [](CRenderQualityOptions&) { return true; }));
    // The resolution is set only when it differs from the document's, while the pass count is set
    // on every OK.
    EXPECT_EQ(document.log, (Log{"undo 96 4", "anti-alias 4"}));  // the resolution setter is not called
}

TEST_F(RenderQuality, AResolutionOutsideTheListBecomesTheFirstEntryOnOk) {
    CQualityDocument document(97, 1);
    RenderQualityCommand::Run(&document, &m_settings, [](CRenderQualityOptions&) { return true; });
    // 97 isn't offered, so the dialog has 40 selected from the start. OK without touching anything
    // therefore still changes the document.
    EXPECT_EQ(document.resolution, 40);
    EXPECT_EQ(document.log, (Log{"undo 97 1", "resolution 40", "anti-alias 1"}));
}

TEST_F(RenderQuality, TheChosenPairReachesTheDocumentAndTheUndoStepHoldsTheOldOne) {
    CQualityDocument document(96, 4);
    RenderQualityCommand::Run(&document, &m_settings, [](CRenderQualityOptions& o) {
        o.SelectIndex(9);
        o.ClickAntiAlias();
        return true;
    });
    // Entry 9 is 600, and the click turns 4 passes into 1. The undo entry comes first and holds 96
    // and 4.
    EXPECT_EQ(document.log, (Log{"undo 96 4", "resolution 600", "anti-alias 1"}));
    // Neither value was marked as default, so the choice stays with this document and the settings
    // aren't touched.
    EXPECT_EQ(Number(kSectionSettings, kValueOLEResolution), std::nullopt);  // not as default
    EXPECT_EQ(Number(kSectionSettings, kValueOLEAntiAlias), std::nullopt);
}

TEST_F(RenderQuality, CancelAndAMissingDocumentChangeNothing) {
    CQualityDocument document(96, 4);
    EXPECT_FALSE(RenderQualityCommand::Run(&document, &m_settings, [](CRenderQualityOptions& o) {
        o.SelectIndex(0);
        return false;
    }));
    // An empty log also means no undo step: it is recorded only after OK, so Cancel leaves nothing
    // to undo.
    EXPECT_TRUE(document.log.empty());
    bool asked = false;
    EXPECT_FALSE(
        RenderQualityCommand::Run(nullptr, &m_settings, [&](CRenderQualityOptions&) { return asked = true; }));
    EXPECT_FALSE(asked);
}

TEST_F(RenderQuality, SetAsDefaultWritesEachValueOnItsOwn) {
    struct Case {
        bool resolutionDefault, antiAliasDefault;
        std::optional<int32_t> resolution, antiAlias;
    };
    const Case cases[] = {
        {true, false, 150, std::nullopt},
        {false, true, std::nullopt, 1},
        {true, true, 150, 1},
    };
    for (const Case& c : cases) {
        CTempDir folder;
        // Each case gets a settings file in a folder of its own. With a shared one, the 150
        // written by the first case would still be there when the second expects no resolution.
        CSettingsKey settings = CSettingsKey::OnFile(ESettingsScope::kUser, folder / "user.conf");
        CQualityDocument document(96, 3);
        RenderQualityCommand::Run(&document, &settings, [&c](CRenderQualityOptions& o) {
            o.SelectIndex(6);
            o.ClickAntiAlias();  // 3 passes count as on: the click turns it off
            o.SetResolutionAsDefault(c.resolutionDefault);
            o.SetAntiAliasAsDefault(c.antiAliasDefault);
            return true;
        });
        int32_t value = 0;
        // ReadNumber runs before the value is used and returns false when nothing is stored, which
        // becomes nullopt. A number left from the earlier read can't slip through.
        EXPECT_EQ(
            settings.ReadNumber(kSectionSettings, kValueOLEResolution, value) ? std::optional(value) : std::nullopt,
            c.resolution);
        EXPECT_EQ(
            settings.ReadNumber(kSectionSettings, kValueOLEAntiAlias, value) ? std::optional(value) : std::nullopt,
            c.antiAlias);
    }
}

TEST_F(RenderQuality, ThePassCountWrittenAsDefaultIsTheOneTheDocumentGets) {
    CQualityDocument document(96, 3);  // "On", left alone
    RenderQualityCommand::Run(&document, &m_settings, [](CRenderQualityOptions& o) {
        o.SetAntiAliasAsDefault(true);
        return true;
    });
    // 3 passes show as On, and On is stored as 4. The document and the default must both get that
    // 4, so that new objects start with the quality this one was given.
    EXPECT_EQ(document.antiAlias, 4);
    EXPECT_EQ(Number(kSectionSettings, kValueOLEAntiAlias), 4);
}
