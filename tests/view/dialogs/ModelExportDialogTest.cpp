// The Export Model dialog driven through its real controls: the type buttons, the height
// box that only the print types use, the selection choice that needs a selection, the
// range message, and the progress window of the command.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>

#include "tests/view/dialogs/DialogTestSupport.h"
#include "view/dialogs/CModelExportCommandDialogs.h"
#include "view/dialogs/CModelExportDialog.h"

namespace {

// Drives the Export Model dialog as a user would and reads each result back from the options
// object the dialog was built on. Make creates a fresh pair of options and dialog, and the tests
// then find controls by id or name, click or type, and compare the options with what the controls
// show. The last test leaves the fixture aside and checks the command's file dialog and progress
// window directly.
class ModelExportDialog : public ::testing::Test {
protected:
    // Stays void because ASSERT_TRUE can only return from a void function. A failed wait leaves
    // Make but not the test that called it.
    void Make(bool hasSelection) {
        m_options = std::make_unique<CModelExportOptions>(hasSelection);
        m_dialog = std::make_unique<CModelExportDialog>(*m_options);
        m_dialog->show();
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    QRadioButton* TypeButton(size_t index) const {
        // Button ids run on from kFirstTypeId in the order of Types(), so index 2 gives
        // kFirstTypeId + 2, the STL button.
        return ControlById<QRadioButton>(*m_dialog, CModelExportDialog::kFirstTypeId + int(index));
    }
    QLineEdit* Height() const { return ControlById<QLineEdit>(*m_dialog, CModelExportDialog::kHeightId); }
    void ClickOk() const { QTest::mouseClick(ControlByName<QPushButton>(*m_dialog, "IDOK"), Qt::LeftButton); }

    // Declared before the dialog so that it is destroyed after it, since the dialog is built on a
    // reference to it.
    std::unique_ptr<CModelExportOptions> m_options;
    std::unique_ptr<CModelExportDialog> m_dialog;
};

}  // namespace

TEST_F(ModelExportDialog, EachTypeButtonChoosesItsTypeAndOnlyPrintTypesTakeAHeight) {
    Make(false);
    const auto& types = CModelExportOptions::Types();
    ASSERT_EQ(types.size(), 5u);
    EXPECT_TRUE(TypeButton(0)->isChecked());
    for (size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(types[i].suffix);
        QTest::mouseClick(TypeButton(i), Qt::LeftButton);
        EXPECT_EQ(m_options->GetType(), types[i].format);
        EXPECT_TRUE(TypeButton(i)->isChecked());
        // Checked in both directions: a print type has to enable the box, and any other type has
        // to leave it disabled.
        EXPECT_EQ(Height()->isEnabled(), IsPrintFormat(types[i].format));
    }
}

TEST_F(ModelExportDialog, OkTakesTheTypedHeightAndRefusesOneOutOfRange) {
    Make(false);
    QTest::mouseClick(TypeButton(2), Qt::LeftButton);  // STL
    // Selects the present text so that the typed digits replace it instead of being added to it.
    Height()->selectAll();
    QTest::keyClicks(Height(), "0");
    bool warned = false;
    // Has to be set up before OK is clicked, as that click brings up the message. The modal is
    // closed whatever it is, so an unexpected window leaves `warned` false and fails the test.
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        warned = box && box->text().contains(QStringLiteral("1 to 10000"));
        modal->close();
    });
    ClickOk();
    QTRY_VERIFY(warned);
    EXPECT_TRUE(m_dialog->isVisible());
    // The refused 0 has not reached the options, which still hold 50, and the dialog stays open
    // for another try.
    EXPECT_EQ(m_options->GetHeightMm(), 50.0f);
    Height()->selectAll();
    QTest::keyClicks(Height(), "120.5");
    ClickOk();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_options->GetHeightMm(), 120.5f);
    // The path was given without an extension; the suffix comes from the type chosen at the start.
    EXPECT_EQ(m_options->Request("/tmp/plate").path, "/tmp/plate.stl");
}

TEST_F(ModelExportDialog, TheSelectionIsOfferedOnlyWhenThereIsOne) {
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        Make(selected);
        auto* all = ControlById<QRadioButton>(*m_dialog, CModelExportDialog::kAllObjectsId);
        auto* selection = ControlById<QRadioButton>(*m_dialog, CModelExportDialog::kSelectionId);
        EXPECT_TRUE(all->isChecked());
        EXPECT_EQ(selection->isEnabled(), selected);
        QTest::mouseClick(selection, Qt::LeftButton);
        // A click on a disabled button does nothing, so one comparison serves both rounds: without
        // a selection the choice stays on all objects, with one it moves.
        EXPECT_EQ(m_options->IsSelectionOnly(), selected);
        EXPECT_EQ(selection->isChecked(), selected);
        ClickOk();
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    }
    // A picture of the dialog for whoever looks at the run.
    Make(true);
    QTest::mouseClick(TypeButton(3), Qt::LeftButton);
    // The picture is written only when the variable names a folder; an ordinary run leaves no
    // file.
    if (const char* keep = std::getenv("ORVIA_KEEP_PICTURES"))
        m_dialog->grab().save(QString::fromUtf8(keep) + QStringLiteral("/model-export-dialog.png"));
}

TEST(ModelExportCommandDialogs, TheSaveDialogFiltersTheTypeAndTheProgressWindowFollows) {
    CModelExportOptions options(false);
    options.ChooseType(EModelFormat::kThreeMf);
    const std::unique_ptr<QFileDialog> dialog = CModelExportCommandDialogs::MakeFileDialog(options, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("3MF (*.3mf)")});
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("3mf"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);

    QWidget view;
    view.show();
    CModelExportCommandDialogs ui(&view);
    ui.BeginProgress();
    // Looked up by object name among the view's children, so the window has to be parented to the
    // view.
    auto* progress = view.findChild<QProgressDialog*>(QStringLiteral("ModelExportProgress"));
    ASSERT_NE(progress, nullptr);
    ui.ShowProgress(60);
    EXPECT_EQ(progress->value(), 60);
    ui.EndProgress();
    // A window that was merely hidden would still be found, so it has to be gone from the view by
    // the time EndProgress returns.
    EXPECT_EQ(view.findChild<QProgressDialog*>(QStringLiteral("ModelExportProgress")), nullptr);
}
