#pragma once
// The pictures on the Tools panel's buttons, one per tool command, drawn here.

#include <QPixmap>

namespace ToolPictures {

inline constexpr int kSize = 32;

// The picture of a tool command (116 Move, ...); an empty picture for other ids.
QPixmap Picture(int commandId);

}  // namespace ToolPictures
