#pragma once
// A floating palette: a frameless tool window owned by the main window (so it stays above
// it and hides with it) that draws its own small caption, with a roll-up and a close
// button at its right end, above its tab strip. Dragging the caption moves the palette; a
// double click on it rolls the palette up or unrolls it.
//
// Rolled up, the palette shows only its caption and the row of tabs; unrolled it takes the
// size its current tab needs again. The hidden palette, which holds every hidden tab, is a
// palette that is never shown.

#include <QSize>
#include <QWidget>

class CPaletteManager;
class CTabStrip;
class QToolButton;

class CPalette : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCaptionHeight = 14;
    static constexpr int kBorder = 1;

    CPalette(CPaletteManager& manager, bool hidden, QWidget* owner);
    ~CPalette() override;

    CPaletteManager& GetManager() const { return m_manager; }
    CTabStrip& GetStrip() const { return *m_strip; }
    bool IsHiddenPalette() const { return m_hidden; }
    // Its index among the manager's floating palettes, -10 for the hidden palette.
    int GetIndex() const;

    void RollUp();
    void Unroll();
    void ToggleRollUp();
    bool IsRolledUp() const { return m_rolledUp; }
    // The palette's size when it was last rolled up.
    QSize GetRolledUpSize() const { return m_rolledUpSize; }
    // The close button: every tab goes to the hidden palette, remembering this palette.
    void Close();

    // Takes the size the strip needs (its current tab's, or the tab row when rolled up).
    void FitToStrip();
    // Shown while a dragged tab's outline is over the palette.
    void SetHighlighted(bool on);
    bool IsHighlighted() const { return m_highlighted; }

    QRect CaptionRect() const;
    QToolButton* GetRollUpButton() const { return m_rollUpButton; }
    QToolButton* GetCloseButton() const { return m_closeButton; }
    // The names of its tabs, which is also its accessible name.
    QString DescribeTabs() const;

protected:
    // Hints of the controls inside go to the main window's hint line.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void LayoutChildren();
    void UpdateAccessibleName();

    CPaletteManager& m_manager;
    bool m_hidden;
    CTabStrip* m_strip;
    QToolButton* m_rollUpButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    bool m_rolledUp = false;
    QSize m_rolledUpSize;
    bool m_highlighted = false;
    bool m_moving = false;
    QPoint m_moveOffset;
};
