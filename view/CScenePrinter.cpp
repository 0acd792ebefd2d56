/*
 * Paints one page in stages: work out the sizes, render a picture only if none is kept, convert it
 * to a QImage, then draw that tile by tile. The kept picture carries over between calls, so a new
 * render happens only after ReleasePrintPicture has cleared it.
 */
#include "view/CScenePrinter.h"

#include <QImage>
#include <QPainter>
#include <unistd.h>

namespace {

// Averaging passes over a white background must not leave it a shade off white.
void WhitenNearWhite(CPicture& picture) {
    const int bpp = picture.BytesPerPixel();
    if (bpp < 3)
        return;
    // Only an exact 254, 254, 254 is lifted; 253 or a tinted pixel stays, and a fourth byte is
    // left alone.
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* p = picture.Row(y);
        for (int x = 0; x < picture.width; ++x, p += bpp)
            if (p[0] == 254 && p[1] == 254 && p[2] == 254)
                p[0] = p[1] = p[2] = 255;
    }
}

}  // namespace

int64_t CScenePrinter::MachinePixelBudget() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, which becomes 0 bytes here. Widening before the
    // multiplication matters where long is 32 bits: 4194304 pages of 4096 bytes make 2^34.
    const uint64_t bytes = pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : 0;
    return PrintLayout::PixelBudget(bytes);
}

QImage CScenePrinter::ToImage(const CPicture& picture) {
    if (picture.IsEmpty() || picture.bitsPerPixel < 24)
        return QImage();
    const bool rgb = picture.order == EPixelOrder::kRGB;
    QImage::Format format = rgb ? QImage::Format_RGB888 : QImage::Format_BGR888;
    QImage image(picture.width, picture.height, format);
    const int bpp = picture.BytesPerPixel();
    // Copied row by row because QImage stores the top row first and pads each line to 4 bytes: 10
    // pixels take 30 bytes in a 32-byte line.
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* src = picture.RowFromTop(y);
        uint8_t* dst = image.scanLine(y);
        for (int x = 0; x < picture.width; ++x, src += bpp, dst += 3) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
    return image;
}

bool CScenePrinter::DrawToDC(QPainter& painter, const CPage& page, int viewportWidth, float aspectRatio, bool preview,
                             int passes) {
    m_sizes = PrintLayout::ComputeSizes(viewportWidth, aspectRatio, page.drawing.width(), page.drawing.height(),
                                        page.dpiX, page.dpiY, preview, MachinePixelBudget());
    if (m_sizes.destination.width <= 0 || m_sizes.destination.height <= 0)
        return false;
    if (m_picture.IsEmpty()) {
        if (!m_render || !m_render(m_picture, m_sizes.renderWidth, m_sizes.renderHeight, passes)) {
            // A failed render may have left something in the picture; clearing it makes the next
            // call render again.
            m_picture.Clear();
            return false;
        }
        if (passes > 1)
            WhitenNearWhite(m_picture);
    }
    const QImage image = ToImage(m_picture);
    if (image.isNull())
        return false;

    CViewRect destination = m_sizes.destination;
    destination.x += page.drawing.x();
    destination.y += page.drawing.y();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Tiles are cut from the image's real size, since a kept picture may differ from the sizes
    // just computed.
    for (const CPrintTile& tile : PrintLayout::Tiles(destination, image.width(), image.height())) {
        const QRect target(tile.destination.x, tile.destination.y, tile.destination.width, tile.destination.height);
        const QRect source(tile.source.x, tile.source.y, tile.source.width, tile.source.height);
        painter.drawImage(target, image, source);
    }
    painter.restore();
    return true;
}
