/*
 * Shows the start-up picture and takes it down again, by timer or by the first press seen by a
 * filter on the whole application. Both ways end in Close, which m_closing lets run only once.
 * ShowCentred starts the timer, so the time counts from showing, not from construction.
 */
#include "app/CSplashWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "resources/strings/AppStringIds.h"
#include "app/AppArtwork.h"
#include "resources/strings/StringTable.h"

namespace {

constexpr int kVersionLineMargin = 3;  // pixels above the bottom edge

}  // namespace

CSplashWindow::CSplashWindow(const QPixmap& picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(picture) {
    setObjectName(QStringLiteral("CSplashWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.size());
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShowMs);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWindow::Close);
    qApp->installEventFilter(this);
}

CSplashWindow::~CSplashWindow() {
    // Covers a window destroyed without Close; removing a filter that is already gone does
    // nothing.
    qApp->removeEventFilter(this);
}

void CSplashWindow::ShowCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920 x 1080 screen at the origin a 400 x 300 picture lands at (959 - 199, 539 -
        // 149) = (760, 390).
        move(area.center() - rect().center());
    }
    show();
    raise();
    m_timer.start();
}

void CSplashWindow::Close() {
    if (m_closing)
        return;
    // Set before the signal, so a slot of Closed that calls Close again returns at once.
    m_closing = true;
    m_timer.stop();
    qApp->removeEventFilter(this);
    // Emitted before close(), while the window still exists for its listeners.
    emit Closed();
    close();
}

bool CSplashWindow::IsClosingEvent(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}

bool CSplashWindow::eventFilter(QObject* watched, QEvent* event) {
    // Presses reach the filter once per widget they propagate to; only the first counts.
    if (!m_closing && IsClosingEvent(*event)) {
        Close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CSplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    painter.setFont(AppArtwork::InterfaceFont());
    painter.setPen(Qt::white);
    const QRect line = rect().adjusted(0, 0, 0, -kVersionLineMargin);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignBottom,
                     QString::fromUtf8(StringTable::Load(AppString::kVersionLine)));
    painter.setPen(QColor(96, 96, 96));
    // The outline is drawn one pixel beyond the rectangle's width and height, so without the -1
    // its right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
