#include "app/CHintLine.h"

#include <QLabel>
#include <QEvent>
#include <QProgressBar>
#include <algorithm>
#include <string>

#include "commands/CommandIds.h"
#include "resources/strings/FrameStringIds.h"
#include "resources/strings/StringTable.h"

namespace {

// Where the progress bar sits on the hint line, in pixels from its top-left corner.
constexpr int kProgressLeft = 82;
constexpr int kProgressTop = 2;
constexpr int kProgressRight = 330;
constexpr int kProgressBottom = 17;
// Space between the longest progress text and the bar, in pixels.
constexpr int kProgressTextGap = 8;

}  // namespace

CHintLine::CHintLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QString::number(ControlId::kHintLine));
    m_pane = new QLabel(this);
    m_pane->setObjectName(QStringLiteral("MessagePane"));
    // A long text is cut at the window's edge: it never makes the main window wider.
    m_pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pane->setMinimumWidth(1);
    addWidget(m_pane, 1);

    // A child of the hint line outside its layout, so that it covers the pane's text
    // while it is shown.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(ControlId::kProgressBar));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    PlaceProgressBar();
    m_progress->hide();
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kProgressLingerMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &CHintLine::ReturnToIdle);
    ShowIdleMessage();
}

void CHintLine::PlaceProgressBar() {
    // The bar starts after "100% Complete" where the font makes that text wider than the
    // usual 82 pixels, so it never hides the percentage it goes with.
    const int textRight = m_pane->x() + m_pane->contentsMargins().left() +
                          m_pane->fontMetrics().horizontalAdvance(ProgressText(100)) + kProgressTextGap;
    m_progress->setGeometry(std::max(kProgressLeft, textRight), kProgressTop, kProgressRight - kProgressLeft,
                            kProgressBottom - kProgressTop);
}

void CHintLine::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    PlaceProgressBar();
}

void CHintLine::changeEvent(QEvent* event) {
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        PlaceProgressBar();
}

void CHintLine::SetMessageText(const QString& text) {
    m_idleTimer.stop();
    ShowText(text);
}

void CHintLine::ShowText(const QString& text) {
    m_pane->setText(text);
    m_pane->repaint();
}

void CHintLine::ReturnToIdle() {
    m_progress->hide();
    ShowIdleMessage();
}

QString CHintLine::GetMessageText() const {
    return m_pane->text();
}

void CHintLine::ShowIdleMessage() {
    SetMessageText(QString::fromUtf8(StringTable::Load(FrameString::kIdleMessage)));
}

void CHintLine::BeginProgress() {
    m_progress->show();
    m_progress->raise();
    SetProgress(0);
}

void CHintLine::SetProgress(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    m_progress->setValue(clamped);
    ShowText(ProgressText(clamped));
    m_idleTimer.start();
    // Renders run on this thread, so the bar is painted now rather than after the render.
    m_progress->repaint();
}

void CHintLine::EndProgress() {
    m_progress->hide();
    m_idleTimer.start();
}

QString CHintLine::ProgressText(int percent) {
    return QString::fromStdString(StringTable::Format(FrameString::kProgressComplete, {std::to_string(percent)}));
}
