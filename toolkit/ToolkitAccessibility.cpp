/*
 * Gives assistive technology an interface for the controls that paint themselves. Install
 * registers Factory with Qt, which then calls it for an object that needs an interface; Factory
 * picks the class by the object's type. The interfaces keep no state of their own but read and
 * drive the control, so what they report matches what is on the screen.
 */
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
        // The cast matters: the value interface is a second base class at another address, and the
        // caller takes the untyped pointer as exactly that type.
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
        // Reads the value back after setting it, so listeners receive what the bar now holds, not
        // the number asked for. The signal makes the change count as a choice by the user.
        Bar()->SetValue(value.toInt());
        emit Bar()->ValueChosen(Bar()->GetValue());
    }
    QVariant maximumValue() const override { return CTPColourBar::kMaximum; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The cast holds because Factory makes this interface only for a CTPColourBar.
    CTPColourBar* Bar() const { return static_cast<CTPColourBar*>(widget()); }
};

// One cell of a colour palette grid: named by its hint, pressed as a click on it.
class CPaletteCellAccessible : public CTPSelectablePart {
public:
    CPaletteCellAccessible(CColourPaletteWnd* grid, int index)
        : CTPSelectablePart(grid, index, QAccessible::ListItem) {}

protected:
    QString PartName() const override { return Grid()->CellHint(Index()); }
    bool IsPartSelected() const override { return Grid()->GetSelected() == Index(); }
    // A cell without a rectangle is not on show, so it is reported as hidden.
    bool IsPartHidden() const override { return Grid()->CellRect(Index()).isEmpty(); }
    void PressPart() override { Grid()->ClickCell(Index()); }
    int PartCount() const override { return Grid()->GetCount(); }
    QRect PartRect() const override { return Grid()->CellRect(Index()); }

private:
    CColourPaletteWnd* Grid() const { return static_cast<CColourPaletteWnd*>(Control()); }
};

// The palette grid: a list of the table's colours.
class CPaletteAccessible : public CTPPartListAccessible {
public:
    explicit CPaletteAccessible(CColourPaletteWnd* grid)
        : CTPPartListAccessible(grid, QAccessible::List,
                                [grid](int index) { return new CPaletteCellAccessible(grid, index); }) {}

protected:
    int PartCount() const override { return Grid()->GetCount(); }
    int PartAt(const QPoint& p) const override { return Grid()->CellAt(p.x(), p.y()); }

private:
    CColourPaletteWnd* Grid() const { return static_cast<CColourPaletteWnd*>(widget()); }
};

// Matches by type, so classes derived from these controls are covered too. Null means the object
// is none of them and leaves Qt to look elsewhere.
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
    // A static local is initialised once, so the first control made installs the factory and later
    // calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace ToolkitAccessibility
