// Texts of the mouse tools: the Tools panel's command prompts (hint-line text, line break,
// tooltip) and the hints the tools show while the pointer moves over the scene.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Holds two kinds of text for the mouse tools. The first group are command prompts, with a line
// break between hint-line text and tooltip; the second are plain hints without a break, shown
// while the pointer moves. The hints mostly come in pairs, one for idle movement and one for a
// drag, and Resize has a third, 156, for a drag with Shift. For Move the drag hint (139) comes
// before the idle one (140), the reverse of the other pairs, so a drag id cannot be had by adding
// one to the idle id. The constants in ToolStringIds.h must change together with these ids.
extern const CStringEntry kStringsTools[] = {
    {116, "Click to select the Move tool\nMove tool"},
    {117, "Click to select the Rotate tool\nRotate tool"},
    {118, "Click to select the Spin tool\nSpin tool"},
    {119, "Click to select the Scene Distance tool\nScene Distance tool"},
    {120, "Click to select the Scale tool\nScale tool"},
    {121, "Click to select the Scene Move tool\nScene Move tool"},
    {123, "Click to select the Spotlight tool\nSpotlight tool"},
    {124, "Click to select the Distance tool\nDistance tool"},
    {134, "Click to select the Resize tool\nResize tool"},
    {135, "Click to select the Extrude tool\nExtrude tool"},

    {139, "Hold down shift key to constrain movement"},
    {140, "Select object, then drag to move object"},
    {141, "Select object, then drag to change distance from viewpoint to object"},
    {142, "Drag object to change distance from viewpoint to object"},
    {143, "Drag up or down in scene to change distance from viewpoint to scene"},
    {144, "Drag up or down to change distance from viewpoint to scene"},
    {145, "Select object, then drag to revolve object around its internal center"},
    {146, "Hold down Shift key to constrain rotation;  best for text objects"},
    {147, "Select object, then drag to tilt or swivel object"},
    {148, "Hold down Shift key to constrain spin to a single axis"},
    {149, "Drag in scene to move all objects as a group"},
    {150, "Drag to move all objects as a group"},
    {151, "Select object, then drag up or down to change object's size"},
    {152, "Hold down Shift key to resize object's height and width independently"},
    {153, "Select object, then drag to change object's depth"},
    {154, "Drag to change object's depth"},
    {156, "Drag to change object's height and width independently"},
    {157, "Select spotlight, then drag to move;  use Color tab to adjust color and intensity"},
    {158, "Drag to move spotlight"},
};
// Counts rows, not ids: the numbering has gaps, such as 155, so the count says nothing about the
// highest id.
extern const size_t kStringsToolsCount = sizeof(kStringsTools) / sizeof(kStringsTools[0]);
