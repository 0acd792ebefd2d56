/*
 * Holds the one current colour and a list of the living bars that show it. A user's choice reaches
 * OnChosen, which replaces this bar's byte of the colour; SetCurrentColour then refreshes every
 * bar, and only the bar that was used emits ComponentChanged. The refresh cannot loop back,
 * because SetValue emits no ValueChosen.
 */
#include "toolkit/CTPComponentBar.h"

#include <QMouseEvent>
#include <algorithm>
#include <vector>

namespace {

uint32_t g_current = 0;

std::vector<CTPComponentBar*>& Bars() {
    static std::vector<CTPComponentBar*> bars;
    return bars;
}

int Shift(CTPColourBar::EComponent component) {
    switch (component) {
    case CTPColourBar::EComponent::kRed:
        return 0;
    case CTPColourBar::EComponent::kGreen:
        return 8;
    case CTPColourBar::EComponent::kBlue:
        return 16;
    }
    return 0;
}

}  // namespace

CTPComponentBar::CTPComponentBar(int controlId, EComponent component, const QString& name, QWidget* parent)
    : CTPColourBar(controlId, component, name, parent) {
    Bars().push_back(this);
    ShowCurrent();
    connect(this, &CTPColourBar::ValueChosen, this, &CTPComponentBar::OnChosen);
}

CTPComponentBar::~CTPComponentBar() {
    // A destroyed bar must leave the list, or the next SetCurrentColour would call through a
    // dangling pointer.
    auto& bars = Bars();
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
}

uint32_t CTPComponentBar::GetCurrentColour() {
    return g_current;
}

void CTPComponentBar::SetCurrentColour(uint32_t colour) {
    g_current = colour & 0xFFFFFF;
    for (CTPComponentBar* bar : Bars())
        bar->ShowCurrent();
}

void CTPComponentBar::ShowCurrent() {
    SetBaseColour(QColor(int(g_current & 0xFF), int(g_current >> 8 & 0xFF), int(g_current >> 16 & 0xFF)));
    SetValue(int(g_current >> Shift(GetComponent()) & 0xFF));
}

void CTPComponentBar::OnChosen(int value) {
    const int shift = Shift(GetComponent());
    // Clears this component's byte, then puts the new one in: green 0xFF in 0x00102030 gives
    // 0x00100030, then 0x0010FF30.
    SetCurrentColour((g_current & ~(0xFFu << shift)) | uint32_t(value & 0xFF) << shift);
    emit ComponentChanged(g_current);
}

void CTPComponentBar::mouseMoveEvent(QMouseEvent* event) {
    const int before = GetValue();
    CTPColourBar::mouseMoveEvent(event);
    // The base class only moves the marker while dragging; the current colour follows.
    if ((event->buttons() & Qt::LeftButton) && GetValue() != before)
        OnChosen(GetValue());
}
