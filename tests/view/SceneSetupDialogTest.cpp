// The Scene Setup dialog shows its logic's state and passes the user's changes in.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>

#include "tests/view/ViewTestSupport.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "view/dialogs/CProportionPreview.h"
#include "view/dialogs/CSceneSetupDialog.h"

namespace {

class SceneSetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        // A 2:1 frame, so that taking over its shape gives a ratio clearly different from the
        // square proportions the tests start with.
        frame.resize(800, 400);
    }

    // Finds a control by its object name. A missing one is reported with that name, but the test
    // runs on and gets null, because the fatal ASSERT form cannot be used in a function that
    // returns a value.
    template <class T>
    T* Control(const CSceneSetupDialog& dialog, const char* name) {
        T* control = dialog.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QWidget frame;
};

TEST_F(SceneSetupDialogTest, WholeNumbersFromTheSlidersAndTheDefaultKept) {
    QTemporaryDir dir;
    // The settings live in a temporary file, so storing the default leaves the user's own settings
    // alone.
    CSettingsKey settings =
        CSettingsKey::OnFile(ESettingsScope::kUser, dir.filePath(QStringLiteral("user.settings")).toStdString());
    CSceneSetupDialog dialog(&frame, &settings);
    dialog.SetProportions(3000, 3000);
    EXPECT_EQ(Control<QLabel>(dialog, "1063")->text(), QStringLiteral("1.00 : 1.00"));
    auto* width = Control<QSlider>(dialog, "WidthSlider");
    auto* height = Control<QSlider>(dialog, "HeightSlider");
    EXPECT_EQ(width->singleStep(), 10);

    Control<QCheckBox>(dialog, "1064")->setChecked(true);
    EXPECT_EQ(width->singleStep(), 100);
    // With whole numbers on, values snap to hundreds: 650 becomes 600, while -300 already fits.
    // The height slider runs in negative values, so the ratio uses its magnitude: 600 to 300 is 2
    // : 1, or 200 percent.
    width->setValue(650);
    height->setValue(-300);
    EXPECT_EQ(Control<QLabel>(dialog, "1063")->text(), QStringLiteral("2 : 1"));
    EXPECT_EQ(width->value(), 600);
    EXPECT_EQ(height->value(), -300);
    EXPECT_EQ(Control<CProportionPreview>(dialog, "1054")->GetRatioPercent(), 200);

    // With this box checked, accepting also stores the ratio as the new default, as the percentage
    // 200.
    Control<QCheckBox>(dialog, "1060")->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().width, 600);
    EXPECT_EQ(dialog.GetResult().height, 300);
    int32_t stored = 0;
    ASSERT_TRUE(settings.ReadNumber(kSectionSettings, kValueAspectRatio, stored));
    EXPECT_EQ(stored, 200);
}

TEST_F(SceneSetupDialogTest, ScaleToFrameTakesTheFramesShapeAndLocksTheSliders) {
    CSceneSetupDialog dialog(&frame, nullptr);
    dialog.SetProportions(3000, 3000);
    Control<QCheckBox>(dialog, "1055")->setChecked(true);
    // The frame's 800 x 400 replaces the 3000 x 3000 set before. The label keeps its two decimals
    // because the whole-number box is unchecked.
    EXPECT_EQ(Control<QLabel>(dialog, "1063")->text(), QStringLiteral("2.00 : 1.00"));
    EXPECT_FALSE(Control<QSlider>(dialog, "WidthSlider")->isEnabled());
    EXPECT_FALSE(Control<QSlider>(dialog, "HeightSlider")->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>(dialog, "1064")->isEnabled());
    dialog.accept();
    EXPECT_EQ(dialog.GetResult().width, 800);
    EXPECT_EQ(dialog.GetResult().height, 400);
}

TEST_F(SceneSetupDialogTest, WithoutAViewScaleToFrameIsDisabled) {
    // With no frame there is no shape to copy, so the choice must be unavailable.
    CSceneSetupDialog dialog(nullptr, nullptr);
    EXPECT_FALSE(Control<QCheckBox>(dialog, "1055")->isEnabled());
}

}  // namespace
