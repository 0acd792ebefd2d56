#pragma once
// One part of a control the toolkit draws itself (a tab of a strip, a cell of a colour
// grid), as assistive technology sees it: a child without a widget of its own, known by its
// index in the control, with its place on the screen. The control's own interface keeps its
// parts in a CTPPartCache.

#include <QAccessibleInterface>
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
