#pragma once
// One component (red, green or blue) of the program's one current colour, as a colour bar.
// All component bars show the same current colour: setting it redraws every bar. Dragging
// a bar changes its component and reports it on every movement and once more on the
// release; the arrow keys step it. The current colour starts as black (0x00BBGGRR values).

#include <cstdint>

#include "toolkit/CTPColourBar.h"

class CTPComponentBar : public CTPColourBar {
    Q_OBJECT

public:
    CTPComponentBar(int controlId, EComponent component, const QString& name, QWidget* parent = nullptr);
    ~CTPComponentBar() override;

    static uint32_t GetCurrentColour();
    static void SetCurrentColour(uint32_t colour);

signals:
    // The current colour changed through this bar.
    void ComponentChanged(uint32_t colour);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowCurrent();
    void OnChosen(int value);
};
