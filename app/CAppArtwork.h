#pragma once
// The application's own pictures (resources/app/app.qrc): the start-up picture shown by
// the start-up window and the About box, and the interface font both draw their text in.

#include <QFont>
#include <QPixmap>

namespace CAppArtwork {

// The start-up picture's size in pixels; the windows that show it take exactly this size.
inline constexpr QSize kStartupPictureSize{420, 280};
inline constexpr int kInterfaceFontPixels = 14;

// The start-up picture (bitmap 248 of old), drawn from its SVG.
QPixmap StartupPicture();

// The shared interface font: the face of string 6104 ("Arial"), 14 pixels high, normal
// weight, a proportional sans-serif face when that one is missing.
QFont InterfaceFont();

}  // namespace CAppArtwork
