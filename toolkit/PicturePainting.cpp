/*
 * Turns a CPicture into a QImage and draws it fitted inside a bordered frame. ToImage checks the
 * format and the buffer before copying and gives a null image when either fails; DrawPreviewFrame
 * accepts that null image and leaves the frame white.
 */
#include "toolkit/PicturePainting.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstring>

#include "picture/CPicture.h"

namespace PicturePainting {

namespace {

QImage::Format FormatOf(const CPicture& picture) {
    switch (picture.bitsPerPixel) {
    case 8:
        return QImage::Format_Grayscale8;
    case 24:
        return picture.order == EPixelOrder::kRGB ? QImage::Format_RGB888 : QImage::Format_BGR888;
    case 32:
        // Colour bytes then alpha in memory; ARGB32 is B, G, R, A on a little-endian machine.
        return picture.order == EPixelOrder::kRGB ? QImage::Format_RGBA8888 : QImage::Format_ARGB32;
    default:
        return QImage::Format_Invalid;
    }
}

// Guards the copy in ToImage against reading past the buffer. A 24-bit picture 5 pixels wide needs
// lines of at least 15 bytes, and with lines of 16 bytes and 10 rows the buffer must hold 160.
bool HoldsAllRows(const CPicture& picture) {
    const size_t minLine = size_t(picture.width) * size_t(picture.BytesPerPixel());
    return picture.width > 0 && picture.height > 0 && size_t(picture.bytesPerLine) >= minLine &&
           picture.pixels.size() >= size_t(picture.bytesPerLine) * size_t(picture.height);
}

}  // namespace

QImage ToImage(const CPicture& picture) {
    const QImage::Format format = FormatOf(picture);
    if (format == QImage::Format_Invalid || !HoldsAllRows(picture))
        return QImage();
    QImage image(picture.width, picture.height, format);
    if (image.isNull())
        return image;
    const size_t rowBytes = size_t(picture.width) * size_t(picture.BytesPerPixel());
    // Copied row by row because the two line lengths may differ: QImage pads each line to a
    // multiple of 4 bytes. Only the pixel bytes are taken, not the padding.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.RowFromTop(y), rowBytes);
    return image;
}

QRect FitRect(const QSize& picture, const QRect& frame) {
    if (picture.isEmpty() || frame.isEmpty())
        return QRect();
    // Compare the proportions exactly in integers: w/h against frame w/h.
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 fw = frame.width(), fh = frame.height();
    int width, height;
    // The picture is at least as wide in proportion as the frame, so the width fills it. A 200 x
    // 100 picture in a 100 x 100 frame becomes 100 x 50, placed 25 down. At least 1 pixel is kept,
    // so a very thin picture does not vanish.
    if (pw * fh >= ph * fw) {
        width = int(fw);
        height = int(std::max<qint64>(1, ph * fw / pw));
    } else {
        height = int(fh);
        width = int(std::max<qint64>(1, pw * fh / ph));
    }
    return QRect(frame.left() + (frame.width() - width) / 2, frame.top() + (frame.height() - height) / 2, width,
                 height);
}

void DrawPreviewFrame(QPainter& painter, const QRect& frame, const QImage& picture) {
    painter.fillRect(frame, Qt::white);
    const QRect inside = frame.adjusted(2, 2, -2, -2);
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FitRect(picture.size(), inside), picture);
    }
    const QPalette palette;
    const QColor dark = palette.color(QPalette::Shadow);
    const QColor light = palette.color(QPalette::Light);
    painter.setPen(dark);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(light);
    // Drawn after the dark lines, so the light colour takes the two corners they share.
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
}

}  // namespace PicturePainting
