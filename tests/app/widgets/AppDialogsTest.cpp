// The application's windows: the About box's layout over its picture, the start-up
// picture that any press closes without doing anything else, and the open dialog's preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "app/C3DFileDialog.h"
#include "app/CAboutCubeView.h"
#include "app/CAboutDialog.h"
#include "app/AppArtwork.h"
#include "app/CSplashWindow.h"
#include "tests/document/PreviewTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

// The number of different colours in the image, counted on a coarse grid.
int ColourCount(const QImage& image) {
    // Only every fourth pixel in each direction is looked at, so a 400 by 300 image takes 100 * 75
    // = 7500 lookups. Colours count as different when any channel differs at all, and an empty
    // image gives 0.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST(AboutBox, HoldsThePictureWithTheButtonAndVersionLineAlongTheBottom) {
    CAboutDialog about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), "About Orvia");
    EXPECT_EQ(about.size(), AppArtwork::kStartupPictureSize);

    const QRect ok = about.GetOkButton()->geometry();
    EXPECT_EQ(ok.left(), CAboutDialog::kEdgeMargin);
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. In a box 300 high
    // with a button whose last row is 289, the gap is 300 - 1 - 289 = 10 pixels. The right edge of
    // the version line below is measured the same way.
    EXPECT_EQ(about.height() - 1 - ok.bottom(), CAboutDialog::kEdgeMargin);
    const QRect version = about.GetVersionLine()->geometry();
    EXPECT_GT(version.left(), ok.right());
    EXPECT_EQ(version.bottom(), ok.bottom());
    EXPECT_EQ(about.width() - 1 - version.right(), CAboutDialog::kEdgeMargin);
    EXPECT_EQ(about.GetVersionLine()->text(), "Version 1.0");
    EXPECT_EQ(about.GetVersionLine()->objectName(), "1069");
    EXPECT_EQ(about.GetTagLine()->objectName(), "1057");
    EXPECT_LT(about.GetTagLine()->geometry().top(), about.height() / 4);
    EXPECT_EQ(about.GetVersionLine()->font().pixelSize(), AppArtwork::kInterfaceFontPixels);

    // The picture shows through behind the lines: the box is not a plain dialog colour.
    EXPECT_GT(ColourCount(about.grab().toImage()), 50);

    // A real press and release on the button, so this covers its connection to the dialog as well
    // as the result.
    QTest::mouseClick(about.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(StartupPicture, IsDrawnAtItsSize) {
    const QPixmap picture = AppArtwork::StartupPicture();
    EXPECT_EQ(picture.size(), AppArtwork::kStartupPictureSize);
    EXPECT_GT(ColourCount(picture.toImage()), 50);
}

// Counts the key presses that reach it.
class CKeyCounter : public QWidget {
public:
    int presses = 0;

protected:
    // A press that is swallowed on its way to the window never gets here, so the count tells
    // swallowed presses from delivered ones.
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

TEST(SplashWindow, AnyPressClosesItAndGoesNoFurther) {
    CKeyCounter window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Nothing here deletes the splash window, since it deletes itself. The QPointer turns null
    // when that happens, which is how the end of the test can see it.
    QPointer<CSplashWindow> splash = new CSplashWindow(AppArtwork::StartupPicture());
    int closed = 0;
    // Counts the signal instead of noting it once, so that a second Closed after the later press
    // would show up.
    QObject::connect(splash, &CSplashWindow::Closed, [&closed] { ++closed; });
    splash->ShowCentred();
    EXPECT_EQ(splash->size(), AppArtwork::kStartupPictureSize);

    // Moving the pointer is no press.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // This event and the presses below go to the other window, not to the splash: the splash has
    // to notice input meant for any window of the program.
    QApplication::sendEvent(&window, &move);
    EXPECT_FALSE(splash->IsClosing());

    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&window, &press);
    EXPECT_TRUE(splash->IsClosing());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(window.presses, 0) << "the press that closes the picture is swallowed";

    QKeyEvent again(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    // No event loop has run since the first press, so the splash object still exists. It must
    // already let input through while it waits to be deleted.
    QApplication::sendEvent(&window, &again);
    EXPECT_EQ(window.presses, 1) << "later presses reach their window";
    QTest::qWait(1);
    // Deferred deletion is handled only when an event loop gets to it. Asking for these events by
    // name makes the deletion happen now, before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "the window deletes itself";
    EXPECT_EQ(closed, 1);
}

// The test framework builds a new fixture for each test, so each gets a folder of its own and sees
// no files of another.
class OpenDialogPreview : public ::testing::Test {
protected:
    CTempDir m_folder;
};

TEST_F(OpenDialogPreview, ShowsTheSelectedDocumentsPictureAndNothingForOtherFiles) {
    const std::string document = m_folder / "scene.orv";
    PreviewTestSupport::WriteDocumentFile(document, PreviewTestSupport::Contents(12, true));
    const std::string damaged = m_folder / "damaged.orv";
    PreviewTestSupport::WriteDocumentFile(damaged, PreviewTestSupport::Contents(13, true));
    // All three files have the .orv extension and pass the dialog's filter, so only their contents
    // can decide whether a picture appears.
    const std::string text = m_folder / "notes.orv";
    WriteWholeFile(text, "plain text");

    C3DFileDialog dialog(nullptr, QString::fromStdString(m_folder.Path().string()));
    EXPECT_EQ(dialog.windowTitle(), "Open");
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Orvia Files (*.orv)"});
    CPreviewFrame* frame = dialog.GetPreviewFrame();
    ASSERT_EQ(dialog.findChild<CPreviewFrame*>("1012"), frame);
    EXPECT_GT(frame->width(), 94);
    EXPECT_GT(frame->height(), 94);

    dialog.ShowPreviewOf(QString::fromStdString(document));
    EXPECT_EQ(frame->GetPicture().size(), QSize(PreviewTestSupport::kWidth, PreviewTestSupport::kHeight));
    // The right size alone would also fit a blank picture; a strong red at this point shows that
    // the pixels were decoded.
    EXPECT_GT(qRed(frame->GetPicture().pixel(2, 10)), 200);

    for (const std::string& other : {damaged, text, m_folder.Path().string()}) {
        // The good picture is put back in every round. An empty frame afterwards must then come
        // from the other file, not be left over from the round before. The last of the three is a
        // folder, not a file.
        dialog.ShowPreviewOf(QString::fromStdString(document));
        dialog.ShowPreviewOf(QString::fromStdString(other));
        EXPECT_TRUE(frame->GetPicture().isNull()) << other;
    }

    dialog.ShowPreviewOf(QString::fromStdString(document));
    // Raises the dialog's own signal by hand in place of a user entering a folder. The preview
    // goes even though the folder is the same one.
    emit dialog.directoryEntered(QString::fromStdString(m_folder.Path().string()));
    EXPECT_TRUE(frame->GetPicture().isNull()) << "a change of folder clears the preview";
}

TEST_F(OpenDialogPreview, SelectingAFileInTheDialogShowsItsPreview) {
    const std::string document = m_folder / "scene.orv";
    PreviewTestSupport::WriteDocumentFile(document, PreviewTestSupport::Contents(12, true));
    C3DFileDialog dialog(nullptr, QString::fromStdString(m_folder.Path().string()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.selectFile(QString::fromStdString(document));
    // The selection may reach the preview only after events have been handled, so this keeps
    // handling them and looks again, for at most five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.GetPreviewFrame()->GetPicture().isNull(), 5000);
    EXPECT_TRUE(dialog.GetPreviewFrame()->isVisible());
}

}  // namespace

namespace {

void RightClick(QWidget* widget) {
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, widget->rect().center());
}

TEST(AboutBoxCube, TheHiddenCubeTurnsUpInASquareOnTheRight) {
    CAboutDialog about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The two clicks count only when one directly follows the other. The click on the picture in
    // between drops the first, so the tag line alone brings up nothing.
    RightClick(about.GetVersionLine());
    RightClick(about.GetPictureArea());  // elsewhere: starts over
    RightClick(about.GetTagLine());
    EXPECT_EQ(about.GetCubeView(), nullptr);

    // The full sequence, version line and then tag line, with nothing between them.
    RightClick(about.GetVersionLine());
    RightClick(about.GetTagLine());
    CAboutCubeView* cube = about.GetCubeView();
    ASSERT_NE(cube, nullptr);
    EXPECT_TRUE(cube->isVisible());
    // A square with the box's height as its side, pushed against the right edge: in a box of 400
    // by 300 it starts at x = 100 and is 300 by 300.
    EXPECT_EQ(cube->geometry(), QRect(about.width() - about.height(), 0, about.height(), about.height()));

    // The first frame shows the textured cube on black: black corners, colour in the middle.
    const QImage frame = cube->GetFrame();
    ASSERT_EQ(frame.size(), QSize(about.height(), about.height()));
    EXPECT_EQ(frame.pixel(1, 1), qRgb(0, 0, 0));
    const QRgb middle = frame.pixel(frame.width() / 2, frame.height() / 2);
    // The three channels together reach 765 at most, so a sum above 60 only has to tell the cube
    // from the black background.
    EXPECT_GT(qRed(middle) + qGreen(middle) + qBlue(middle), 60);
    EXPECT_GT(ColourCount(frame), 20) << "a textured, lit cube, not a flat patch";

    RightClick(about.GetVersionLine());
    RightClick(about.GetTagLine());
    // Comparing the pointers shows that the same view is kept and that the second round does not
    // build another.
    EXPECT_EQ(about.GetCubeView(), cube) << "shown once, it stays";
}

}  // namespace
