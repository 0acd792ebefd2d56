#pragma once
// A panel as the palettes hold it: a child window with a name (the text on its tab and in
// the Tabs menu) and a fixed identifier (131 Text, 132 Color, ...). It moves between tab
// strips during the run but is never recreated. It remembers what it needs to find its way
// back after it was hidden: the other tabs of the palette it left (its siblings) and where
// that palette stood.
//
// A tab window is a plain widget: a panel can be made and tested without any palette.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

class CTabStrip;

class CTabWindow : public QWidget {
    Q_OBJECT

public:
    CTabWindow(int id, const QString& name, QWidget* parent = nullptr);

    int GetId() const { return m_id; }
    const QString& GetName() const { return m_name; }

    // The size the panel needs; a palette whose current tab this is takes it.
    QSize GetNeededSize() const { return m_neededSize; }
    void SetNeededSize(const QSize& size) { m_neededSize = size; }

    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }
    const std::vector<int>& GetSiblings() const { return m_siblings; }
    void SetSiblings(std::vector<int> siblings) { m_siblings = std::move(siblings); }
    bool HasSibling(int id) const;
    QPoint GetPalettePosition() const { return m_palettePosition; }
    void SetPalettePosition(const QPoint& position) { m_palettePosition = position; }
    bool GetRestoreAllSiblings() const { return m_restoreAllSiblings; }
    void SetRestoreAllSiblings(bool on) { m_restoreAllSiblings = on; }
    // Its place in its strip when the layout was saved or it was hidden; -1 for none.
    int GetStripPosition() const { return m_stripPosition; }
    void SetStripPosition(int position) { m_stripPosition = position; }

    // The strip that holds it; null while it is in none.
    CTabStrip* GetStrip() const;

private:
    int m_id;
    QString m_name;
    QSize m_neededSize{100, 100};
    bool m_hidden = false;
    std::vector<int> m_siblings;
    QPoint m_palettePosition;
    bool m_restoreAllSiblings = false;
    int m_stripPosition = -1;
};
