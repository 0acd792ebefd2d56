#pragma once
// The Color panel: the palette grid over the program's colour table (9 rows of 8 cells), the
// spotlight strength slider with its label, and the Edit Colors button. A click on a cell
// runs the palette command (104), which the Color panel's command target applies. The
// panel shows the document's current colour (ShowColour) and follows the tool for the
// strength slider (EnableIntensity).

#include <cstdint>

#include "panels/CCommandPanel.h"

class CAppColourTable;
class CColourPaletteWnd;
class CTPSlider;
class QLabel;
class QPushButton;

class CColourTabWindow : public CCommandPanel {
    Q_OBJECT

public:
    // `table` defaults to the program's table (made and loaded on first use).
    explicit CColourTabWindow(CAppColourTable* table = nullptr, QWidget* parent = nullptr);

    CColourPaletteWnd* GetGrid() const { return m_grid; }
    CTPSlider* GetIntensitySlider() const { return m_slider; }
    QLabel* GetIntensityLabel() const { return m_intensityLabel; }
    QPushButton* GetEditButton() const { return m_edit; }

    void ShowColour(uint32_t colour);
    void EnableIntensity(bool on, bool force);

private:
    void OnHint(const QString& hint);

    CColourPaletteWnd* m_grid;
    QLabel* m_colourLabel;
    QLabel* m_intensityLabel;
    CTPSlider* m_slider;
    QPushButton* m_edit;
    bool m_intensityOn = false;
};
