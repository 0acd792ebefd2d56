#pragma once
// The accessible interfaces of the controls the toolkit draws itself (tab strips with their
// tabs, colour bars, colour palette grids with their cells), installed once as a factory Qt asks
// for every widget. Every drawn control installs it when it is made.

namespace ToolkitAccessibility {

void Install();

}  // namespace ToolkitAccessibility
