/*
 * Packs items into rows that fill the available width and answers Qt's size queries from the same
 * packing. ItemSizes gathers the size hints, and Place, which uses no member, turns them into
 * rectangles in item order. heightForWidth measures those rectangles and setGeometry applies them,
 * so both must pass the same sizes, width and gap.
 */
#include "toolkit/CButtonRowLayout.h"

#include <QWidget>
#include <algorithm>

CButtonRowLayout::CButtonRowLayout(QWidget* parent) : QLayout(parent) {}

CButtonRowLayout::~CButtonRowLayout() {
    for (QLayoutItem* item : m_items)
        delete item;
}

// With widths 40, 60, 50, spacing 5 and an area 120 wide, the first two need 105 and the third
// would need 160, so it wraps. Of the 15 spare, the first item gets 15 * 40 / 105 = 5 and is 45
// wide; the second starts at 50 and takes the remaining 70.
std::vector<QRect> CButtonRowLayout::Place(const std::vector<QSize>& sizes, const QRect& area, int spacing) {
    std::vector<QRect> placed(sizes.size());
    int y = area.top();
    size_t first = 0;
    while (first < sizes.size()) {
        // The row: at least one item, then as many as fit beside it.
        size_t end = first + 1;
        int needed = sizes[first].width();
        // An item wider than the area still gets a row of its own, so the outer loop always
        // advances.
        while (end < sizes.size() && needed + spacing + sizes[end].width() <= area.width()) {
            needed += spacing + sizes[end].width();
            ++end;
        }
        int height = 0;
        for (size_t i = first; i < end; ++i)
            height = std::max(height, sizes[i].height());
        // What is left over goes to the items in proportion to their needs; the last one
        // takes the rounding, so the row ends at the area's edge.
        const int spare = std::max(0, area.width() - needed);
        int x = area.left();
        for (size_t i = first; i < end; ++i) {
            const int extra = needed > 0 ? spare * sizes[i].width() / needed : 0;
            const int width =
                i + 1 == end ? std::max(sizes[i].width(), area.right() + 1 - x) : sizes[i].width() + extra;
            placed[i] = QRect(x, y, width, height);
            x += width + spacing;
        }
        y += height + spacing;
        first = end;
    }
    return placed;
}

int CButtonRowLayout::Gap() const {
    return std::max(0, spacing());
}

void CButtonRowLayout::addItem(QLayoutItem* item) {
    m_items.push_back(item);
}

QLayoutItem* CButtonRowLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_items[size_t(index)] : nullptr;
}

QLayoutItem* CButtonRowLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    // The caller now owns the item; the destructor no longer deletes it.
    QLayoutItem* item = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    return item;
}

std::vector<QSize> CButtonRowLayout::ItemSizes() const {
    std::vector<QSize> sizes;
    for (QLayoutItem* item : m_items)
        sizes.push_back(item->sizeHint());
    return sizes;
}

QSize CButtonRowLayout::sizeHint() const {
    // Everything on one row.
    int width = 0;
    int height = 0;
    for (const QSize& size : ItemSizes()) {
        width += size.width() + (width > 0 ? Gap() : 0);
        height = std::max(height, size.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize CButtonRowLayout::minimumSize() const {
    // One item to a row: as narrow as the widest item.
    int width = 0;
    // Narrow items may still share a row at this width, so the height comes from a real placement.
    for (const QSize& size : ItemSizes())
        width = std::max(width, size.width());
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), heightForWidth(width + m.left() + m.right()));
}

int CButtonRowLayout::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    // Place never reads the area's height, so 0 will do.
    const QRect area(0, 0, std::max(0, width - m.left() - m.right()), 0);
    int bottom = 0;
    for (const QRect& rect : Place(ItemSizes(), area, Gap()))
        bottom = std::max(bottom, rect.bottom() + 1);
    return bottom + m.top() + m.bottom();
}

void CButtonRowLayout::setGeometry(const QRect& rect) {
    // Stores the rectangle first, because contentsRect derives from it.
    QLayout::setGeometry(rect);
    const std::vector<QRect> placed = Place(ItemSizes(), contentsRect(), Gap());
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry(placed[i]);
}
