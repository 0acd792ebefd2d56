#pragma once
// The pictures on the Text and Bevel panels' buttons, drawn here: a tick and a cross for
// Accept and Cancel, ruled lines for the three justifications, a heavy and a slanted letter
// for Bold and Italic, and the cross-section of each bevel type.

#include <QPixmap>
#include <QSize>

namespace TextPanelPictures {

// The picture of a Text panel control (19, 93, 133, 101, 99, 82, 138); empty for other ids.
QPixmap Picture(int controlId, const QSize& size);

// The side view of a bevel type's profile (0..7): the letter's body with the bevel on its
// front and back edges, as the type's points give it.
QPixmap ProfilePicture(int bevelType, const QSize& size);

}  // namespace TextPanelPictures
