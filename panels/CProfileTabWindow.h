#pragma once
// The Bevel panel: the bevel depth slider (0..100) and eight buttons, one per bevel type,
// each showing the type's cross-section; exactly one is down, the panel's current type.
// The slider sends its command only for a page step or the release of its dragged thumb;
// the buttons send theirs. Enabled states come from the commands' enabling queries
// (CCommandTabWindow).

#include "panels/CCommandTabWindow.h"
#include "toolkit/CTPRadioGroup.h"

class CTPSlider;

class CProfileTabWindow : public CCommandTabWindow {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 33;
    static constexpr int kButtonHeight = 32;
    static constexpr int kInitialDepth = 50;

    explicit CProfileTabWindow(QWidget* parent = nullptr);

    // The bevel type of a button (3026 -> 0, 3027 -> 2, ...), and the button of a type.
    static int TypeOfButton(int buttonId);
    static int ButtonOfType(int bevelType);

    int GetCurrentType() const { return m_currentType; }
    // Puts the type's button down.
    void SetCurrentType(int bevelType);
    CTPSlider& GetSlider() const { return *m_slider; }
    int GetDepth() const;
    void SetDepth(int depth);

    void RefreshControls() override;

private:
    CTPSlider* m_slider = nullptr;
    CTPRadioGroup m_types;
    int m_currentType = 0;
};
