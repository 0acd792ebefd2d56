// The Export Animation dialog driven through its real controls: the type and motion
// buttons, the boxes with the line that says what they make, the range messages, the
// selection choice that needs a selection, and the progress window whose Cancel stops the
// frames.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>

#include "tests/view/dialogs/DialogTestSupport.h"
#include "view/dialogs/CAnimationExportCommandDialogs.h"
#include "view/dialogs/CAnimationExportDialog.h"

namespace {

class AnimationExportDialog : public ::testing::Test {
protected:
    // The dialog works on m_options, so the options are built first and the tests read the results
    // from them. The aspect of 1.5 is what turns the default height of 400 into a width of 600.
    void Make(bool hasSelection) {
        m_options = std::make_unique<CAnimationExportOptions>(hasSelection, 1.5f);
        m_dialog = std::make_unique<CAnimationExportDialog>(*m_options);
        m_dialog->show();
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    QRadioButton* Button(int id) const { return ControlById<QRadioButton>(*m_dialog, id); }
    QLineEdit* Box(int id) const { return ControlById<QLineEdit>(*m_dialog, id); }
    QString Summary() const { return ControlById<QLabel>(*m_dialog, CAnimationExportDialog::kSummaryId)->text(); }
    // Selecting the old text first makes the typed keys replace it. The keys arrive one at a time,
    // so "321" passes through 3 and 32 and the summary follows each state.
    void Type(int id, const char* text) const {
        Box(id)->selectAll();
        QTest::keyClicks(Box(id), QString::fromUtf8(text));
    }
    void ClickOk() const { QTest::mouseClick(ControlByName<QPushButton>(*m_dialog, "IDOK"), Qt::LeftButton); }

    // Declared before the dialog so that it is destroyed after it, since the dialog is built on a
    // reference to it.
    std::unique_ptr<CAnimationExportOptions> m_options;
    std::unique_ptr<CAnimationExportDialog> m_dialog;
};

}  // namespace

TEST_F(AnimationExportDialog, EachButtonChoosesItsTypeAndMotion) {
    Make(false);
    const auto& formats = CAnimationExportOptions::Formats();
    ASSERT_EQ(formats.size(), 4u);
    EXPECT_TRUE(Button(CAnimationExportDialog::kFirstFormatId)->isChecked());
    EXPECT_TRUE(Button(CAnimationExportDialog::kFirstMotionId)->isChecked());
    // The button ids run on from kFirstFormatId in the order of Formats(), so the position in that
    // list is also the offset of the button.
    for (size_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(formats[i].suffix);
        QTest::mouseClick(Button(CAnimationExportDialog::kFirstFormatId + int(i)), Qt::LeftButton);
        EXPECT_EQ(m_options->GetFormat(), formats[i].format);
    }
    // Counting down starts away from motion 0, which is already checked, so each click here
    // changes the choice, including the last one back to 0.
    for (int i = 2; i >= 0; --i) {
        QTest::mouseClick(Button(CAnimationExportDialog::kFirstMotionId + i), Qt::LeftButton);
        EXPECT_EQ(m_options->GetMotion(), CAnimationExportDialog::kMotions[i]);
        EXPECT_TRUE(Button(CAnimationExportDialog::kFirstMotionId + i)->isChecked());
    }
}

TEST_F(AnimationExportDialog, TheBoxesSayWhatTheyMakeAndOkTakesThemOrNamesTheOneOutOfRange) {
    Make(false);
    // 400 high and as wide as the scene's 3:2, 3 seconds at 12 frames a second.
    EXPECT_EQ(Box(CAnimationExportDialog::kWidthId)->text(), QStringLiteral("600"));
    EXPECT_EQ(Summary(), QStringLiteral("36 frames of 600 x 400 pixels"));
    Type(CAnimationExportDialog::kSecondsId, "2");
    Type(CAnimationExportDialog::kFpsId, "15");
    Type(CAnimationExportDialog::kWidthId, "321");
    // 2 seconds at 15 frames make 30 frames. The height stays at 400 although the typed width no
    // longer has the 3:2 shape.
    EXPECT_EQ(Summary(), QStringLiteral("30 frames of 321 x 400 pixels"));
    // An MP4 is written at even sizes, and the line says so.
    QTest::mouseClick(Button(CAnimationExportDialog::kFirstFormatId + 2), Qt::LeftButton);
    EXPECT_EQ(Summary(), QStringLiteral("30 frames of 320 x 400 pixels"));

    // The values sit just past a limit: 0 where the range starts above it, 51 against 50 and 3001
    // against 3000.
    const struct {
        int box;
        const char* text;
        const char* message;
    } faults[] = {
        {CAnimationExportDialog::kSecondsId, "0", "up to 60 seconds"},
        {CAnimationExportDialog::kFpsId, "51", "1 to 50 frames a second"},
        {CAnimationExportDialog::kHeightId, "3001", "1 to 3000 pixels"},
        {CAnimationExportDialog::kPassesId, "0", "1 to 16 passes"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.text);
        // The good text is put back at the end of the pass, so the next one has a single box out
        // of range and the message can be tied to it.
        const QString good = Box(f.box)->text();
        Type(f.box, f.text);
        EXPECT_TRUE(Summary().isEmpty());
        QString said;
        // The answer has to be waiting before OK is clicked, because the message box may hold up
        // the click until it is closed.
        AnswerNextModalOf<QMessageBox>([&](QMessageBox* box) {
            said = box->text();
            box->close();
        });
        ClickOk();
        // Keeps the event loop turning until the answer has run, which also keeps said alive for
        // the lambda that writes to it by reference.
        QTRY_VERIFY(!said.isEmpty());
        EXPECT_TRUE(said.contains(QString::fromUtf8(f.message))) << said.toStdString();
        EXPECT_TRUE(m_dialog->isVisible());
        // The refusal puts the focus in the box it complained about, ready for correction.
        EXPECT_EQ(m_dialog->focusWidget(), Box(f.box));
        Type(f.box, good.toUtf8().constData());
    }
    ClickOk();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    const CAnimationRequest request = m_options->Request();
    EXPECT_EQ(request.format, EAnimationFormat::kMp4);
    EXPECT_EQ(request.frames, 30);
    EXPECT_EQ(request.fps, 15);
    // The even size reaches the request too: 321 was typed and 320 comes out.
    EXPECT_EQ(request.width, 320);
    EXPECT_EQ(request.height, 400);
}

TEST_F(AnimationExportDialog, TheSelectionIsOfferedOnlyWhenThereIsOne) {
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        Make(selected);
        auto* selection = ControlById<QCheckBox>(*m_dialog, CAnimationExportDialog::kSelectionId);
        EXPECT_FALSE(selection->isChecked());
        EXPECT_EQ(selection->isEnabled(), selected);
        // Qt ignores a click on a disabled box, so without a selection it stays unchecked; with
        // one, the same click checks it. Comparing with selected therefore covers both passes.
        QTest::mouseClick(selection, Qt::LeftButton);
        EXPECT_EQ(m_options->IsSelectionOnly(), selected);
        EXPECT_EQ(selection->isChecked(), selected);
        ClickOk();
        EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
        EXPECT_EQ(m_options->Request().selectionOnly, selected);
    }
    // A picture of the dialog for whoever looks at the run.
    Make(true);
    QTest::mouseClick(Button(CAnimationExportDialog::kFirstMotionId + 1), Qt::LeftButton);
    // The picture is written only when the variable names a folder; an ordinary run leaves nothing
    // behind.
    if (const char* keep = std::getenv("ORVIA_KEEP_PICTURES"))
        m_dialog->grab().save(QString::fromUtf8(keep) + QStringLiteral("/animation-export-dialog.png"));
}

TEST(AnimationExportCommandDialogs, TheSaveDialogFiltersTheTypeAndCancelStopsTheFrames) {
    CAnimationExportOptions options(false, 1.0f);
    options.ChooseFormat(EAnimationFormat::kWebp);
    // The dialog is never shown here; its properties are read as they were set up.
    const std::unique_ptr<QFileDialog> dialog = CAnimationExportCommandDialogs::MakeFileDialog(options, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Animated WebP (*.webp)")});
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("webp"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);

    QWidget view;
    view.show();
    CAnimationExportCommandDialogs ui(&view);
    ui.BeginProgress(12);
    auto* progress = view.findChild<QProgressDialog*>(QStringLiteral("AnimationExportProgress"));
    ASSERT_NE(progress, nullptr);
    // A QProgressDialog left to itself waits for its minimum duration before appearing, so being
    // visible this early means it was shown explicitly.
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(ui.ShowProgress(5, 12));
    EXPECT_EQ(progress->value(), 5);
    EXPECT_TRUE(progress->findChild<QLabel*>()->text().contains(QStringLiteral("5 of 12")));
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // True means carry on and false means stop, so the loop producing the frames has to look at
    // the result after each frame.
    EXPECT_FALSE(ui.ShowProgress(6, 12));
    ui.EndProgress();
    // No event loop turn is made between the two calls, so the window has to be gone when
    // EndProgress returns. The progress and cancel pointers must not be used from there on.
    EXPECT_EQ(view.findChild<QProgressDialog*>(QStringLiteral("AnimationExportProgress")), nullptr);
}
