// The Export options dialog on screen: its controls by id, the depth buttons each file type
// enables, and the palette, GIF options and size boxes answering clicks and typing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>

#include "tests/view/dialogs/DialogTestSupport.h"
#include "view/dialogs/CExportDialog.h"

namespace {

// The tests refer to a depth by its position in the table below, not by its id: the ids don't
// follow the depth order, as 1014 comes before 1013.
struct DepthButton {
    int id;
    const char* text;
};
// In the depth order 16 Color ... 32-bit.
constexpr DepthButton kDepthButtons[6] = {
    {1008, "&16 Color"},         {1009, "&256 Color"},        {1010, "2&56 Gray "},
    {1012, "1&6 Bit RGB Color"}, {1014, "2&4 Bit RGB Color"}, {1013, "&32 Bit RGB Color"},
};

// One mark per position of kDepthButtons: PNG's "----xx" enables positions 4 and 5, the 24-bit and
// 32-bit buttons.
struct FileTypeRow {
    EPictureFormat format;
    const char* enabled;           // per depth button: 'x' enabled
    int checkedFromStoredDefault;  // the depth shown when nothing is stored (256 Color asked)
};
// JPG and PNG can't offer the 256 Color asked for, as their position 1 is disabled, so they are
// expected to start on position 4, 24 bits. The other types start on position 1.
const FileTypeRow kFileTypes[] = {
    {EPictureFormat::kBmp, "-xx-x-", 1}, {EPictureFormat::kGif, "xxx---", 1}, {EPictureFormat::kJpg, "----x-", 4},
    {EPictureFormat::kPcx, "xx--x-", 1}, {EPictureFormat::kTga, "-xxxxx", 1}, {EPictureFormat::kTif, "-xxxx-", 1},
    {EPictureFormat::kWmf, "-xx-x-", 1}, {EPictureFormat::kPng, "----xx", 4},
};

class ExportDialog : public ::testing::Test {
protected:
    // Open has to run on the options before the dialog is built from them. The default aspect of
    // 2.0 agrees with 600 x 300, so the starting size is already in proportion.
    void Make(EPictureFormat format, bool backdrop = false, float aspect = 2.0f, int width = 600, int height = 300) {
        m_options = std::make_unique<CExportOptions>(format, aspect, backdrop, width, height);
        m_options->Open(nullptr);
        m_dialog = std::make_unique<CExportDialog>(*m_options);
        m_dialog->show();
        // Focus moves (leaving a size box) only happen in the active window.
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    // Takes the position in kDepthButtons, 0 to 5, and not a control id.
    QRadioButton* Depth(int index) const { return ControlById<QRadioButton>(*m_dialog, kDepthButtons[index].id); }
    template <class Control>
    Control* Id(int id) const {
        return ControlById<Control>(*m_dialog, id);
    }
    // Builds a string of the same form as FileTypeRow::enabled, so a mismatch shows at a glance
    // which button differs.
    std::string EnabledMarks() const {
        std::string marks;
        for (int i = 0; i < 6; ++i)
            marks += Depth(i)->isEnabled() ? 'x' : '-';
        return marks;
    }

    // The dialog refers to these options, so they are declared first and destroyed last.
    std::unique_ptr<CExportOptions> m_options;
    std::unique_ptr<CExportDialog> m_dialog;
};

}  // namespace

TEST_F(ExportDialog, EveryControlIsFoundByItsIdWithItsText) {
    Make(EPictureFormat::kGif);
    EXPECT_EQ(m_dialog->objectName(), "271");
    EXPECT_EQ(m_dialog->windowTitle(), "Export");
    // The ampersands mark the keyboard shortcuts and are part of the text compared.
    for (const DepthButton& b : kDepthButtons)
        EXPECT_EQ(Id<QRadioButton>(b.id)->text(), QString::fromUtf8(b.text));
    EXPECT_EQ(Id<QCheckBox>(1011)->text(), "&Maintain Aspect Ratio");
    EXPECT_EQ(Id<QRadioButton>(1074)->text(), "&Optimized");
    EXPECT_EQ(Id<QRadioButton>(1075)->text(), "&Web-safe");
    EXPECT_EQ(Id<QCheckBox>(1066)->text(), "&Anti-alias to Background");
    EXPECT_EQ(Id<QCheckBox>(1065)->text(), "&Transparent Background");
    EXPECT_EQ(Id<QLineEdit>(1001)->text(), "600");
    EXPECT_EQ(Id<QLineEdit>(1002)->text(), "300");
    EXPECT_NE(ControlByName<QPushButton>(*m_dialog, "IDOK"), nullptr);
    EXPECT_NE(ControlByName<QPushButton>(*m_dialog, "IDCANCEL"), nullptr);
}

TEST_F(ExportDialog, EachFileTypeEnablesItsDepthButtons) {
    for (const FileTypeRow& row : kFileTypes) {
        Make(row.format);
        EXPECT_EQ(EnabledMarks(), row.enabled) << PictureFormats::Extension(row.format);
        EXPECT_TRUE(Depth(row.checkedFromStoredDefault)->isChecked()) << PictureFormats::Extension(row.format);
        // The transparency options: GIF's cut-out colour and PNG's alpha.
        const bool transparency = row.format == EPictureFormat::kGif || row.format == EPictureFormat::kPng;
        EXPECT_EQ(Id<QCheckBox>(1065)->isEnabled(), transparency);
        EXPECT_EQ(Id<QCheckBox>(1066)->isEnabled(), transparency);
        // The box stays checked even for the types that disable it, so being checked alone doesn't
        // mean that transparency applies.
        EXPECT_TRUE(Id<QCheckBox>(1065)->isChecked());
    }
}

TEST_F(ExportDialog, ClickingADepthButtonSwitchesThePaletteButtons) {
    Make(EPictureFormat::kTga);
    struct Step {
        int depth;
        bool palette;
        int bits;
    };
    // TGA enables all depths but position 0. Position 1 (256 Color) is the one with a palette to
    // choose; position 2 (gray) is also 8 bits but has none. The last step clicks the disabled
    // button, so the state of the gray step must remain.
    const Step steps[] = {
        {4, false, 24}, {1, true, 8}, {5, false, 32}, {2, false, 8}, {0, false, 8}};  // 0 is disabled
    for (const Step& s : steps) {
        QTest::mouseClick(Depth(s.depth), Qt::LeftButton);
        EXPECT_EQ(Id<QRadioButton>(1074)->isEnabled(), s.palette) << s.depth;
        EXPECT_EQ(Id<QRadioButton>(1075)->isEnabled(), s.palette) << s.depth;
        EXPECT_EQ(m_options->GetBitsPerPixel(), s.bits) << s.depth;
    }
    EXPECT_TRUE(Depth(2)->isChecked());
    EXPECT_FALSE(Depth(0)->isChecked());
}

TEST_F(ExportDialog, ThePaletteButtonsChooseThePalette) {
    Make(EPictureFormat::kGif);
    EXPECT_TRUE(Id<QRadioButton>(1074)->isChecked());
    // The two buttons exclude each other, so choosing one is enough to release the other.
    QTest::mouseClick(Id<QRadioButton>(1075), Qt::LeftButton);
    EXPECT_TRUE(m_options->IsWebSafe());
    QTest::mouseClick(Id<QRadioButton>(1074), Qt::LeftButton);
    EXPECT_FALSE(m_options->IsWebSafe());
}

TEST_F(ExportDialog, TransparentBackgroundSwitchesAntiAliasToBackground) {
    Make(EPictureFormat::kGif);
    auto* transparent = Id<QCheckBox>(1065);
    auto* antiAlias = Id<QCheckBox>(1066);
    QTest::mouseClick(transparent, Qt::LeftButton);
    EXPECT_FALSE(transparent->isChecked());
    // Anti-aliasing to the background depends on the transparent option, so it is disabled with it
    // and comes back when the option is checked again.
    EXPECT_FALSE(antiAlias->isEnabled());
    QTest::mouseClick(transparent, Qt::LeftButton);
    EXPECT_TRUE(antiAlias->isEnabled());
    // This click needs the box enabled again by the step above. It starts checked, so one click
    // clears it, and the options must follow.
    QTest::mouseClick(antiAlias, Qt::LeftButton);
    EXPECT_FALSE(antiAlias->isChecked());
    EXPECT_FALSE(m_options->GetAntiAliasToBackground());
}

// The same GIF without a backdrop has both boxes enabled, so the true passed to Make is what
// switches them off.
TEST_F(ExportDialog, ABackdropPictureDisablesTheGifOptions) {
    Make(EPictureFormat::kGif, true);
    EXPECT_FALSE(Id<QCheckBox>(1065)->isEnabled());
    EXPECT_FALSE(Id<QCheckBox>(1066)->isEnabled());
}

TEST_F(ExportDialog, LeavingASizeBoxBringsTheOtherInLine) {
    Make(EPictureFormat::kBmp);
    auto* width = Id<QLineEdit>(1001);
    auto* height = Id<QLineEdit>(1002);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "1000");
    // The other box is recalculated when this one loses the focus, not while typing: 1000 at an
    // aspect of 2 gives 500. Tab also moves the focus to the height box, which the next steps rely
    // on.
    QTest::keyClick(width, Qt::Key_Tab);
    EXPECT_EQ(height->text(), "500");
    height->selectAll();
    QTest::keyClicks(height, "150");
    QTest::keyClick(height, Qt::Key_Tab);
    // The rule works in both directions: a height of 150 times 2 gives 300.
    EXPECT_EQ(width->text(), "300");

    QTest::mouseClick(Id<QCheckBox>(1011), Qt::LeftButton);  // off: the boxes stay as typed
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "777");
    QTest::keyClick(width, Qt::Key_Tab);
    EXPECT_EQ(height->text(), "150");
    QTest::mouseClick(Id<QCheckBox>(1011), Qt::LeftButton);  // on again: the width fits the height
    // The height is the one kept: 150 times 2 replaces the 777 typed while the option was off.
    EXPECT_EQ(width->text(), "300");
}

TEST_F(ExportDialog, OkRefusesASizeOutOfRangeAndStaysOpen) {
    Make(EPictureFormat::kBmp);
    // With the aspect released, the height can be changed without the width being brought in line,
    // so the height alone is out of range.
    QTest::mouseClick(Id<QCheckBox>(1011), Qt::LeftButton);
    Id<QLineEdit>(1002)->setText("3001");
    QString message;
    // Armed before the click, because the message box opens inside it and the text is checked as
    // soon as the click returns.
    AnswerNextModal([&message](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            message = box->text() + "|" + box->windowTitle();
            box->accept();
        }
    });
    QTest::mouseClick(ControlByName<QPushButton>(*m_dialog, "IDOK"), Qt::LeftButton);
    EXPECT_EQ(message, "Please enter an integer between 1 and 3000.|Orvia");
    EXPECT_TRUE(m_dialog->isVisible());
    // A dialog that has not been closed also reports Rejected, so the visibility check above is
    // what shows that it stayed open.
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    // A refused size doesn't reach the options; they keep the 300 they were made with.
    EXPECT_EQ(m_options->GetHeight(), 300);

    // 3000 is the limit itself and is accepted, where 3001 was refused.
    Id<QLineEdit>(1002)->setText("3000");
    QTest::mouseClick(ControlByName<QPushButton>(*m_dialog, "IDOK"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_options->GetHeight(), 3000);
}
