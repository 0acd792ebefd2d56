// Printing and print preview: the page's picture is rendered once at the size the page asks
// for, painted centred in tiles, and kept while a preview lasts.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "tests/view/ViewTestSupport.h"
#include "view/COrviaView.h"
#include "view/dialogs/CPrintPreviewDialog.h"
#include "view/CScenePrinter.h"
#include "scene/SolidFactory.h"

namespace {

// Renders a plain picture of one colour and remembers what it was asked for.
struct CFillRenderer {
    uint8_t r = 200, g = 30, b = 40;
    int calls = 0;
    int width = 0, height = 0, passes = 0;

    // Stands in for the real renderer, so the tests can check the requested size and passes, and
    // count how often a picture is made, without drawing a scene.
    bool operator()(CPicture& picture, int w, int h, int p) {
        ++calls;
        width = w;
        height = h;
        passes = p;
        picture.Allocate(w, h, 24);
        // Declares the byte order that the loop below writes, red first; with another order the
        // red and blue checks on the page would be swapped.
        picture.order = EPixelOrder::kRGB;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // At 24 bits a pixel takes three bytes, so pixel x starts at byte 3 * x. Asking
                // for each row anew avoids assuming how rows follow one another in memory.
                uint8_t* px = picture.Row(y) + 3 * x;
                px[0] = r;
                px[1] = g;
                px[2] = b;
            }
        return true;
    }
};

// A new QImage holds undefined pixels, so the fill is needed before a test can tell painted areas
// from untouched paper.
QImage WhitePage(int w, int h) {
    QImage page(w, h, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

TEST(ScenePrinterTest, PaintsTheSceneCentredOnThePageAndKeepsThePicture) {
    CFillRenderer fill;
    // The lambda holds fill by reference, so the counts land in the test's own object rather than
    // in a copy inside the printer.
    CScenePrinter printer([&fill](CPicture& p, int w, int h, int passes) { return fill(p, w, h, passes); });
    QImage page = WhitePage(1000, 800);
    {
        // The block ends this painter before another one is opened on the same page further down;
        // a paint device takes one active painter at a time.
        QPainter painter(&page);
        ASSERT_TRUE(printer.DrawToDC(painter, {QRect(0, 0, 1000, 800), 100, 100}, 400, 2.0f, false, 4));
        // Painted again from the kept picture.
        ASSERT_TRUE(printer.DrawToDC(painter, {QRect(0, 0, 1000, 800), 100, 100}, 400, 2.0f, false, 4));
    }
    EXPECT_EQ(fill.calls, 1);
    EXPECT_EQ(fill.passes, 4);
    // A 2:1 scene on a 1000 x 800 page: full width, 500 high, 150 from the top.
    EXPECT_EQ(printer.GetLastSizes().destination, (CViewRect{0, 150, 1000, 500}));
    // The scene covers rows 150 to 649, so the checks take its first and last row and the white
    // rows 149 and 650 directly outside. A shift of one pixel would fail one of them.
    const QRgb scene = qRgb(200, 30, 40);
    EXPECT_EQ(page.pixel(0, 150), scene);
    EXPECT_EQ(page.pixel(999, 649), scene);
    EXPECT_EQ(page.pixel(500, 400), scene);
    EXPECT_EQ(page.pixel(500, 149), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(500, 650), qRgb(255, 255, 255));

    printer.ReleasePrintPicture();
    EXPECT_FALSE(printer.HasPrintPicture());
    QPainter painter(&page);
    printer.DrawToDC(painter, {QRect(0, 0, 1000, 800), 100, 100}, 400, 2.0f, false, 4);
    // The count goes from 1 to 2 because the release dropped the kept picture, so the same request
    // has to render again.
    EXPECT_EQ(fill.calls, 2);
}

TEST(ScenePrinterTest, APreviewRendersAtFortyPixelsPerInch) {
    CFillRenderer fill;
    CScenePrinter printer([&fill](CPicture& p, int w, int h, int passes) { return fill(p, w, h, passes); });
    QImage page = WhitePage(1000, 800);
    QPainter painter(&page);
    ASSERT_TRUE(printer.DrawToDC(painter, {QRect(0, 0, 1000, 800), 100, 100}, 400, 2.0f, true, 1));
    EXPECT_EQ(fill.width, 400);  // ten inches at 40 pixels per inch
    // The scene is twice as wide as high, so 400 pixels across give 200 down, whatever the height
    // of the page.
    EXPECT_EQ(fill.height, 200);
}

TEST(ScenePrinterTest, ASmoothedRenderTurnsNearWhiteWhite) {
    for (int passes : {1, 4}) {
        CFillRenderer fill;
        // 254 is one step short of white. It must reach the page as 255 after four passes and stay
        // 254 after a single pass, which shows that the correction depends on smoothing and not on
        // the colour alone.
        fill.r = fill.g = fill.b = 254;
        CScenePrinter printer([&fill](CPicture& p, int w, int h, int n) { return fill(p, w, h, n); });
        QImage page = WhitePage(200, 100);
        QPainter painter(&page);
        ASSERT_TRUE(printer.DrawToDC(painter, {QRect(0, 0, 200, 100), 100, 100}, 200, 2.0f, false, passes));
        // Finishes the drawing before the page is read. The 2:1 scene fills the 200 x 100 page, so
        // the pixel at its centre belongs to the picture and not to the paper.
        painter.end();
        EXPECT_EQ(page.pixel(100, 50), passes > 1 ? qRgb(255, 255, 255) : qRgb(254, 254, 254)) << passes;
    }
}

TEST(ScenePrinterTest, AFailedRenderPaintsNothing) {
    CScenePrinter printer([](CPicture&, int, int, int) { return false; });
    QImage page = WhitePage(200, 100);
    QPainter painter(&page);
    EXPECT_FALSE(printer.DrawToDC(painter, {QRect(0, 0, 200, 100), 100, 100}, 200, 2.0f, false, 4));
    // A failed render must leave no kept picture behind, or a later paint could reuse unfinished
    // contents.
    EXPECT_FALSE(printer.HasPrintPicture());
}

class ViewPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        view = std::make_unique<COrviaView>(document, nullptr, nullptr);
        view->resize(300, 300);
        // Replaces the view's own renderer with the counting one. The lambda reaches fill through
        // this, so the fixture must outlive the view's use of it.
        view->SetPrintRenderer([this](CPicture& p, int w, int h, int passes) { return fill(p, w, h, passes); });
        view->LayoutSceneWindow();
    }

    CTestDocument document;
    CFillRenderer fill;
    // Declared last and therefore destroyed first, while the document it refers to and the
    // renderer it calls still exist.
    std::unique_ptr<COrviaView> view;
};

TEST_F(ViewPrintTest, PrintingWritesTheScenePictureIntoThePrintFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("scene.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(view->PrintPage(printer, false));
    EXPECT_EQ(fill.calls, 1);
    // A print asks for four passes where a preview asks for one, and the picture must stay below
    // the machine's pixel budget even at the printer's high resolution.
    EXPECT_EQ(fill.passes, 4);
    EXPECT_LT(int64_t(fill.width) * fill.height, CScenePrinter::MachinePixelBudget());
    EXPECT_NEAR(double(fill.width) / fill.height, 1.0, 0.01);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The image entry proves that a bitmap was embedded; the header alone would also be there for
    // an empty page.
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
}

TEST_F(ViewPrintTest, PrintPreviewRendersOnceAndReusesThePictureUntilItEnds) {
    QPrinter printer(QPrinter::HighResolution);
    // A resolution far from 40 shows that the preview ignores it: a page 8 inches wide would be
    // asked for at 320 pixels, not 2400.
    printer.setResolution(300);
    CPrintPreviewDialog dialog(printer, [this](QPrinter& target) { view->PrintPage(target, true); });
    dialog.GetPreview()->updatePreview();
    EXPECT_EQ(dialog.GetPreview()->pageCount(), 1);
    ASSERT_EQ(fill.calls, 1);
    EXPECT_EQ(fill.passes, 1);
    // At 40 pixels per inch: the page's width in inches times 40.
    const QRectF page = printer.pageRect(QPrinter::Inch);
    EXPECT_NEAR(fill.width, page.width() * 40, 2);
    dialog.GetPreview()->updatePreview();
    // Updating the preview runs the print callback again, yet the count stays at 1 because the
    // kept picture is painted.
    EXPECT_EQ(fill.calls, 1);
    EXPECT_TRUE(view->GetScenePrinter().HasPrintPicture());
    view->EndPrinting();
    EXPECT_FALSE(view->GetScenePrinter().HasPrintPicture());
}

TEST(ViewRealPrintTest, APrintIsRenderedAtFullQualityIntoThePrintFile) {
    EnsureTestApplication();
    CTestDocument document;
    // No print renderer is set here, so the picture comes from the view's own one.
    COrviaView view(document, nullptr, nullptr);
    view.resize(300, 300);
    view.LayoutSceneWindow();
    document.GetScene().AddObject(CreateSolid(kTypeCube));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scene.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(150);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(view.PrintPage(printer, false));
    // This is a reference to the printer's kept picture, so the reads below have to come before
    // EndPrinting, which releases it.
    const CPicture& picture = view.GetScenePrinter().GetPrintPicture();
    ASSERT_FALSE(picture.IsEmpty());
    // A square scene across the page's width at the printer's resolution.
    EXPECT_EQ(picture.width, picture.height);
    EXPECT_NEAR(picture.width, printer.pageRect(QPrinter::DevicePixel).width(), 2);
    // The backdrop is black, the cube in the middle is not.
    const uint8_t* corner = picture.RowFromTop(2);
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0);
    const uint8_t* middle = picture.RowFromTop(picture.height / 2) + 3 * (picture.width / 2);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 0);
    view.EndPrinting();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/Subtype /Image"));
}

}  // namespace
