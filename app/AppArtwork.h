#pragma once
// The application's own pictures (resources/app/app.qrc): the start-up picture shown by
// the start-up window and the About box, the hidden cube's texture, and the interface font both draw their text in.

#include <QByteArray>
#include <QFont>
#include <QPixmap>

namespace AppArtwork {

// The start-up picture's size in pixels; the windows that show it take exactly this size.
inline constexpr QSize kStartupPictureSize{420, 280};
inline constexpr int kInterfaceFontPixels = 14;

// The start-up picture (bitmap 248 of old), drawn from its SVG.
QPixmap StartupPicture();

// The picture on the faces of the About box's hidden cube (bitmap 110 of old), as the
// bytes of a PNG file.
inline constexpr QSize kCubeTextureSize{128, 128};
QByteArray CubeTexturePng();

// The shared interface font: the face of string 6104 ("Arial"), 14 pixels high, normal
// weight, a proportional sans-serif face when that one is missing.
QFont InterfaceFont();

}  // namespace AppArtwork
