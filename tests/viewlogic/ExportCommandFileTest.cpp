// The Export command end to end on a real scene: the file it writes has the size and depth
// the options asked for, read back by the picture reader.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "picture/PictureReader.h"
#include "tests/scene/TestShapes.h"
#include "tests/viewlogic/ExportCommandTestSupport.h"
#include "tests/viewlogic/ViewLogicTestSupport.h"
#include "viewlogic/CExportCommand.h"
#include "viewlogic/CExportSceneTarget.h"

namespace {

class ExportCommandFile : public CSettingsFixture {
protected:
    ExportCommandFile() {
        m_renderer.BuildGraph(m_scene);
        m_scene.SetViewportSize(160, 100);  // the scene is 1.6 times as wide as high
        m_scene.SetBackgroundColour(C3DColour(0.2f, 0.4f, 0.9f));
        m_scene.AddObject(std::make_unique<CTestBoxObject>());
    }

    // Exports as `format` with the stored depth and the options' changes.
    std::optional<CPictureInfo> Export(EPictureFormat format, EColourDepth storedDepth,
                                       std::function<void(CExportOptions&)> change = nullptr) {
        m_settings.WriteNumber(kSectionImportExport, kValueColourDepth, int32_t(storedDepth));
        m_ui.fileChoice = {m_folder / "picture", format};
        m_ui.changeOptions = std::move(change);
        CExportSceneTarget target(m_scene);
        CExportCommand command(m_settings, m_ui, target);
        const CExportScene scene = CExportSceneTarget::Describe(m_scene, 120, 90, "/scenes/title.orv");
        if (command.Run(scene) != CExportCommand::EResult::kExported)
            return std::nullopt;
        m_written = command.GetPath();
        CPictureInfo info;
        if (!PictureReader::ReadInfo(m_written, info))
            return std::nullopt;
        return info;
    }

    C3DSceneRenderer m_renderer;
    C3DScene m_scene;
    CScriptedUi m_ui;
    std::string m_written;
};

}  // namespace

TEST_F(ExportCommandFile, TheFileHasTheTypesDepthAndTheSizeFittedToTheScene) {
    struct Case {
        EPictureFormat format;
        EColourDepth stored;
        const char* extension;
        int bits;
        bool grey;
    };
    const Case cases[] = {
        {EPictureFormat::kBmp, EColourDepth::k24Bit, "bmp", 24, false},
        {EPictureFormat::kGif, EColourDepth::k32Bit, "gif", 8, false},  // GIF takes 256 Color instead
        {EPictureFormat::kJpg, EColourDepth::k16Colour, "jpg", 24, false},
        {EPictureFormat::kPcx, EColourDepth::k16Colour, "pcx", 4, false},
        {EPictureFormat::kTga, EColourDepth::k32Bit, "tga", 32, false},
        {EPictureFormat::kTif, EColourDepth::k256Grey, "tif", 8, true},
        // WMF is left out: reading a metafile back renders it, so its depth is not the file's.
    };
    for (const Case& c : cases) {
        const std::optional<CPictureInfo> info = Export(c.format, c.stored);
        ASSERT_TRUE(info) << c.extension;
        EXPECT_EQ(m_written, m_folder / (std::string("picture.") + c.extension));
        // The window is 120 x 90; the width follows the scene's 1.6 : 1.
        EXPECT_EQ(info->width, 144) << c.extension;
        EXPECT_EQ(info->height, 90) << c.extension;
        EXPECT_EQ(info->bitsPerPixel, c.bits) << c.extension;
        EXPECT_EQ(info->grey, c.grey) << c.extension;
        EXPECT_EQ(m_ui.messageId, 191);
    }
}

TEST_F(ExportCommandFile, WithoutTheAspectOptionThePictureIsStretchedToTheSizeTyped) {
    const std::optional<CPictureInfo> info =
        Export(EPictureFormat::kBmp, EColourDepth::k24Bit, [](CExportOptions& o) {
            o.ClickMaintainAspectRatio("144", "90");
            ASSERT_TRUE(o.Accept("50", "120"));
        });
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 50);
    EXPECT_EQ(info->height, 120);
}

TEST_F(ExportCommandFile, AFolderThatCannotBeWrittenIsReportedAsAFailure) {
    m_settings.WriteNumber(kSectionImportExport, kValueColourDepth, int32_t(EColourDepth::k24Bit));
    m_ui.fileChoice = {m_folder / "missing/folder/picture.bmp", EPictureFormat::kBmp};
    CExportSceneTarget target(m_scene);
    CExportCommand command(m_settings, m_ui, target);
    EXPECT_EQ(command.Run(CExportSceneTarget::Describe(m_scene, 120, 90, "")), CExportCommand::EResult::kFailed);
    EXPECT_EQ(command.GetStatus(), EExportResult::kFailed);
    EXPECT_EQ(m_ui.messageId, 190);
    EXPECT_TRUE(m_ui.messageWarns);
}
