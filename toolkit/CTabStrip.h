#pragma once
// The client of a palette: a row of tabs, one per tab window it holds (in order), with the
// current tab window shown below the row and every other one hidden.
//
// A left press on a tab is a click or the start of a drag (CClickOrDrag): a click switches
// tabs, a drag shows the tab with the palette's body as an outline that follows the pointer
// and drops the tab where the button is released (the manager decides what that means). A
// right press shows the strip's menu of its tabs.

#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "toolkit/CClickOrDrag.h"

class CDragOutline;
class CPalette;
class CTabWindow;
class QMenu;

class CTabStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTabRowHeight = 20;
    static constexpr int kTabPadding = 5;  // pixels on each side of a tab's name
    static constexpr double kTabFontScale = 0.8;

    explicit CTabStrip(CPalette& palette);
    ~CTabStrip() override;

    CPalette& GetPalette() const { return m_palette; }

    int GetTabCount() const { return int(m_tabs.size()); }
    CTabWindow* GetTab(int index) const;
    int IndexOf(const CTabWindow* tab) const;
    bool Contains(int tabId) const;
    CTabWindow* GetCurrent() const { return GetTab(m_current); }
    int GetCurrentIndex() const { return m_current; }

    // Takes the tab window at `position` (the end for -1 or beyond); the first tab of an
    // empty strip becomes current.
    void AddTab(CTabWindow* tab, int position = -1);
    // Lets the tab window go (it keeps no parent); a neighbour becomes current.
    void RemoveTab(CTabWindow* tab);
    // Shows the tab window at `index` in place of the current one.
    void SetCurrent(int index);

    // Rolled up, only the row of tabs is shown.
    void SetRolledUp(bool rolledUp);
    bool IsRolledUp() const { return m_rolledUp; }

    // The tab row's rectangles, in strip coordinates.
    QRect TabRect(int index) const;
    int TabAt(const QPoint& position) const;
    int TabRowWidth() const;
    // What the strip needs: the row of tabs, and below it the current tab's size unless
    // rolled up.
    QSize NeededSize() const;

    // The right-button menu: one entry per tab, its text the tab's name and its data the
    // tab's identifier; choosing one makes that tab current.
    QMenu* BuildPopupMenu(QWidget* parent);

    // Puts the tab windows where the current one shows and hides the others.
    void Relayout();

signals:
    void CurrentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnDragTimer();
    void StartDrag();
    void FollowPointer(const QPoint& global);
    void EndDrag();

    CPalette& m_palette;
    std::vector<QPointer<CTabWindow>> m_tabs;
    int m_current = -1;
    bool m_rolledUp = false;
    QFont m_tabFont;

    CClickOrDrag m_press;
    QTimer m_dragTimer;
    QPoint m_pressOffset;  // where in the pressed tab the pointer went down
    std::unique_ptr<CDragOutline> m_outline;
    QPointer<CPalette> m_highlighted;
};
