// Texts of the Text and Bevel panels: labels, the controls' prompts (hint-line text, line
// break, tooltip) and the hint-line reports about faces.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Pairs ids with UTF-8 text for labels, control prompts and face reports. A prompt ending in \n
// has an empty tooltip part, and a bare "\n" leaves both parts empty while keeping the two-part
// shape. The ids repeat the numbers in TextPanelStringIds.h, which the compiler does not compare,
// so change both together. In the bevel prompts \xC2\xB0 is the degree sign in UTF-8; the space
// after it matters, because a hex escape would swallow a following B as another digit. Row 62303
// leaves %3 unquoted because its argument arrives with quotes.
extern const CStringEntry kStringsTextPanels[] = {
    {4000, "Times New Roman"},
    {205, "Text"},
    {206, "Font"},
    {195, "Bevel Depth"},
    {196, "Bevel Type"},

    {19, "Click to accept text box changes\nAccept"},
    {93, "Click to cancel text box changes\nCancel"},
    {94, "Enter text, click Accept to create new text object or update selected object\n"},
    {97, "Select a new font for text object\n"},
    {133, "Click to left-align multiple lines of text\nLeft justify"},
    {101, "Click to center-align multiple lines of text\nCenter justify"},
    {99, "Click to right-align multiple lines of text\nRight justify"},
    {82, "Click to use bold form of current font\nBold"},
    {138, "Click to use italic form of current font\nItalic"},
    {91, "Drag slider to adjust amount of bevel for selected text object\n"},
    {3026, "Click to set select text object's bevel style to None\nNone"},
    {3027, "Click to set select text object's bevel style to 30\xC2\xB0 Bevel\n30\xC2\xB0 Bevel"},
    {3028, "Click to set select text object's bevel style to 45\xC2\xB0 Bevel\n45\xC2\xB0 Bevel"},
    {3029, "Click to set select text object's bevel style to 60\xC2\xB0 Bevel\n60\xC2\xB0 Bevel"},
    {3030, "Click to set select text object's bevel style to Angled\nAngled Bevel"},
    {3031, "Click to set select text object's bevel style to Square Bevel 1\nSquare Bevel 1"},
    {3032, "Click to set select text object's bevel style to Square Bevel 2\nSquare Bevel 2"},
    {3033, "Click to set select text object's bevel style to Triangle Bevel\nTriangle Bevel"},
    {90, "\n"},
    {92, "\n"},
    {95, "\n"},
    {96, "\n"},

    {62300, "The font \"%1\" is not installed; \"%2\" is drawn instead"},
    {62301, "\"%1\" cannot draw %2 of this text; they are left out"},
    {62302, "No installed font can draw any of the characters of this text"},
    {62303, "\"%1\" has no %2 of this text; they are drawn in %3"},
};
// Taken from the array's size, so adding or removing a row needs no second edit.
extern const size_t kStringsTextPanelsCount = sizeof(kStringsTextPanels) / sizeof(kStringsTextPanels[0]);
