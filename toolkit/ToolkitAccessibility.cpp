#include "toolkit/ToolkitAccessibility.h"

#include <QAccessibleWidget>

#include "toolkit/CTPColourBar.h"
#include "toolkit/CColourPaletteWnd.h"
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

// One cell of a colour palette grid: named by its hint, pressed as a click on it.
class CPaletteCellAccessible : public CTPPartAccessible, public QAccessibleActionInterface {
public:
    using CTPPartAccessible::CTPPartAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Grid()->CellHint(Index()) : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = Grid()->GetSelected() == Index();
        s.invisible = Grid()->CellRect(Index()).isEmpty();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            Grid()->ClickCell(Index());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    int PartCount() const override { return Grid()->GetCount(); }
    QRect PartRect() const override { return Grid()->CellRect(Index()); }

private:
    CColourPaletteWnd* Grid() const { return static_cast<CColourPaletteWnd*>(Control()); }
};

// The palette grid: a list of the table's colours.
class CPaletteAccessible : public QAccessibleWidget {
public:
    explicit CPaletteAccessible(CColourPaletteWnd* grid)
        : QAccessibleWidget(grid, QAccessible::List),
          m_cells([grid](int index) { return new CPaletteCellAccessible(grid, index); }) {}

    int childCount() const override { return Grid()->GetCount(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < Grid()->GetCount() ? m_cells.Get(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_cells.IndexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = Grid()->mapFromGlobal(QPoint(x, y));
        return child(Grid()->CellAt(p.x(), p.y()));
    }

private:
    CColourPaletteWnd* Grid() const { return static_cast<CColourPaletteWnd*>(widget()); }
    mutable CTPPartCache m_cells;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (QAccessibleInterface* strip = CTabStripAccessible::Factory(className, object))
        return strip;
    if (auto* bar = qobject_cast<CTPColourBar*>(object))
        return new CColourBarAccessible(bar);
    if (auto* grid = qobject_cast<CColourPaletteWnd*>(object))
        return new CPaletteAccessible(grid);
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
