/*
 * Paints the application's pictures from SVG resources on demand and builds the shared text font.
 * Each picture function registers the resources first and then paints over a black ground, so an
 * SVG that fails to load gives a plain black picture of the expected size, not a null one. No
 * picture is kept: each call renders again.
 */
#include "app/AppArtwork.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "resources/strings/AppStringIds.h"
#include "resources/strings/StringTable.h"

// The resources live in a static library; see Artwork.cpp. Outside any namespace.
static void InitAppResources() {
    // The static's initialiser runs once, on the first call; later calls cost only a check.
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    (void)done;
}

namespace AppArtwork {

QPixmap StartupPicture() {
    InitAppResources();
    QPixmap pixmap(kStartupPictureSize);
    pixmap.fill(Qt::black);
    QSvgRenderer renderer(QStringLiteral(":/app/startup.svg"));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    return pixmap;
}

QByteArray CubeTexturePng() {
    InitAppResources();
    // RGB888 has no alpha channel, so the PNG is fully opaque.
    QImage image(kCubeTextureSize, QImage::Format_RGB888);
    image.fill(Qt::black);
    QSvgRenderer renderer(QStringLiteral(":/app/cube-texture.svg"));
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QFont InterfaceFont() {
    QFont font(QString::fromUtf8(StringTable::Load(AppString::kInterfaceFontFace)));
    font.setPixelSize(kInterfaceFontPixels);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace AppArtwork
