/*
 * Turns a shape into slider positions, a ratio text, a percentage and a result. The dialog's
 * changes of shape go through SetProportions, which picks the free or the whole-number way by the
 * current mode and then clamps the sliders. Accept builds the final extent from the stored result
 * and percentage.
 */
#include "viewlogic/CSceneSetupLogic.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

void CSceneSetupLogic::SetProportions(int width, int height) {
    if (m_wholeNumbers)
        SetWholeProportions(width, height);
    else
        SetFreeProportions(width, height);
    // Only the slider values are clamped; m_result keeps the shape taken in, so a free 1600 x 900
    // stays the result while the sliders stop at 1000.
    ClampValues();
}

void CSceneSetupLogic::MoveSliders(int width, int height) {
    m_widthValue = width;
    m_heightValue = height;
    SetProportions(width, height);
}

void CSceneSetupLogic::SetFreeProportions(int width, int height) {
    // A shape without a side has no ratio; it counts as square rather than dividing by 0.
    if (width <= 0 || height <= 0)
        width = height = 1;
    m_result = {width, height};
    const float ratio = float(width) / float(height);
    m_percent = int(ratio * 100.0f);
    // The slider of the longer side stays and the other follows: 800 x 400 is 200 %, so a width
    // slider at 500 puts the height at 250.
    if (m_percent < 100)
        m_widthValue = int(ratio * float(m_heightValue));
    else if (m_percent > 100)
        m_heightValue = int(float(m_widthValue) / ratio);
    m_ratioText = FreeRatioText(ratio);
}

void CSceneSetupLogic::SetWholeProportions(int width, int height) {
    // Below 50 would round to no size at all; the smallest whole step stands in for it.
    m_widthValue = std::max(kWholeStep, RoundToHundred(width));
    // Both sides end at 100 or more, which also keeps the division for the percentage off zero.
    // For example, 250 x 130 becomes 200 x 100, shown as "2 : 1".
    m_heightValue = std::max(kWholeStep, RoundToHundred(height));
    m_ratioText = WholeRatioText(m_widthValue / kWholeStep, m_heightValue / kWholeStep);
    m_percent = int(float(m_widthValue) / float(m_heightValue) * 100.0f);
    m_result = {m_widthValue, m_heightValue};
}

void CSceneSetupLogic::ClampValues() {
    m_widthValue = std::clamp(m_widthValue, kMinValue, kMaxValue);
    m_heightValue = std::clamp(m_heightValue, kMinValue, kMaxValue);
}

void CSceneSetupLogic::SetUseWholeNumbers(bool on) {
    m_wholeNumbers = on;
    if (on) {
        m_widthValue = RoundToHundred(m_widthValue);
        m_heightValue = RoundToHundred(m_heightValue);
    }
    SetProportions(m_widthValue, m_heightValue);
}

void CSceneSetupLogic::SetScaleToFrame(bool on, int frameWidth, int frameHeight) {
    m_scaleToFrame = on;
    if (!on)
        return;
    // This must come before SetProportions, which would otherwise round the frame: 1024 x 768
    // would turn into 1000 x 800.
    m_wholeNumbers = false;
    SetProportions(frameWidth, frameHeight);
}

CSceneSetupResult CSceneSetupLogic::Accept() const {
    // A ratio under 1 % still has a height; the percent is at least 1 for the division.
    const float percent = float(std::max(1, m_percent));
    // The height comes from the truncated percentage, not from m_result.height: 1024 x 768 is 133
    // %, which gives 1024 / 1.33, or 769.
    return {m_result.width, int(float(m_result.width) / (percent * 0.01f))};
}

int CSceneSetupLogic::RoundToHundred(int value) {
    const int below = value - value % kWholeStep;
    return value % kWholeStep > kWholeStep / 2 ? below + kWholeStep : below;
}

std::string CSceneSetupLogic::WholeRatioText(int a, int b) {
    // The divisor is 0 only when both numbers are 0; the pair is then printed as it is.
    const int divisor = std::gcd(a, b);
    if (divisor > 0) {
        a /= divisor;
        b /= divisor;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d : %d", a, b);
    return text;
}

std::string CSceneSetupLogic::FreeRatioText(float ratio) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f : 1.00", double(ratio));
    return text;
}
