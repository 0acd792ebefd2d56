#pragma once
// One part of a control the toolkit draws itself (a tab of a strip, a cell of a colour
// grid), as assistive technology sees it: a child without a widget of its own, known by its
// index in the control, with its place on the screen. The control's own interface keeps its
// parts in a CTPPartCache.

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class CTPPartAccessible : public QAccessibleInterface {
public:
    CTPPartAccessible(QWidget* control, int index) : m_control(control), m_index(index) {}

    bool isValid() const override { return m_control && m_index < PartCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;

protected:
    QWidget* Control() const { return m_control; }
    int Index() const { return m_index; }
    // How many parts the control has now, and where this one is in the control.
    virtual int PartCount() const = 0;
    virtual QRect PartRect() const = 0;

private:
    QPointer<QWidget> m_control;
    int m_index;
};

// A part that can be selected and is pressed to select it (a tab, a cell, a row): named by
// PartName, selected and hidden as the control says.
class CTPSelectablePart : public CTPPartAccessible, public QAccessibleActionInterface {
public:
    CTPSelectablePart(QWidget* control, int index, QAccessible::Role role)
        : CTPPartAccessible(control, index), m_role(role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessible::Role role() const override { return m_role; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? PartName() : QString();
    }
    QAccessible::State state() const override;
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            PressPart();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual QString PartName() const = 0;
    virtual bool IsPartSelected() const = 0;
    virtual bool IsPartHidden() const = 0;
    virtual void PressPart() = 0;

private:
    QAccessible::Role m_role;
};

// The parts of one control, made when first asked for and registered with Qt's cache;
// they go with the cache (the control's own interface).
class CTPPartCache {
public:
    using Maker = std::function<QAccessibleInterface*(int index)>;

    explicit CTPPartCache(Maker maker) : m_maker(std::move(maker)) {}
    ~CTPPartCache();
    CTPPartCache(const CTPPartCache&) = delete;
    CTPPartCache& operator=(const CTPPartCache&) = delete;

    QAccessibleInterface* Get(int index);
    // The index of a part made here, -1 for another interface.
    int IndexOf(const QAccessibleInterface* part) const;

private:
    Maker m_maker;
    std::vector<QAccessible::Id> m_ids;
};

// A control whose children are exactly its parts, found at a point of the control.
class CTPPartListAccessible : public QAccessibleWidget {
public:
    CTPPartListAccessible(QWidget* control, QAccessible::Role role, CTPPartCache::Maker maker)
        : QAccessibleWidget(control, role), m_parts(std::move(maker)) {}

    int childCount() const override { return PartCount(); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < PartCount() ? m_parts.Get(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_parts.IndexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(PartAt(widget()->mapFromGlobal(QPoint(x, y))));
    }

protected:
    virtual int PartCount() const = 0;
    // The part at a point of the control; -1 for none.
    virtual int PartAt(const QPoint& point) const = 0;

private:
    mutable CTPPartCache m_parts;
};
