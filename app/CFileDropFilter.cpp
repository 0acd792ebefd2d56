/*
 * Makes a window accept dropped files: as the window's event filter it accepts drags that carry a
 * local file and passes the path to the opener on the drop. Other events go on to the window.
 */
#include "app/CFileDropFilter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

CFileDropFilter::CFileDropFilter(QWidget& window, Opener opener) : m_opener(std::move(opener)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

std::string CFileDropFilter::DroppedFile(const QMimeData& data) {
    // The first local file wins and further ones are ignored; web addresses are skipped. An empty
    // result means there is nothing to open.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            return url.toLocalFile().toStdString();
    return std::string();
}

bool CFileDropFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so this cast fits both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && !DroppedFile(*drag->mimeData()).empty()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::string path = drop->mimeData() ? DroppedFile(*drop->mimeData()) : std::string();
        if (!path.empty()) {
            drop->acceptProposedAction();
            m_opener(path);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
