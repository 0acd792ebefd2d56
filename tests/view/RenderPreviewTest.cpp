// Render Preview: the finished picture stands in for the scene with progress on the frame,
// until the next redraw draws the scene again.
#include <gtest/gtest.h>

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cstdlib>

#include "tests/view/ViewTestSupport.h"
#include "view/COrviaView.h"
#include "scene/SolidFactory.h"
#include "view/CRenderArea.h"

namespace {

class RenderPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApplication();
        view = std::make_unique<COrviaView>(document, &frame, nullptr);
        view->resize(200, 200);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        ASSERT_TRUE(WaitUntil([this] { return !view->IsRelayoutPending(); }));
    }

    QRgb CentrePixel() const { return view->screen()->grabWindow(view->winId()).toImage().pixel(100, 100); }

    CTestDocument document;
    CTestFrame frame;
    std::unique_ptr<COrviaView> view;
};

TEST_F(RenderPreviewTest, ThePictureShowsUntilTheNextRedraw) {
    int width = 0, height = 0, passes = 0;
    view->SetPreviewRenderer([&](CPicture& picture, int w, int h, int n) {
        width = w;
        height = h;
        passes = n;
        for (int pass = 1; pass <= n; ++pass)
            document.GetScene().ReportRenderProgress(pass);
        picture.Allocate(w, h, 24, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.Row(y)[3 * x + 1] = 255;  // green
        return true;
    });
    view->SetToolMode(int32_t(EToolMode::kRotate));
    view->RenderPreview();

    EXPECT_EQ(view->GetToolMode(), int32_t(EToolMode::kMove));
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(document.progressReports, 4);
    EXPECT_EQ(document.GetScene().GetProgressPercent(), 100);
    EXPECT_EQ(width, 198);
    EXPECT_EQ(height, 198);
    EXPECT_TRUE(view->GetRenderArea().IsShowingPicture());
    EXPECT_TRUE(WaitUntil([this] { return CentrePixel() == qRgb(0, 255, 0); }));

    // An exposure paints the picture again; a redraw brings the scene back.
    view->GetRenderArea().GetWidget()->update();
    QTest::qWait(50);
    EXPECT_EQ(CentrePixel(), qRgb(0, 255, 0));
    document.Refresh();
    EXPECT_FALSE(view->GetRenderArea().IsShowingPicture());
    EXPECT_TRUE(WaitUntil([this] { return CentrePixel() == qRgb(0, 0, 0); }));
}

// A picture made for the old size does not outlive a resize: the scene is drawn again at
// the new size once the layout settles.
TEST_F(RenderPreviewTest, AResizeDrawsTheSceneAgainAtTheNewSize) {
    view->SetPreviewRenderer([&](CPicture& picture, int w, int h, int) {
        picture.Allocate(w, h, 24, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.Row(y)[3 * x + 1] = 255;  // green
        return true;
    });
    view->RenderPreview();
    ASSERT_TRUE(view->GetRenderArea().IsShowingPicture());
    view->resize(300, 300);
    EXPECT_TRUE(WaitUntil([this] { return !view->IsRelayoutPending(); }));
    EXPECT_FALSE(view->GetRenderArea().IsShowingPicture());
    EXPECT_TRUE(WaitUntil([this] { return CentrePixel() == qRgb(0, 0, 0); }));
}

TEST_F(RenderPreviewTest, TheSceneIsRenderedAntiAliasedThroughTheExporter) {
    C3DScene& scene = document.GetScene();
    scene.SetBackgroundColour(C3DColour(0.0f, 0.0f, 1.0f));
    scene.SelectObject(scene.AddObject(CreateSolid(kTypeCube)));
    view->RenderPreview();

    // Four passes, each reported; the selection is not part of a finished picture.
    EXPECT_EQ(document.progressReports, 4);
    EXPECT_EQ(scene.GetProgressPercent(), 100);
    EXPECT_FALSE(scene.HasSelection());
    ASSERT_TRUE(view->GetRenderArea().IsShowingPicture());
    QImage shot;
    EXPECT_TRUE(WaitUntil([&] {
        shot = view->screen()->grabWindow(view->winId()).toImage();
        return shot.pixel(3, 3) == qRgb(0, 0, 255) && shot.pixel(100, 100) != qRgb(0, 0, 255);
    }));
    if (const char* dir = std::getenv("ORVIA_SCREENSHOT_DIR"))
        shot.save(QString::fromUtf8(dir) + QStringLiteral("/view-preview.png"));
    // Smoothing leaves shades between the cube and the backdrop along its edges.
    int blends = 0;
    for (int x = 1; x < 199; ++x) {
        const QColor c = shot.pixelColor(x, 100);
        if (c.blue() > 0 && c.blue() < 250 && c.red() < c.blue())
            ++blends;
    }
    EXPECT_GT(blends, 0);
}

}  // namespace
