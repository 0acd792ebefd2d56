#include "toolkit/ToolkitAccessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "toolkit/CTPColourBar.h"
#include "toolkit/CTPColourGrid.h"
#include "toolkit/CTabStripAccessible.h"

namespace {

// A colour bar: a slider from 0 to 255 that assistive technology can read and set.
class CColourBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CColourBarAccessible(CTPColourBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(Bar()->GetValue());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Bar()->GetValue(); }
    void setCurrentValue(const QVariant& value) override {
        Bar()->SetValue(value.toInt());
        emit Bar()->ValueChosen(Bar()->GetValue());
    }
    QVariant maximumValue() const override { return CTPColourBar::kMaximum; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    CTPColourBar* Bar() const { return static_cast<CTPColourBar*>(widget()); }
};

// One cell of a colour grid.
class CColourCellAccessible : public QAccessibleInterface {
public:
    CColourCellAccessible(CTPColourGrid* grid, int cell) : m_grid(grid), m_cell(cell) {}

    bool isValid() const override { return m_grid && m_cell < m_grid->GetCellCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_grid->CellName(m_cell) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect local = m_grid->CellRect(m_cell);
        return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = m_grid->GetChosen() == m_cell;
        return s;
    }

private:
    QPointer<CTPColourGrid> m_grid;
    int m_cell;
};

class CColourGridAccessible : public QAccessibleWidget {
public:
    explicit CColourGridAccessible(CTPColourGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~CColourGridAccessible() override {
        for (QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Grid()->GetCellCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Grid()->GetCellCount())
            return nullptr;
        while (int(m_cells.size()) <= index)
            m_cells.push_back(QAccessible::registerAccessibleInterface(
                new CColourCellAccessible(Grid(), int(m_cells.size()))));
        return QAccessible::accessibleInterface(m_cells[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < m_cells.size(); ++i)
            if (QAccessible::accessibleInterface(m_cells[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y))));
    }

private:
    CTPColourGrid* Grid() const { return static_cast<CTPColourGrid*>(widget()); }

    mutable std::vector<QAccessible::Id> m_cells;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (QAccessibleInterface* strip = CTabStripAccessible::Factory(className, object))
        return strip;
    if (auto* bar = qobject_cast<CTPColourBar*>(object))
        return new CColourBarAccessible(bar);
    if (auto* grid = qobject_cast<CTPColourGrid*>(object))
        return new CColourGridAccessible(grid);
    return nullptr;
}

}  // namespace

namespace ToolkitAccessibility {

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace ToolkitAccessibility
