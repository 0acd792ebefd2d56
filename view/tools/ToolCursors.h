#pragma once
// The mouse tools' cursors, by the cursor resource ids the tools name (ToolIds.h). The
// artwork is drawn here: white shapes with a black outline on a 32 x 32 picture, which
// reads on dark and light scenes alike. Needs the GUI application to exist.

#include <QCursor>
#include <QPixmap>

namespace ToolCursors {

// The cursor for a resource id; the arrow cursor for an id without artwork.
QCursor Cursor(int cursorId);
// The artwork alone (a null picture for an id without one), for the Tools panel's buttons.
QPixmap Picture(int cursorId);

}  // namespace ToolCursors
