#pragma once
// Drawing the model's pictures in dialogs: the conversion to a QImage, and the preview
// frame the open dialog and the wizards share (white, the picture scaled to fit with its
// proportions kept and centred, a sunken border).

#include <QImage>
#include <QRect>
#include <QSize>

struct CPicture;
class QPainter;

namespace PicturePainting {

// A copy of the picture as the screen shows it (top row first); null for an empty or
// unsupported picture.
QImage ToImage(const CPicture& picture);

// The largest rectangle of the picture's proportions inside `frame`, centred along the
// side the picture does not fill; empty for an empty picture or frame.
QRect FitRect(const QSize& picture, const QRect& frame);

// The preview frame: white inside `frame`, the picture (may be null) fitted, and a border
// dark along the top and left, light along the bottom and right.
void DrawPreviewFrame(QPainter& painter, const QRect& frame, const QImage& picture);

}  // namespace PicturePainting
