#pragma once
// The seven tab windows of the program, made in the order the frame lists them: Library,
// Text, Bevel, Material, Color, Tools, Studio. The Tools, Color, Material and Studio
// panels have their controls; the others are the empty tab windows their panels are built
// into.

#include <vector>

class CTabWindow;

namespace PanelTabs {

// New tab windows without a parent; whoever takes them (the palette manager) owns them.
std::vector<CTabWindow*> CreateTabWindows();

}  // namespace PanelTabs
