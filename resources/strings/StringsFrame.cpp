// Texts of the main frame: command prompts (hint-line text, line break, tooltip), the Undo
// and Redo entries, the Tabs menu, the progress display and the frame's captions.
#include <cstddef>

#include "resources/strings/StringTable.h"

// Supplies the frame's texts, which the string table finds by id. The first line break in a prompt
// divides it: for 57601, HintPart gives "Open an existing scene" and TipPart gives "Open". A
// prompt without a line break, such as 57616, has an empty tooltip, as does one that ends in the
// break, such as 129. Entries with placeholders go through Format: 32 with "Move" becomes "&Undo
// Move", then the tab and shortcut. Entry 128 packs several fields separated by line breaks, the
// second one empty, so removing or adding a break there shifts the fields after it.
extern const CStringEntry kStringsFrame[] = {
    // Menu entries whose text changes with the state.
    {32, "&Undo %1\tCtrl+Z"},
    {33, "R&edo %1\tCtrl+E"},
    {36, "&Undo\tCtrl+Z"},
    {37, "R&edo\tCtrl+E"},
    {56, "Show or hide the %s tab"},
    {57, "Display/Hide the various tabs."},
    {58, "Display/Hide the various toolbars."},
    {128, "Quillon Orvia\n\nOrvia\nOrvia Files (*.orv)\n.orv\nQuillonOrvia\nQuillon Orvia"},
    {129, "Progress bar\n"},
    {3037, "Update %1?"},
    {4090, "%d%% Complete"},
    {4091, "Recent File"},
    {4092, "(No tabs)"},
    {57344, "Orvia"},
    {57345, "Ready"},

    // File
    {57600, "Create a new scene\nNew"},
    {57601, "Open an existing scene\nOpen"},
    {57603, "Save the current scene\nSave"},
    {57604, "Save the current scene under a new name\nSave As"},
    {57607, "Print the current scene\nPrint"},
    {57609, "Show the printed page on the screen\nPrint Preview"},
    {57610, "Update the picture in the container document\nUpdate"},
    {57611, "Save a copy of the scene under a new name\nSave Copy As"},
    {57616, "Open this scene"},
    {57617, "Open this scene"},
    {57618, "Open this scene"},
    {57619, "Open this scene"},
    {57665, "Quit Orvia; asks whether to save changes\nExit"},
    {2839, "Export the current document to a graphic format\nExport"},
    {3200, "Export the scene as a 3D model for the web, other 3D programs or printing\nExport Model"},
    {3210,
     "Export the scene as a moving title: an animated GIF or WebP, an MP4 video or PNG frames\nExport Animation"},
    {3057, "Change the proportions of the current scene\nScene setup"},
    {2985, "Create a wizard\n"},

    // Edit
    {57643, "Undo the last change\nUndo"},
    {57644, "Redo the last change that was undone\nRedo"},
    {57635, "Cut the selected object to the Clipboard\nCut"},
    {57634, "Copy the selected object to the Clipboard\nCopy"},
    {57637, "Paste the object on the Clipboard into the scene\nPaste"},

    // View
    {1072, "Check to run the Startup Wizard when creating new scenes\nStartup Wizard"},
    {2990, "Edit with a fast wireframe drawing of the scene\nWireframe Editing"},
    {59392, "Show or hide the toolbar\nToolbar"},
    {59393, "Show or hide the hint line\nHint Line"},
    {3068, "Draw the selected object as a filled solid\nFilled"},
    {3069, "Draw the selected object as a wireframe\nWireframe"},
    {3070, "Draw the selected object as points\nPoints"},
    {3056, "Change output quality settings and defaults\nRender quality"},

    // Help
    {57667, "Show the contents of the help\nHelp Contents"},
    {57670, "Show the help\nHelp"},
    {3059, "Take a guided walk through Orvia\nWalkthrough"},
    {57664, "Show the program's version and copyright\nAbout"},
    {57680, "Move to the next pane\nNext Pane"},
    {57681, "Move to the previous pane\nPrevious Pane"},

    // Toolbar
    {122,
     "Temporarily display the current scene at full quality (anti-aliased render)\n"
     "Render Preview"},
    {130,
     "Set the scene window's aspect ratio to match that of the main window frame\n"
     "Scale to Frame"},
};
// Like the array, the count is marked extern because a const at namespace scope is otherwise
// private to its file, and StringTable.cpp could not link to it. The division gives the number of
// rows, so adding or removing a prompt needs no other change here; a text split over several
// literals, as in 122, is still one row.
extern const size_t kStringsFrameCount = sizeof(kStringsFrame) / sizeof(kStringsFrame[0]);
