#include "toolkit/ToolkitAccessibility.h"

#include <QAccessibleWidget>

#include "toolkit/CTPColourBar.h"
#include "toolkit/CTPColourGrid.h"
#include "toolkit/CTPPartAccessible.h"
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
class CColourCellAccessible : public CTPPartAccessible {
public:
    using CTPPartAccessible::CTPPartAccessible;

    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Grid()->CellName(Index()) : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = Grid()->GetChosen() == Index();
        return s;
    }

protected:
    int PartCount() const override { return Grid()->GetCellCount(); }
    QRect PartRect() const override { return Grid()->CellRect(Index()); }

private:
    CTPColourGrid* Grid() const { return static_cast<CTPColourGrid*>(Control()); }
};

class CColourGridAccessible : public QAccessibleWidget {
public:
    explicit CColourGridAccessible(CTPColourGrid* grid)
        : QAccessibleWidget(grid, QAccessible::List),
          m_cells([grid](int index) { return new CColourCellAccessible(grid, index); }) {}

    int childCount() const override { return Grid()->GetCellCount(); }
    QAccessibleInterface* child(int index) const override {
        return index < Grid()->GetCellCount() ? m_cells.Get(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return m_cells.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(Grid()->CellAt(Grid()->mapFromGlobal(QPoint(x, y))));
    }

private:
    CTPColourGrid* Grid() const { return static_cast<CTPColourGrid*>(widget()); }

    mutable CTPPartCache m_cells;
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
