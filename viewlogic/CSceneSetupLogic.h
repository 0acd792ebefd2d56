#pragma once
// What the Scene Setup dialog decides, without the dialog: the two slider values (the
// scene's width and height on a 100..1000 scale), the ratio they make, its text, the
// result the command takes as the new extent, and which controls are enabled. The dialog
// only shows this state and passes the user's moves in.
//
// The two modes differ in how a shape is taken in. Free proportions keep one slider where
// it is and move the other to the new ratio. "Use whole numbers" puts both sliders on
// multiples of 100 and names the ratio as a reduced pair of whole numbers.

#include <string>

struct CSceneSetupResult {
    int width = 0;
    int height = 0;
};

class CSceneSetupLogic {
public:
    static constexpr int kMinValue = 100;
    static constexpr int kMaxValue = 1000;
    static constexpr int kInitialValue = 500;
    static constexpr int kWholeStep = 100;
    static constexpr int kFreeLineStep = 10;
    static constexpr int kPageStep = 100;

    // Takes a shape (the document's extent, the frame's size or the sliders' positions).
    void SetProportions(int width, int height);

    // The user moved a slider: the positions of both (the vertical one already turned so
    // that larger is up). The values are where the sliders stand, then the ratio follows.
    void MoveSliders(int width, int height);
    void SetUseWholeNumbers(bool on);
    // `frameWidth` x `frameHeight` is the view's client size, taken while the box is checked.
    void SetScaleToFrame(bool on, int frameWidth, int frameHeight);
    void SetSetAsDefault(bool on) { m_setAsDefault = on; }
    // Whether a view was given (without one "Scale to frame" is disabled).
    void SetHasView(bool hasView) { m_hasView = hasView; }

    // OK: the extent the command takes (its height follows the ratio).
    CSceneSetupResult Accept() const;

    int GetWidthValue() const { return m_widthValue; }
    int GetHeightValue() const { return m_heightValue; }
    int GetRatioPercent() const { return m_percent; }
    const std::string& GetRatioText() const { return m_ratioText; }
    CSceneSetupResult GetResult() const { return m_result; }
    bool GetUseWholeNumbers() const { return m_wholeNumbers; }
    bool GetScaleToFrame() const { return m_scaleToFrame; }
    bool GetSetAsDefault() const { return m_setAsDefault; }
    int GetLineStep() const { return m_wholeNumbers ? kWholeStep : kFreeLineStep; }
    int GetPageStep() const { return kPageStep; }
    bool AreSlidersEnabled() const { return !m_scaleToFrame; }
    bool IsWholeNumbersEnabled() const { return !m_scaleToFrame; }
    bool IsScaleToFrameEnabled() const { return m_hasView; }

    // Pure helpers of the whole-numbers mode.
    // To the nearest multiple of 100; exactly 50 over rounds down.
    static int RoundToHundred(int value);
    // a : b in lowest terms, as "%d : %d".
    static std::string WholeRatioText(int a, int b);
    // "%.2f : 1.00".
    static std::string FreeRatioText(float ratio);

private:
    void SetFreeProportions(int width, int height);
    void SetWholeProportions(int width, int height);
    void ClampValues();

    int m_widthValue = kInitialValue;
    int m_heightValue = kInitialValue;
    int m_percent = 100;
    CSceneSetupResult m_result{kInitialValue, kInitialValue};
    std::string m_ratioText = "1.00 : 1.00";
    bool m_wholeNumbers = false;
    bool m_scaleToFrame = false;
    bool m_setAsDefault = false;
    bool m_hasView = false;
};
