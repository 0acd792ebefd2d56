/*
 * Drives CPictureExport from a small scene, a red square on a blue-grey backdrop, into saved files
 * and in-memory bitmaps, and checks what happens around the render: passes, failures, backdrop
 * zoom, final quality, aspect and colour order. Tests adjust the shared m_source or the request,
 * then go through the fixture's Export or RenderBitmap, which hand both to Render. Source
 * callbacks append to local vectors, so the exact order of calls can be compared. A change to
 * m_source lasts until the end of its test, because gtest builds a new fixture for each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picture/C3DBitmap.h"
#include "tests/scene/ExportTestSupport.h"

using namespace ExportTestSupport;

namespace {

using ExportPipelineTest = ExportFixture;

// Horizontal and vertical extent of the red square in a blue-green-red picture.
std::pair<int, int> RedExtent(const CPicture& p) {
    // The minimums start past the far edge and the maximums at -1, so the first red pixel sets all
    // four.
    int left = p.width, right = -1, top = p.height, bottom = -1;
    // Byte 2 is red only in blue-green-red order, so callers must pass such a picture. The limit
    // of 128 separates the backdrop's 51 from the square's 255; an evenly blended edge pixel,
    // about 153, still counts as red.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.RowFromTop(y)[x * p.BytesPerPixel() + 2] > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Both ends are inclusive, hence the + 1. Without any red pixel the result is negative: minus
    // the width and minus the height.
    return {right - left + 1, bottom - top + 1};
}

// Counts the pixels that smoothing has blended. Unblended ones hold either the square's red of 255
// or the backdrop's 51 (0.2 x 255), so any other value comes from an edge. Needs blue-green-red
// order, like RedExtent.
int CountIntermediateRed(const CPicture& p) {
    int count = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int red = p.RowFromTop(y)[x * p.BytesPerPixel() + 2];
            count += red != 255 && red != 51;
        }
    return count;
}

// A BMP of the scene at its own proportions stretched to 100 x 75.
CPictureRequest Stretched() {
    CPictureRequest request = Request(EPictureFormat::kBmp, 100, 75, EColourDepth::k24Bit);
    // Request() builds its request with this flag off, so it has to be switched on here.
    request.keepAspect = true;
    return request;
}

}  // namespace

TEST_F(ExportPipelineTest, ReportsEachPassAndStops) {
    std::vector<int> passes;
    // Returning true lets the render go on to the next pass; the vector keeps the running count
    // given to each call.
    m_source.progress = [&passes](int done, int) {
        passes.push_back(done);
        return true;
    };
    ASSERT_EQ(Export(EPictureFormat::kBmp, File(EPictureFormat::kBmp), 40, 30, EColourDepth::k24Bit),
              CPictureExport::kSaved);
    // The request leaves its number of passes at the default, so this also pins that default to
    // four.
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3, 4}));

    passes.clear();
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    RenderBitmap(bitmap, 40, 30, false, 3);
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3}));

    passes.clear();
    CPictureRequest plain = Request(EPictureFormat::kGif, 40, 30, EColourDepth::k256Colour);
    plain.transparency = ETransparency::kBackdropColour;  // without smoothing: one plain pass
    plain.antiAliasToBackground = false;
    ASSERT_EQ(Export(plain, File(EPictureFormat::kGif)), CPictureExport::kSaved);
    EXPECT_EQ(passes, (std::vector<int>{1}));

    passes.clear();
    // Pass 1 returns true (1 < 2) and the render continues; pass 2 returns false and ends it with
    // passes still to come.
    m_source.progress = [&passes](int done, int) {
        passes.push_back(done);
        return done < 2;
    };
    // Needs a name of its own: the export before has already written picture.gif, which would
    // spoil the check that no file exists.
    const std::string stopped = File(EPictureFormat::kGif, "stopped");
    EXPECT_EQ(Export(EPictureFormat::kGif, stopped, 40, 30, EColourDepth::k256Colour), CPictureExport::kStopped);
    EXPECT_EQ(passes, (std::vector<int>{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(stopped));
    // The stopping callback is still installed, so a render into a bitmap must report the stop in
    // the same way as a file.
    EXPECT_EQ(RenderBitmap(bitmap, 40, 30, false, 4), CPictureExport::kStopped);
}

// Every choice travels in the request: one export's transparency or palette leaves nothing
// behind for the next, whether it succeeded or not.
TEST_F(ExportPipelineTest, NothingStaysOnTheExporterBetweenPictures) {
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        CPictureRequest cut = Request(EPictureFormat::kGif, 40, 30, EColourDepth::k256Colour);
        cut.transparency = ETransparency::kBackdropColour;
        cut.antiAliasToBackground = false;
        cut.palette = EPalette::kWebSafe;
        // The folder does not exist below the temporary one, so the file cannot be created and the
        // export fails with the same unusual options set.
        const std::string path = succeeds ? File(EPictureFormat::kGif) : m_dir.File("missing/folder/picture.gif");
        EXPECT_EQ(Export(cut, path) != CPictureExport::kFailed, succeeds);
        const std::string next = File(EPictureFormat::kGif, "next");
        ASSERT_EQ(Export(EPictureFormat::kGif, next, 40, 30, EColourDepth::k256Colour), CPictureExport::kSaved);
        const std::optional<CGifInfo> gif = ReadGif(ReadAll(next));
        ASSERT_TRUE(gif);
        // ReadGif leaves the index at -1 unless the file flags a transparent entry, so a negative
        // value means that none was carried over.
        EXPECT_LT(gif->transparentIndex, 0);
        // Web-safe components are multiples of 51. The backdrop (51, 102, 153) and the square
        // (255, 0, 0) both qualify, so it takes another entry, such as a blended edge colour, to
        // show that the palette was not restricted.
        bool allWebSafe = true;
        for (const CRgb& c : gif->palette)
            allWebSafe = allWebSafe && c.red % 51 == 0 && c.green % 51 == 0 && c.blue % 51 == 0;
        EXPECT_FALSE(allWebSafe);
    }
}

TEST_F(ExportPipelineTest, FailuresAreNegativeAndWriteNothing) {
    // All the attempts share one path, so a single check at the end shows that none of them left a
    // file.
    const std::string path = File(EPictureFormat::kBmp);
    EXPECT_EQ(Export(EPictureFormat::kBmp, path, 0, 30, EColourDepth::k24Bit), CPictureExport::kFailed);
    EXPECT_EQ(Export(EPictureFormat::kBmp, path, 40, 0, EColourDepth::k24Bit), CPictureExport::kFailed);
    CPictureRequest noPasses = Request(EPictureFormat::kBmp, 40, 30, EColourDepth::k24Bit);
    noPasses.passes = 0;
    EXPECT_EQ(Export(noPasses, path), CPictureExport::kFailed);
    // Comes last because it changes the shared source: every later export in this test would fail
    // for this reason, whatever its request.
    m_source.root = nullptr;
    EXPECT_EQ(Export(EPictureFormat::kBmp, path, 40, 30, EColourDepth::k24Bit), CPictureExport::kFailed);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(m_exporter.LastError().empty());
}

// With a backdrop picture, its zoom is fitted to the frame being rendered (the scene's own
// proportions at the asked height) and given back to the window afterwards.
TEST_F(ExportPipelineTest, BackdropZoomFollowsTheRenderedFrame) {
    std::vector<std::string> calls;
    // Logs the size the zoom is fitted to; the restoring callback logs "window", so one vector
    // shows both calls and their order.
    m_source.setPixelZoom = [&calls](int w, int h) { calls.push_back(std::to_string(w) + "x" + std::to_string(h)); };
    m_source.restorePixelZoom = [&calls] { calls.push_back("window"); };
    m_source.aspectRatio = 1.5f;

    ASSERT_EQ(Export(Stretched(), File(EPictureFormat::kBmp)), CPictureExport::kSaved);
    EXPECT_TRUE(calls.empty()) << "no backdrop picture, no zoom";

    m_source.backdropPresent = true;
    ASSERT_EQ(Export(Stretched(), File(EPictureFormat::kBmp)), CPictureExport::kSaved);
    EXPECT_EQ(calls, (std::vector<std::string>{"113x75", "window"}));  // round(75 x 1.5) = 112.5 -> 113

    calls.clear();
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    RenderBitmap(bitmap, 64, 40, false, 1);
    // RenderBitmap is told not to keep the aspect, so the zoom follows the size asked for. With
    // the scene's 1.5 it would have been 60x40.
    EXPECT_EQ(calls, (std::vector<std::string>{"64x40", "window"}));

    calls.clear();
    m_source.root = nullptr;  // the render fails: the zoom still goes back
    EXPECT_EQ(Export(Stretched(), File(EPictureFormat::kBmp)), CPictureExport::kFailed);
    EXPECT_EQ(calls, (std::vector<std::string>{"113x75", "window"}));
}

TEST_F(ExportPipelineTest, WrappersPutFinalQualityAroundTheRender) {
    // All three callbacks write to one list, so it shows the passes falling between the
    // preparation and its end.
    std::vector<std::string> events;
    m_source.prepareFinal = [&events] { events.push_back("prepare"); };
    m_source.endFinal = [&events] { events.push_back("end"); };
    m_source.progress = [&events](int done, int) {
        events.push_back(std::to_string(done));
        return true;
    };
    ASSERT_EQ(Export(EPictureFormat::kBmp, File(EPictureFormat::kBmp), 40, 30, EColourDepth::k24Bit),
              CPictureExport::kSaved);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare", "1", "2", "3", "4", "end"}));

    events.clear();
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    RenderBitmap(bitmap, 40, 30, false, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare", "1", "end"}));

    // A request whose scene is prepared already (the window's preview) is rendered as it is.
    events.clear();
    // Built by hand because RenderBitmap makes its own request and gives no access to
    // finalQuality. Only the pass may be logged: preparing again or ending would disturb a scene
    // whose caller manages that state.
    CPictureRequest prepared = CPictureRequest::Picture(40, 30, false, 1);
    prepared.finalQuality = false;
    ASSERT_EQ(m_exporter.Render(m_source, prepared, CPictureTarget::Bitmap(bitmap)), CPictureExport::kSaved);
    EXPECT_EQ(events, (std::vector<std::string>{"1"}));
}

// Keeping the aspect renders the scene at its own proportions and stretches the picture to
// the size asked; it never re-frames. Without it the scene is framed for the size asked.
TEST_F(ExportPipelineTest, KeepAspectStretchesTheScenesOwnFrame) {
    // Sets the turn to zero so the square's sides run along rows and columns, and its extent
    // measures the sides themselves.
    m_scene->Transform()->rotation.setValue(SbVec3f(0, 0, 1), 0);
    // At height 120 this gives a frame 240 wide, which is then squeezed to half its width.
    m_source.aspectRatio = 2.0f;
    C3DBitmap stretched(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_EQ(RenderBitmap(stretched, 120, 120, true, 4), CPictureExport::kSaved);
    C3DBitmap framed(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_EQ(RenderBitmap(framed, 120, 120, false, 4), CPictureExport::kSaved);
    ASSERT_EQ(stretched.Width(), 120);
    ASSERT_EQ(stretched.Height(), 120);
    const auto [sw, sh] = RedExtent(stretched.Picture());
    const auto [fw, fh] = RedExtent(framed.Picture());
    EXPECT_NEAR(double(sw) / sh, 0.5, 0.05);  // a square in a 240 x 120 frame squeezed to 120 x 120
    EXPECT_NEAR(double(fw) / fh, 1.0, 0.05);
    // Both renders are 120 high and the stretch acts on the width alone, so the heights must match
    // exactly.
    EXPECT_EQ(sh, fh);
}

TEST_F(ExportPipelineTest, BitmapGetsTheRenderInItsOwnColourOrder) {
    struct Case {
        int layout, order, passes;
    };
    // One pass gives hard edges and four give blended ones. The last case changes row layout and
    // colour order together, to show that neither alters the picture seen.
    for (const Case& c : {Case{C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR, 1},
                          Case{C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR, 4},
                          Case{C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB, 4}}) {
        SCOPED_TRACE(testing::Message() << c.order << " " << c.passes);
        C3DBitmap bitmap(c.layout, c.order);
        ASSERT_EQ(RenderBitmap(bitmap, 90, 70, false, c.passes), CPictureExport::kSaved);
        ASSERT_TRUE(bitmap.IsLoaded());
        EXPECT_EQ(bitmap.Width(), 90);
        EXPECT_EQ(bitmap.Height(), 70);
        EXPECT_EQ(bitmap.BitsPerPixel(), 24);
        // A local copy is brought to blue-green-red, so the fixed byte offsets below also hold for
        // the red-green-blue bitmap, which itself stays as it was.
        CPicture picture = bitmap.Picture();
        picture.SetPixelOrder(EPixelOrder::kBGR);
        // Pixel (45, 35) is the middle of 90 x 70, inside the square. RowFromTop hides whether the
        // rows are stored top-down or bottom-up.
        const uint8_t* centre = picture.RowFromTop(35) + 45 * 3;
        EXPECT_EQ(centre[2], 255);  // red
        EXPECT_EQ(centre[0], 0);
        const uint8_t* corner = picture.RowFromTop(0);
        EXPECT_EQ((CRgb{corner[2], corner[1], corner[0]}), kBackdropRgb);
        if (c.passes == 1)
            EXPECT_EQ(CountIntermediateRed(picture), 0);
        else
            EXPECT_GT(CountIntermediateRed(picture), 40);
    }
}
