/*
 * Turns SVG resources into icons, with one pixmap for each requested size. Toolbar commands are
 * looked up in a table and the application icon has a fixed path; both then go through
 * IconFromSvg, which registers the resources before it parses the file. A command without a row,
 * or a file that does not parse, gives a null icon.
 */
#include "app/Artwork.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <initializer_list>

#include "commands/CommandIds.h"

// The resources live in a static library, so the linker keeps them only when something
// refers to their registration; this must be called outside any namespace.
static void InitArtworkResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(orvia);
        return true;
    }();
    (void)done;
}

namespace Artwork {

namespace {

struct CIconFile {
    int commandId;
    const char* path;
};

constexpr CIconFile kToolbarIcons[] = {
    {CommandId::kFileNew, ":/icons/file-new.svg"},
    {CommandId::kFileOpen, ":/icons/file-open.svg"},
    {CommandId::kFileSave, ":/icons/file-save.svg"},
    {CommandId::kFilePrint, ":/icons/file-print.svg"},
    {CommandId::kEditCut, ":/icons/edit-cut.svg"},
    {CommandId::kEditCopy, ":/icons/edit-copy.svg"},
    {CommandId::kEditPaste, ":/icons/edit-paste.svg"},
    {CommandId::kEditUndo, ":/icons/edit-undo.svg"},
    {CommandId::kEditRedo, ":/icons/edit-redo.svg"},
    {CommandId::kRenderPreview, ":/icons/render-preview.svg"},
    {CommandId::kScaleToFrame, ":/icons/scale-to-frame.svg"},
};

QPixmap Draw(QSvgRenderer& renderer, const QSize& size) {
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined, so it must be cleared before the SVG is drawn over
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon IconFromSvg(const char* path, std::initializer_list<QSize> sizes, qreal ratio) {
    InitArtworkResources();
    QSvgRenderer renderer(QString::fromLatin1(path));
    if (!renderer.isValid())
        return QIcon();
    QIcon icon;
    for (const QSize& size : sizes) {
        // Drawn at device size, then marked with the ratio so that it still counts as the logical
        // size: 16 x 15 at ratio 2 would be 32 x 30 pixels, shown as 16 x 15.
        QPixmap pixmap = Draw(renderer, size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon ToolbarIcon(int commandId) {
    for (const CIconFile& file : kToolbarIcons)
        if (file.commandId == commandId)
            return IconFromSvg(file.path, {kToolbarButtonSize}, 1.0);
    return QIcon();
}

QIcon ApplicationIcon() {
    return IconFromSvg(":/icons/orvia.svg", {{16, 16}, {32, 32}, {48, 48}, {64, 64}}, 1.0);
}

}  // namespace Artwork
