#pragma once
// The seven tab windows of the program, made in the order the frame lists them: Library,
// Text, Bevel, Material, Color, Tools, Studio, each with its controls.

#include <vector>

class CTabWindow;

namespace PanelTabs {

// New tab windows without a parent; whoever takes them (the palette manager) owns them.
std::vector<CTabWindow*> CreateTabWindows();

}  // namespace PanelTabs
