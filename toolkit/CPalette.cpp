/*
 * Draws the palette's frame and caption, places the tab strip and the caption buttons, and turns
 * mouse input on the caption into moves and roll-ups. Size flows from the strip outwards:
 * FitToStrip asks the strip what it needs and resizes the window, and the resize event lays the
 * children out again. Closing is handed to the manager, which owns the rules for where tabs go.
 */
#include "toolkit/CPalette.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "resources/strings/StringTable.h"
#include "resources/strings/ToolkitStringIds.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTabStrip.h"
#include "toolkit/CTabWindow.h"
#include "toolkit/ToolkitPictures.h"

namespace {

constexpr int kButtonSize = CPalette::kCaptionHeight - 2;

// One string resource supplies both texts: its tip part becomes the tooltip and accessible name,
// its hint part the status tip that event() passes on.
QToolButton* MakeCaptionButton(QWidget* parent, const QString& name, int tipId, const QIcon& icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    button->setIconSize(QSize(kButtonSize - 2, kButtonSize - 2));
    button->setFixedSize(kButtonSize, kButtonSize);
    const QString tip = QString::fromStdString(StringTable::TipPart(tipId));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setStatusTip(QString::fromStdString(StringTable::HintPart(tipId)));
    return button;
}

}  // namespace

CPalette::CPalette(CPaletteManager& manager, bool hidden, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      m_manager(manager),
      m_hidden(hidden),
      m_strip(new CTabStrip(*this)) {
    setObjectName(hidden ? QStringLiteral("HiddenPalette") : QStringLiteral("Palette"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The hidden palette gets no buttons, so both pointers stay null there and LayoutChildren has
    // to test them.
    if (!hidden) {
        m_rollUpButton = MakeCaptionButton(this, QStringLiteral("RollUp"), ToolkitString::kRollUpButton,
                                           ToolkitPictures::RollUpIcon());
        m_closeButton = MakeCaptionButton(this, QStringLiteral("Close"), ToolkitString::kCloseButton,
                                          ToolkitPictures::CloseIcon());
        connect(m_rollUpButton, &QToolButton::clicked, this, &CPalette::ToggleRollUp);
        connect(m_closeButton, &QToolButton::clicked, this, &CPalette::Close);
    }
    connect(m_strip, &CTabStrip::CurrentChanged, this, [this] { UpdateAccessibleName(); });
    resize(300, 300);
}

CPalette::~CPalette() = default;

int CPalette::GetIndex() const {
    return m_manager.IndexOf(this);
}

QRect CPalette::CaptionRect() const {
    return QRect(kBorder, kBorder, width() - 2 * kBorder, kCaptionHeight);
}

void CPalette::FitToStrip() {
    UpdateAccessibleName();
    if (m_hidden)
        return;
    const QSize strip = m_strip->NeededSize();
    // Adds the frame and caption around the strip: a strip of 200 x 100 gives a palette of 202 x
    // 116.
    resize(strip.width() + 2 * kBorder, strip.height() + kCaptionHeight + 2 * kBorder);
}

void CPalette::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void CPalette::LayoutChildren() {
    m_strip->setGeometry(kBorder, kBorder + kCaptionHeight, width() - 2 * kBorder,
                         height() - kCaptionHeight - 2 * kBorder);
    const QRect caption = CaptionRect();
    // right() is the last pixel of the caption. At a palette width of 202 it is 200, so the close
    // button covers x 188 to 199 and the roll-up button 175 to 186, one pixel apart.
    if (m_closeButton)
        m_closeButton->move(caption.right() - kButtonSize, caption.top() + 1);
    if (m_rollUpButton)
        m_rollUpButton->move(caption.right() - 2 * kButtonSize - 1, caption.top() + 1);
}

void CPalette::RollUp() {
    if (m_rolledUp)
        return;
    // The flag and the strip's state change before FitToStrip, because the strip's needed size
    // depends on them. The size is recorded last, so it is the rolled-up one.
    m_rolledUp = true;
    m_strip->SetRolledUp(true);
    FitToStrip();
    m_rolledUpSize = size();
}

void CPalette::Unroll() {
    if (!m_rolledUp)
        return;
    m_rolledUp = false;
    m_strip->SetRolledUp(false);
    FitToStrip();
}

void CPalette::ToggleRollUp() {
    if (m_rolledUp)
        Unroll();
    else
        RollUp();
}

void CPalette::Close() {
    m_manager.ClosePalette(*this);
}

void CPalette::SetHighlighted(bool on) {
    if (m_highlighted == on)
        return;
    m_highlighted = on;
    update();
}

QString CPalette::DescribeTabs() const {
    QStringList names;
    for (int i = 0; i < m_strip->GetTabCount(); ++i)
        names << m_strip->GetTab(i)->GetName();
    return names.join(QStringLiteral(", "));
}

void CPalette::UpdateAccessibleName() {
    setAccessibleName(DescribeTabs());
    setWindowTitle(DescribeTabs());
}

bool CPalette::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip && parentWidget()) {
        // Qt passes a status tip up through parent widgets but stops at a window, and a palette is
        // one, so the owner has to be sent the event explicitly.
        QApplication::sendEvent(parentWidget(), event);
        return true;
    }
    return QWidget::event(event);
}

void CPalette::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.window());
    const QRect caption = CaptionRect();
    QLinearGradient shade(caption.topLeft(), caption.bottomLeft());
    const QColor base = m_highlighted ? colours.color(QPalette::Highlight) : QColor(70, 84, 110);
    shade.setColorAt(0, base.lighter(130));
    shade.setColorAt(1, base);
    painter.fillRect(caption, shade);
    // Grip lines left of the buttons say the caption can be dragged.
    painter.setPen(QColor(255, 255, 255, 90));
    const int gripEnd = caption.right() - 2 * kButtonSize - 6;
    for (int y = caption.top() + 4; y < caption.bottom() - 2; y += 3)
        painter.drawLine(caption.left() + 4, y, gripEnd, y);
    painter.setPen(m_highlighted ? QPen(colours.color(QPalette::Highlight), 2)
                                 : QPen(colours.color(QPalette::Shadow)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CPalette::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && CaptionRect().contains(event->pos())) {
        m_moving = true;
        // The grab point is kept relative to the window: pressing at (105, 52) on a palette at
        // (100, 50) stores (5, 2), and a pointer at (205, 152) then puts the palette at (200,
        // 150).
        m_moveOffset = event->globalPos() - pos();
    }
}

void CPalette::mouseMoveEvent(QMouseEvent* event) {
    if (m_moving)
        move(event->globalPos() - m_moveOffset);
}

void CPalette::mouseReleaseEvent(QMouseEvent*) {
    m_moving = false;
}

void CPalette::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && CaptionRect().contains(event->pos())) {
        m_moving = false;
        ToggleRollUp();
    }
}
