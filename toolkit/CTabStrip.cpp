/*
 * Keeps a palette's tab windows in order with one of them current, and turns the mouse and the
 * keyboard into tab switches, drags and a menu. AddTab, RemoveTab, SetCurrent and SetRolledUp
 * change the tabs or the current index, and each calls Relayout so that the windows follow. A drag
 * runs from mousePressEvent through the timer to StartDrag, then FollowPointer on each move, and
 * EndDrag clears it. m_press decides between click and drop, and the palette's manager receives
 * the dropped tab.
 */
#include "toolkit/CTabStrip.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "toolkit/CDragOutline.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "toolkit/CTabWindow.h"
#include "toolkit/ToolkitAccessibility.h"

CTabStrip::CTabStrip(CPalette& palette) : QWidget(&palette), m_palette(palette) {
    ToolkitAccessibility::Install();
    setObjectName(QStringLiteral("TabStrip"));
    // Tab focus only: the keyboard can reach the strip, but a click on a tab does not take the
    // focus from elsewhere.
    setFocusPolicy(Qt::TabFocus);
    // Palettes are small: their tabs use a smaller face than the panels (set here, not on
    // the strip, whose panels would take it over).
    m_tabFont.setPointSizeF(m_tabFont.pointSizeF() * kTabFontScale);
    m_dragTimer.setSingleShot(true);
    m_dragTimer.setInterval(CClickOrDrag::kDragDelayMs);
    connect(&m_dragTimer, &QTimer::timeout, this, &CTabStrip::OnDragTimer);
}

// Defined here because destroying m_outline needs the full CDragOutline, which the header only
// declares.
CTabStrip::~CTabStrip() = default;

// Null for an index out of range, so GetCurrent gives null while m_current is -1.
CTabWindow* CTabStrip::GetTab(int index) const {
    return index >= 0 && index < GetTabCount() ? m_tabs[size_t(index)].data() : nullptr;
}

int CTabStrip::IndexOf(const CTabWindow* tab) const {
    for (int i = 0; i < GetTabCount(); ++i)
        if (m_tabs[size_t(i)] == tab)
            return i;
    return -1;
}

bool CTabStrip::Contains(int tabId) const {
    for (const auto& tab : m_tabs)
        if (tab && tab->GetId() == tabId)
            return true;
    return false;
}

void CTabStrip::AddTab(CTabWindow* tab, int position) {
    if (!tab || IndexOf(tab) >= 0)
        return;
    // The window is hidden before it changes parent; Relayout shows it again if it turns out to be
    // the current one.
    tab->hide();
    tab->setParent(this);
    if (position < 0 || position > GetTabCount())
        position = GetTabCount();
    m_tabs.insert(m_tabs.begin() + position, tab);
    // The same window stays current: with index 1 current, inserting at 0 or 1 makes it 2, and
    // inserting at 2 leaves it 1. CurrentChanged is not emitted here and the palette is not
    // refitted.
    if (m_current < 0)
        m_current = 0;
    else if (position <= m_current)
        ++m_current;
    Relayout();
    update();
}

void CTabStrip::RemoveTab(CTabWindow* tab) {
    const int index = IndexOf(tab);
    if (index < 0)
        return;
    m_tabs.erase(m_tabs.begin() + index);
    tab->hide();
    // The strip no longer owns the window after this, so whoever called must give it a new parent
    // or keep it.
    tab->setParent(nullptr);
    // Removing the current tab makes the next one current, as it slides into the same index; at
    // the end of the row the previous one takes over. With tabs A, B, C, removing a current B
    // gives C, and removing a current C gives B.
    if (m_tabs.empty())
        m_current = -1;
    else if (index < m_current || m_current >= GetTabCount())
        --m_current;
    Relayout();
    update();
}

void CTabStrip::SetCurrent(int index) {
    // Choosing the tab that is already current does nothing, so listeners hear only real changes.
    if (index < 0 || index >= GetTabCount() || index == m_current)
        return;
    m_current = index;
    Relayout();
    update();
    emit CurrentChanged(index);
    // Refits last, once the new tab is current, because NeededSize depends on the current tab
    // window.
    m_palette.FitToStrip();
}

void CTabStrip::SetRolledUp(bool rolledUp) {
    m_rolledUp = rolledUp;
    if (!m_rolledUp && m_current < 0 && !m_tabs.empty())
        m_current = 0;
    Relayout();
}

void CTabStrip::Relayout() {
    for (int i = 0; i < GetTabCount(); ++i) {
        CTabWindow* tab = GetTab(i);
        if (!tab)
            continue;
        // Rolled up or in the hidden palette, even the current window stays hidden.
        const bool shown = i == m_current && !m_rolledUp && !m_palette.IsHiddenPalette();
        if (shown) {
            // The window fills a strip wider than it needs but keeps its own height, and starts
            // right below the row of tabs.
            tab->setGeometry(0, kTabRowHeight, std::max(width(), tab->GetNeededSize().width()),
                             tab->GetNeededSize().height());
            tab->show();
        } else {
            tab->hide();
        }
    }
}

void CTabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

// Adds up the widths of the tabs before it, so a name 40 pixels wide takes 50 with its padding. An
// index out of range gives an empty rectangle, which TabAt and the painting can use without a
// check.
QRect CTabStrip::TabRect(int index) const {
    const QFontMetrics metrics(m_tabFont);
    int x = 0;
    for (int i = 0; i < GetTabCount(); ++i) {
        const CTabWindow* tab = GetTab(i);
        const int w = metrics.horizontalAdvance(tab ? tab->GetName() : QString()) + 2 * kTabPadding;
        if (i == index)
            return QRect(x, 0, w, kTabRowHeight);
        x += w;
    }
    return QRect();
}

int CTabStrip::TabAt(const QPoint& position) const {
    for (int i = 0; i < GetTabCount(); ++i)
        if (TabRect(i).contains(position))
            return i;
    return CClickOrDrag::kNoTab;
}

int CTabStrip::TabRowWidth() const {
    // QRect::right() is the last pixel inside, hence the + 1: a tab at 50 that is 30 wide ends at
    // 79 and the row is 80 wide.
    return GetTabCount() > 0 ? TabRect(GetTabCount() - 1).right() + 1 : 0;
}

QSize CTabStrip::NeededSize() const {
    const CTabWindow* current = GetCurrent();
    // With no body to show, a width of at least 60 leaves something to grab even when the tabs are
    // few or absent.
    if (m_rolledUp || !current)
        return QSize(std::max(TabRowWidth(), 60), kTabRowHeight);
    const QSize needed = current->GetNeededSize();
    return QSize(std::max(TabRowWidth(), needed.width()), kTabRowHeight + needed.height());
}

QMenu* CTabStrip::BuildPopupMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("TabStripMenu"));
    for (int i = 0; i < GetTabCount(); ++i) {
        const CTabWindow* tab = GetTab(i);
        QAction* entry = menu->addAction(tab->GetName());
        entry->setData(tab->GetId());
        entry->setCheckable(true);
        entry->setChecked(i == m_current);
        // Captures the identifier, not the index, because tabs may move or leave while the menu is
        // open; an identifier no longer found changes nothing.
        connect(entry, &QAction::triggered, this, [this, id = tab->GetId()] {
            for (int k = 0; k < GetTabCount(); ++k)
                if (GetTab(k)->GetId() == id)
                    SetCurrent(k);
        });
    }
    return menu;
}

void CTabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.window());
    // The body under the row, framed, so the current tab reads as its front.
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(0, kTabRowHeight - 1, width(), kTabRowHeight - 1);
    for (int i = 0; i < GetTabCount(); ++i) {
        const bool current = i == m_current;
        // The current tab stands taller and joins the body.
        const QRect r = TabRect(i).adjusted(1, current ? 1 : 4, -1, 0);
        QPainterPath shape;
        // The shape reaches 4 pixels below the tab, so its lower corners round off beneath the row
        // and only the upper ones show.
        shape.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, 4), 4, 4);
        painter.save();
        // The line under the row lies at y 19. The current tab's clip goes one pixel past it, so
        // its fill covers the line; the clip of the others stops at 18 and leaves the line
        // visible.
        painter.setClipRect(r.adjusted(0, 0, 0, current ? 1 : -1));
        painter.fillPath(shape, current ? colours.base() : colours.button());
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawPath(shape);
        painter.restore();
        painter.setPen(colours.color(QPalette::ButtonText));
        painter.setFont(m_tabFont);
        painter.drawText(r, Qt::AlignCenter, GetTab(i)->GetName());
    }
    if (hasFocus() && GetCurrent()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(TabRect(m_current).adjusted(3, 4, -4, -3));
    }
}

void CTabStrip::mousePressEvent(QMouseEvent* event) {
    const int tab = TabAt(event->pos());
    if (event->button() == Qt::RightButton) {
        QMenu* menu = BuildPopupMenu(this);
        // popup() returns at once, so the menu has to outlive this call and deletes itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_press.Press(tab);
    if (tab != CClickOrDrag::kNoTab) {
        // Kept for the whole drag: it holds the outline, and later the dropped tab, at the same
        // point under the pointer.
        m_pressOffset = event->pos() - TabRect(tab).topLeft();
        m_dragTimer.start();
    }
}

void CTabStrip::OnDragTimer() {
    if (m_press.TimerFired())
        StartDrag();
}

void CTabStrip::StartDrag() {
    m_outline = std::make_unique<CDragOutline>();
    grabMouse(Qt::ClosedHandCursor);
    // The timer brings no mouse event, so the cursor's position places the outline before the
    // first move.
    FollowPointer(QCursor::pos());
}

void CTabStrip::mouseMoveEvent(QMouseEvent* event) {
    if (m_press.IsDragging())
        FollowPointer(event->globalPos());
}

void CTabStrip::FollowPointer(const QPoint& global) {
    if (!m_outline)
        return;
    // The outline is the pressed tab on top of the palette's body, held where the pointer
    // took the tab.
    const QRect tab = TabRect(m_press.GetTab());
    // Where the strip's own origin would be on the screen. With the pointer at (500, 300), an
    // offset of (12, 5) and the tab at x 40, it is (448, 295).
    const QPoint origin = global - m_pressOffset - tab.topLeft();
    const QRect body(QPoint(0, kTabRowHeight), m_palette.GetStrip().size());
    m_outline->SetOutline(CDragOutline::TabOutline(tab, body.adjusted(0, 0, 0, -kTabRowHeight)), origin);
    CPalette* over = m_palette.GetManager().PaletteAt(global);
    // Highlights change only when the pointer enters another palette or leaves them all, not on
    // each move.
    if (over != m_highlighted) {
        if (m_highlighted)
            m_highlighted->SetHighlighted(false);
        m_highlighted = over;
        if (over)
            over->SetHighlighted(true);
    }
}

// Also runs after a plain click, where it stops the timer before a drag can start and finds
// nothing else to undo.
void CTabStrip::EndDrag() {
    m_dragTimer.stop();
    if (m_highlighted)
        m_highlighted->SetHighlighted(false);
    m_highlighted = nullptr;
    m_outline.reset();
    if (mouseGrabber() == this)
        releaseMouse();
}

void CTabStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int tab = m_press.GetTab();
    const CClickOrDrag::EOutcome outcome = m_press.Release();
    // The highlight, the outline and the mouse grab go before the outcome is acted on, so DropTab
    // moves the tab with no drag still showing.
    EndDrag();
    switch (outcome) {
    case CClickOrDrag::EOutcome::kClick:
        // Sliding off the pressed tab before releasing leaves the current tab as it was.
        if (TabAt(event->pos()) == tab)
            SetCurrent(tab);
        break;
    case CClickOrDrag::EOutcome::kDrop:
        if (CTabWindow* dropped = GetTab(tab))
            m_palette.GetManager().DropTab(*dropped, event->globalPos(), event->globalPos() - m_pressOffset);
        break;
    case CClickOrDrag::EOutcome::kNothing:
        break;
    }
}

void CTabStrip::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_press.IsDragging()) {
        m_press.Cancel();
        EndDrag();
        return;
    }
    // The keyboard switches tabs as a click does.
    if (event->key() == Qt::Key_Left && m_current > 0) {
        SetCurrent(m_current - 1);
        return;
    }
    if (event->key() == Qt::Key_Right && m_current + 1 < GetTabCount()) {
        SetCurrent(m_current + 1);
        return;
    }
    QWidget::keyPressEvent(event);
}
