#pragma once
// The arithmetic of a printed (or previewed) page: how large the scene is drawn on the page,
// at what size it is rendered, how many pixels a print may use, and the tiles the picture is
// painted in. Plain functions, so tests check them without a printer.

#include <cstdint>
#include <vector>

#include "viewlogic/SceneLayout.h"

struct CPrintSizes {
    // The scene as the view shows it, in pixels.
    float sceneWidth = 0;
    float sceneHeight = 0;
    // Its place on the page, centred, in device pixels.
    CViewRect destination;
    // The picture rendered for it.
    int renderWidth = 0;
    int renderHeight = 0;
};

struct CPrintTile {
    CViewRect destination;  // device pixels
    CViewRect source;       // picture pixels
};

namespace PrintLayout {

// A preview page shows the scene at this resolution, whatever the printer's.
inline constexpr int kPreviewPixelsPerInch = 40;
inline constexpr int kTilesPerSide = 10;
inline constexpr float kBudgetShrink = 0.95f;
// The render's anti-aliasing: a preview page is rendered once, plainly; a print is smoothed.
inline constexpr int kPreviewPasses = 1;
inline constexpr int kPrintPasses = 4;

// The largest picture (width x height) a print renders with that much physical memory.
int64_t PixelBudget(uint64_t physicalMemoryBytes);

// Shrinks (width, height) by 5 % steps until their product is below `limit`.
void FitToBudget(float& width, float& height, int64_t limit);

// The sizes for a page `pageWidth` x `pageHeight` (device pixels) at `dpiX` x `dpiY`, for a
// scene drawn `viewportWidth` pixels wide with width / height = `aspectRatio`. A print
// renders at the destination's size within `pixelBudget`; a preview at 40 pixels per inch.
CPrintSizes ComputeSizes(int viewportWidth, float aspectRatio, int pageWidth, int pageHeight, int dpiX, int dpiY,
                         bool preview, int64_t pixelBudget);

// The destination split in 10 x 10 tiles, each with the part of the picture it shows. The
// last row and column reach the far edges, so the tiles cover both rectangles exactly.
std::vector<CPrintTile> Tiles(const CViewRect& destination, int pictureWidth, int pictureHeight);

}  // namespace PrintLayout
