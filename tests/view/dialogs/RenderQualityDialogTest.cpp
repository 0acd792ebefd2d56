// The OLE Render Quality dialog on screen: its controls by id, the list, "On" and the two
// "Set as default" checks reaching the options on OK.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/view/dialogs/DialogTestSupport.h"
#include "view/dialogs/CRenderQualityDialog.h"

namespace {

// Runs the render quality dialog on a CRenderQualityOptions and checks what the controls show at
// the start and what OK or Cancel leaves in the options. Make builds the options, then the dialog
// on top of them, and waits until it is on screen. The choices travel by different routes: the
// "On" box changes the anti-alias value at the click, while the list's resolution is there after
// OK and is dropped by Cancel.
class RenderQualityDialog : public ::testing::Test {
protected:
    void Make(int resolution, int antiAlias) {
        m_options = std::make_unique<CRenderQualityOptions>(resolution, antiAlias);
        m_dialog = std::make_unique<CRenderQualityDialog>(*m_options);
        m_dialog->show();
        // Being exposed is enough here, since the tests click and set indexes but never depend on
        // keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    template <class Control>
    Control* Id(int id) const {
        return ControlById<Control>(*m_dialog, id);
    }
    void ClickOk() { QTest::mouseClick(ControlByName<QPushButton>(*m_dialog, "IDOK"), Qt::LeftButton); }

    // Comes before the dialog so that it is destroyed after it.
    std::unique_ptr<CRenderQualityOptions> m_options;
    std::unique_ptr<CRenderQualityDialog> m_dialog;
};

}  // namespace

TEST_F(RenderQualityDialog, TheControlsAreFoundByTheirIds) {
    Make(96, 4);
    EXPECT_EQ(m_dialog->objectName(), "420");
    EXPECT_EQ(m_dialog->windowTitle(), "OLE Render Quality");
    auto* list = Id<QComboBox>(1044);
    // Joining the entries checks their number, order and text in one comparison.
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    EXPECT_EQ(entries.join(' '), "40 50 60 75 96 100 150 200 300 600");
    EXPECT_EQ(Id<QCheckBox>(1077)->text(), "&On");
    EXPECT_EQ(Id<QCheckBox>(1048)->text(), "Set as default");
    EXPECT_EQ(Id<QCheckBox>(1049)->text(), "Set as default");
    EXPECT_FALSE(Id<QCheckBox>(1048)->isChecked());
    const QString hint = Id<QLabel>(1032)->text();
    EXPECT_TRUE(hint.startsWith("<b>Hint</b><br>Using higher resolution")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("memory.<br>Check &quot;Set as default&quot;")) << hint.toStdString();
}

TEST_F(RenderQualityDialog, TheListAndOnShowTheDocumentsQuality) {
    // An anti-alias value of 1 shows as off, 3 and 4 as on. 72 is not in the list, and the dialog
    // then shows the first entry, 40, not the nearest one, 75.
    const struct {
        int resolution, antiAlias;
        const char* shown;
        bool on;
    } cases[] = {{150, 4, "150", true}, {96, 1, "96", false}, {72, 3, "40", true}};
    for (const auto& c : cases) {
        Make(c.resolution, c.antiAlias);
        EXPECT_EQ(Id<QComboBox>(1044)->currentText(), c.shown) << c.resolution;
        EXPECT_EQ(Id<QCheckBox>(1077)->isChecked(), c.on) << c.resolution;
    }
}

TEST_F(RenderQualityDialog, OkHandsTheChoicesToTheOptions) {
    Make(96, 4);
    // Counting from 0, index 7 is the entry 200.
    Id<QComboBox>(1044)->setCurrentIndex(7);
    QTest::mouseClick(Id<QCheckBox>(1077), Qt::LeftButton);
    EXPECT_FALSE(Id<QCheckBox>(1077)->isChecked());
    // Already changed before OK: unchecking "On" stores 1.
    EXPECT_EQ(m_options->GetAntiAlias(), 1);
    // Only the second default box is clicked, which shows that 1049 belongs to anti-aliasing and
    // 1048 to the resolution.
    QTest::mouseClick(Id<QCheckBox>(1049), Qt::LeftButton);
    ClickOk();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_options->GetSelectedResolution(), 200);
    EXPECT_FALSE(m_options->GetResolutionAsDefault());
    EXPECT_TRUE(m_options->GetAntiAliasAsDefault());
}

TEST_F(RenderQualityDialog, CancelLeavesTheListsChoiceOut) {
    Make(96, 4);
    // Index 0 is 40, so the 96 expected below can only be the value passed to Make.
    Id<QComboBox>(1044)->setCurrentIndex(0);
    QTest::mouseClick(ControlByName<QPushButton>(*m_dialog, "IDCANCEL"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_EQ(m_options->GetSelectedResolution(), 96);
}
