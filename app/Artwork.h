#pragma once
// The program's pictures, kept as SVG in the Qt resources (resources/orvia.qrc) and drawn
// at the sizes the interface asks for: toolbar buttons are 16 x 15 pixels.

#include <QIcon>
#include <QSize>

namespace Artwork {

inline constexpr QSize kToolbarButtonSize{16, 15};

// The toolbar picture of a command; a null icon for commands without one.
QIcon ToolbarIcon(int commandId);
QIcon ApplicationIcon();

}  // namespace Artwork
