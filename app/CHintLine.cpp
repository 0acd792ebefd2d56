#include "app/CHintLine.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <string>

#include "app/CommandIds.h"
#include "resources/frame/FrameStringIds.h"
#include "resources/strings/CStringTable.h"

namespace {

// Where the progress bar sits on the hint line, in pixels from its top-left corner.
constexpr int kProgressLeft = 82;
constexpr int kProgressTop = 2;
constexpr int kProgressRight = 330;
constexpr int kProgressBottom = 17;

}  // namespace

CHintLine::CHintLine(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QString::number(ControlId::kHintLine));
    m_pane = new QLabel(this);
    m_pane->setObjectName(QStringLiteral("MessagePane"));
    addWidget(m_pane, 1);

    // A child of the hint line outside its layout, so that it covers the pane's text
    // while it is shown.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(ControlId::kProgressBar));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setGeometry(kProgressLeft, kProgressTop, kProgressRight - kProgressLeft,
                            kProgressBottom - kProgressTop);
    m_progress->hide();
    ShowIdleMessage();
}

void CHintLine::SetMessageText(const QString& text) {
    m_pane->setText(text);
    m_pane->repaint();
}

QString CHintLine::GetMessageText() const {
    return m_pane->text();
}

void CHintLine::ShowIdleMessage() {
    SetMessageText(QString::fromUtf8(CStringTable::Load(FrameString::kIdleMessage)));
}

void CHintLine::BeginProgress() {
    m_progress->show();
    m_progress->raise();
    SetProgress(0);
}

void CHintLine::SetProgress(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    m_progress->setValue(clamped);
    SetMessageText(ProgressText(clamped));
    // Renders run on this thread, so the bar is painted now rather than after the render.
    m_progress->repaint();
}

void CHintLine::EndProgress() {
    m_progress->hide();
}

QString CHintLine::ProgressText(int percent) {
    return QString::fromStdString(
        CStringTable::Format(FrameString::kProgressComplete, {std::to_string(percent)}));
}
