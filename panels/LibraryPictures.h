#pragma once
// The pictures on the Library panel's category buttons, drawn here: a cube for Objects, a
// shaded ball for Materials, a framed landscape for Backgrounds, a spotlight and its beam
// for Lights and a wire model for 3D Models.

#include <QPixmap>
#include <QSize>

namespace LibraryPictures {

// The picture of a category button (CLibraryTabWindow's 111 to 115); empty for other ids.
QPixmap CategoryPicture(int buttonId, const QSize& size);

}  // namespace LibraryPictures
