#pragma once
// The tab strip as assistive technology sees it: a page tab list whose first children are
// its tabs (page tabs named by their tab window's name, selected when current, with a
// "press" action that makes them current), followed by the tab windows themselves.

#include <QAccessibleWidget>

#include "toolkit/CTPPartAccessible.h"

class CTabStrip;

class CTabStripAccessible : public QAccessibleWidget {
public:
    explicit CTabStripAccessible(CTabStrip* strip);

    // The factory Qt asks for every widget; answers for tab strips only.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    CTabStrip* Strip() const;

    mutable CTPPartCache m_tabs;
};
