/*
 * Draws the rows of a store's current category in a scrolling viewport and turns mouse input into
 * a selection or a drag. Rows have a fixed height, so a row's position is row * kRowHeight less
 * the scroll value, and painting, hit testing and RowRect must keep agreeing on that. The store is
 * not owned; after it changes, Refill brings the selection and the scroll range back in line with
 * it. Without a store the list behaves as an empty one.
 */
#include "panels/CGalleryList.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>

#include "gallery/CGalleryStore.h"
#include "panels/CGalleryListAccessible.h"
#include "view/CScenePrinter.h"
#include "view/tools/ToolCursors.h"
#include "view/tools/ToolIds.h"

CGalleryList::CGalleryList(QWidget* parent) : QAbstractScrollArea(parent) {
    GalleryListAccessibility::Install();
    setObjectName(QString::number(kControlId));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kRowHeight);
    QFont font = this->font();
    font.setPixelSize(12);
    setFont(font);
}

void CGalleryList::SetStore(CGalleryStore* store) {
    m_store = store;
    Refill();
}

// A selection past the end moves to the last row: with row 4 selected and 3 rows left it becomes
// 2, and with none left -1. This emits no SelectionChanged, so the caller has to refresh what
// depends on the selection.
void CGalleryList::Refill() {
    const int count = m_store ? m_store->GetCount() : 0;
    if (m_selected >= count)
        m_selected = count - 1;
    UpdateScrollBar();
    viewport()->update();
}

// A row outside the list clears the selection. Setting the value already held returns early,
// without a repaint, an accessibility event or a signal.
void CGalleryList::SetSelection(int row) {
    const int count = m_store ? m_store->GetCount() : 0;
    const int selected = row >= 0 && row < count ? row : -1;
    if (selected == m_selected)
        return;
    m_selected = selected;
    viewport()->update();
    if (m_selected >= 0 && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Selection);
        event.setChild(m_selected);
        QAccessible::updateAccessibility(&event);
    }
    emit SelectionChanged(m_selected);
}

void CGalleryList::ScrollToRow(int row) {
    const int count = m_store ? m_store->GetCount() : 0;
    int top = row <= 2 ? 0 : std::min(row - 2, count - 4);
    // With 10 rows, row 9 gives min(7, 6) = 6 and an offset of 510. In a viewport 200 high the
    // row's bottom edge at 850 would be hidden, so the offset then rises to 650.
    int offset = std::max(0, top) * kRowHeight;
    // That top row assumes four rows in view; a shorter list moves on until the row shows
    // whole (or its top, when not even one row fits).
    if (row >= 0 && row < count) {
        const int rowTop = row * kRowHeight;
        offset = std::max(offset, rowTop + kRowHeight - viewport()->height());
        offset = std::min(offset, rowTop);
    }
    verticalScrollBar()->setValue(offset);
}

int CGalleryList::RowAt(int y) const {
    const int row = (y + verticalScrollBar()->value()) / kRowHeight;
    const int count = m_store ? m_store->GetCount() : 0;
    // Division rounds toward zero, so in an unscrolled list y = -10 would give row 0 without the
    // test for a negative y.
    return y >= 0 && row < count ? row : -1;
}

int CGalleryList::GetCount() const {
    return m_store ? m_store->GetCount() : 0;
}

QString CGalleryList::ShownName(const CGalleryEntry& entry) {
    if (entry.libraryItem == 0)
        return QString::fromStdString(entry.name);
    return QCoreApplication::translate(kNameContext, entry.name.c_str());
}

std::string CGalleryList::OrderName(const CGalleryEntry& entry) {
    // Decomposing first splits an accented letter into its base letter and a combining mark; the
    // expression then removes only the marks.
    QString name = ShownName(entry).normalized(QString::NormalizationForm_D);
    name.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return name.toStdString();
}

QString CGalleryList::RowName(int row) const {
    const CGalleryEntry* entry = m_store ? m_store->GetEntry(row) : nullptr;
    return entry ? ShownName(*entry) : QString();
}

QRect CGalleryList::RowRect(int row) const {
    if (row < 0 || row >= GetCount())
        return QRect();
    const QRect inViewport(0, row * kRowHeight - verticalScrollBar()->value(), viewport()->width(), kRowHeight);
    // Shifts the rectangle by the viewport's place inside the frame, since callers get list
    // coordinates, not viewport ones.
    return inViewport.translated(viewport()->geometry().topLeft());
}

void CGalleryList::UpdateScrollBar() {
    const int count = m_store ? m_store->GetCount() : 0;
    verticalScrollBar()->setPageStep(viewport()->height());
    // Ten rows in a viewport 300 high give 850 - 300 = 550 as the last scroll value; rows that all
    // fit give 0.
    verticalScrollBar()->setRange(0, std::max(0, count * kRowHeight - viewport()->height()));
}

void CGalleryList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
}

void CGalleryList::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    if (!m_store)
        return;
    const int offset = verticalScrollBar()->value();
    const int width = viewport()->width();
    // Painting starts at the row cut by the top edge: an offset of 100 gives row 1 at top = -15.
    const int first = offset / kRowHeight;
    for (int row = first; row < m_store->GetCount(); ++row) {
        const int top = row * kRowHeight - offset;
        if (top > viewport()->height())
            break;
        CGalleryEntry* entry = m_store->GetEntry(row);
        const QRect rowRect(0, top, width, kRowHeight);
        if (row == m_selected)
            painter.fillRect(rowRect, palette().highlight());
        const QImage thumbnail = CScenePrinter::ToImage(entry->GetThumbnail().Picture());
        if (!thumbnail.isNull()) {
            const int x = (width - thumbnail.width()) / 2;
            const int y = top + (kPictureBand - thumbnail.height()) / 2;
            painter.drawImage(x, y, thumbnail);
        }
        painter.setPen(row == m_selected ? palette().highlightedText().color() : palette().text().color());
        const QRect nameRect(0, top + kRowHeight - kNameBand, width, kNameBand);
        painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, ShownName(*entry));
    }
}

void CGalleryList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int row = RowAt(event->pos().y());
    m_pressOnSelection = row >= 0 && row == m_selected;
    m_pressAt = event->pos();
    if (row >= 0)
        SetSelection(row);
}

void CGalleryList::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || m_selected < 0)
        return;
    if ((event->pos() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    QDrag* drag = MakeDrag();
    // exec runs until the drag ends, and the selection may change meanwhile, so the dragged row is
    // kept first.
    const int row = m_selected;
    drag->exec(Qt::CopyAction);
    emit Dropped(row, drag->target() ? qobject_cast<QWidget*>(drag->target()) : nullptr, QCursor::pos());
}

QDrag* CGalleryList::MakeDrag() {
    if (m_selected < 0)
        return nullptr;
    auto* mime = new QMimeData;
    // The row travels as decimal text, row 12 as "12", which CLibraryTabWindow::Drop parses back;
    // it names the right item only while the store shows the same category.
    mime->setData(kMimeType, QByteArray::number(m_selected));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Where the scene window refuses the item the drag shows the system's no-entry cursor.
    drag->setDragCursor(ToolCursors::Picture(ToolCursorId::kGalleryDrop), Qt::CopyAction);
    return drag;
}
