/*
 * Works out where a page shows the scene, how many pixels are rendered for it and how the picture
 * is cut for painting. PixelBudget gives a limit that ComputeSizes can hand to FitToBudget for a
 * print; the destination and render size then suit Tiles. For a page without area both stay zero,
 * and Tiles returns no parts.
 */
#include "viewlogic/PrintLayout.h"

#include <algorithm>

namespace PrintLayout {

int64_t PixelBudget(uint64_t physicalMemoryBytes) {
    struct Step {
        uint64_t moreThanBytes;
        int64_t pixels;
    };
    static constexpr Step kSteps[] = {
        {65'000'000, 2'500'000},
        {48'000'000, 1'800'000},
        {32'000'000, 1'250'000},
    };
    // The rows must run from most memory to least, since the first match wins. The test is strict:
    // exactly 65,000,000 bytes gives 1,800,000 pixels.
    for (const Step& step : kSteps)
        if (physicalMemoryBytes > step.moreThanBytes)
            return step.pixels;
    return 900'000;
}

void FitToBudget(float& width, float& height, int64_t limit) {
    // With a limit of 1,800,000, 2000 x 1000 takes two steps, to about 1805 x 902. The one-pixel
    // tests end the loop even for a limit of zero.
    while (width >= 1.0f && height >= 1.0f && double(width) * double(height) >= double(limit)) {
        width *= kBudgetShrink;
        height *= kBudgetShrink;
    }
}

CPrintSizes ComputeSizes(int viewportWidth, float aspectRatio, int pageWidth, int pageHeight, int dpiX, int dpiY,
                         bool preview, int64_t pixelBudget) {
    CPrintSizes sizes;
    // Only the scene's shape matters for the page; a view not laid out yet still prints.
    const float aspect = aspectRatio > 0 ? aspectRatio : 1.0f;
    sizes.sceneWidth = float(viewportWidth > 0 ? viewportWidth : pageWidth);
    sizes.sceneHeight = sizes.sceneWidth / aspect;
    if (sizes.sceneWidth <= 0 || sizes.sceneHeight <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return sizes;

    // The smaller ratio lets both sides fit. An 800 x 400 scene on a 3000 x 3000 page gives 3.75,
    // so 3000 x 1500 placed at (0, 750).
    const float s = std::min(float(pageWidth) / sizes.sceneWidth, float(pageHeight) / sizes.sceneHeight);
    const int w = int(sizes.sceneWidth * s);
    const int h = int(sizes.sceneHeight * s);
    sizes.destination = {(pageWidth - w) / 2, (pageHeight - h) / 2, w, h};

    float rw = float(w);
    float rh = float(h);
    if (preview) {
        // Each axis uses its own dpi: 3000 pixels at 300 dpi are 10 inches, so 400 preview pixels.
        rw = float(w) / float(std::max(1, dpiX)) * kPreviewPixelsPerInch;
        rh = float(h) / float(std::max(1, dpiY)) * kPreviewPixelsPerInch;
    } else {
        FitToBudget(rw, rh, pixelBudget);
    }
    sizes.renderWidth = std::max(1, int(rw));
    sizes.renderHeight = std::max(1, int(rh));
    return sizes;
}

namespace {

// Edge i of n equal parts of [start, start + length): the last edge is the far end.
int Edge(int start, int length, int i, int n) {
    // The product is 64-bit because length times i can exceed an int. A length of 25 in 10 parts
    // has edges 0, 2, 5, 7, 10 and so on to 25.
    return start + int(int64_t(length) * i / n);
}

}  // namespace

std::vector<CPrintTile> Tiles(const CViewRect& destination, int pictureWidth, int pictureHeight) {
    std::vector<CPrintTile> tiles;
    if (destination.width <= 0 || destination.height <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return tiles;
    // A picture (or page) under ten pixels a side gets as many parts as it has pixels, so
    // no part is empty.
    const int nx = std::min({kTilesPerSide, pictureWidth, destination.width});
    const int ny = std::min({kTilesPerSide, pictureHeight, destination.height});
    tiles.reserve(size_t(nx) * size_t(ny));
    for (int row = 0; row < ny; ++row) {
        // A row ends on the very edge the next one starts on, so parts neither overlap nor leave
        // gaps.
        const int dy0 = Edge(destination.y, destination.height, row, ny);
        const int dy1 = Edge(destination.y, destination.height, row + 1, ny);
        const int sy0 = Edge(0, pictureHeight, row, ny);
        const int sy1 = Edge(0, pictureHeight, row + 1, ny);
        for (int col = 0; col < nx; ++col) {
            const int dx0 = Edge(destination.x, destination.width, col, nx);
            const int dx1 = Edge(destination.x, destination.width, col + 1, nx);
            const int sx0 = Edge(0, pictureWidth, col, nx);
            const int sx1 = Edge(0, pictureWidth, col + 1, nx);
            tiles.push_back({{dx0, dy0, dx1 - dx0, dy1 - dy0}, {sx0, sy0, sx1 - sx0, sy1 - sy0}});
        }
    }
    return tiles;
}

}  // namespace PrintLayout
