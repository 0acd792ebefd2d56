#pragma once
// The palettes' own small pictures, drawn here rather than loaded: the caption buttons.

#include <QIcon>

namespace ToolkitPictures {

QIcon RollUpIcon();
QIcon CloseIcon();

}  // namespace ToolkitPictures
