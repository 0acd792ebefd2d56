#include "view/CSceneWindow.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "view/IMouseTool.h"
#include "view/CRenderArea.h"
#include "viewlogic/SceneLayout.h"

CSceneWindow::CSceneWindow(ISceneInput* input, QWidget* parent) : QFrame(parent), m_input(input) {
    setObjectName(QString::number(kControlId));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(SceneLayout::kWindowBorder);
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    // The layout works inside the frame's border already.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The render area fills its parent; this client widget keeps it inside the border.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("SceneClient"));
    layout->addWidget(m_client);
    m_area = std::make_unique<CRenderArea>(m_client);
    m_area->SetEventFilter([this](QEvent* event) { return ForwardInput(event); });
}

// Defined here, where CRenderArea is complete, because unique_ptr needs the full type to delete
// it. The area goes before the base class deletes m_client, its parent widget.
CSceneWindow::~CSceneWindow() = default;

unsigned CSceneWindow::MouseFlagsOf(const QEvent& event) {
    // The cast is unchecked, so callers must pass an input event; the button state is read only
    // for the four mouse types below.
    const auto& input = static_cast<const QInputEvent&>(event);
    unsigned flags = 0;
    if (input.modifiers() & Qt::ShiftModifier)
        flags |= MouseFlags::kShift;
    if (input.modifiers() & Qt::ControlModifier)
        flags |= MouseFlags::kControl;
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease ||
        event.type() == QEvent::MouseButtonDblClick || event.type() == QEvent::MouseMove) {
        // These are the buttons held after the event. A left press with Shift gives 0x0001 |
        // 0x0004 = 0x0005, while the matching left release no longer carries kLeftButton.
        const Qt::MouseButtons buttons = static_cast<const QMouseEvent&>(event).buttons();
        if (buttons & Qt::LeftButton)
            flags |= MouseFlags::kLeftButton;
        if (buttons & Qt::RightButton)
            flags |= MouseFlags::kRightButton;
        if (buttons & Qt::MiddleButton)
            flags |= MouseFlags::kMiddleButton;
    }
    return flags;
}

bool CSceneWindow::ForwardInput(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!m_discarding && m_input)
            m_input->OnKeyDown(static_cast<QKeyEvent*>(event)->key());
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool left = mouse->button() == Qt::LeftButton;
    const bool right = mouse->button() == Qt::RightButton;
    if (event->type() != QEvent::MouseMove && !left && !right)
        return false;  // the middle button is the render area's
    if (m_discarding || !m_input)
        return true;
    const unsigned flags = MouseFlagsOf(*event);
    const int x = mouse->pos().x();
    const int y = mouse->pos().y();
    switch (event->type()) {
    case QEvent::MouseMove:
        m_input->OnMouseMove(flags, x, y);
        break;
    // A quick second click is a press like any other: repeated clicks walk through the
    // objects stacked under the pointer.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        left ? m_input->OnLeftDown(flags, x, y) : m_input->OnRightDown(flags, x, y);
        break;
    default:
        left ? m_input->OnLeftUp(flags, x, y) : m_input->OnRightUp(flags, x, y);
        break;
    }
    return true;
}

void CSceneWindow::FlushInput() {
    // The queued events are delivered now, while the flag is set; ForwardInput drops the keys and
    // clicks, and other events, such as repaints, are handled as usual.
    m_discarding = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_discarding = false;
}

QPoint CSceneWindow::ToClient(const QPoint& point) const {
    return m_client->mapFrom(this, point);
}

// A refused enter would end the drag for this window: Qt sends the moves and the drop only
// to a widget that took the enter. So every drag the view takes is followed from the
// moment it enters, over the backdrop too, and each move says whether it can land there.
void CSceneWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_input || !m_input->OnDragEnter(*event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void CSceneWindow::dragMoveEvent(QDragMoveEvent* event) {
    const QPoint at = ToClient(event->pos());
    // An empty answer rectangle: ask again at the next move, whatever the answer.
    if (m_input && m_input->OnDragMove(*event->mimeData(), at.x(), at.y()))
        event->accept(QRect());
    else
        event->ignore(QRect());
}

void CSceneWindow::dropEvent(QDropEvent* event) {
    const QPoint at = ToClient(event->pos());
    if (m_input && m_input->OnDrop(*event->mimeData(), at.x(), at.y()))
        event->acceptProposedAction();
    else
        event->ignore();
}
