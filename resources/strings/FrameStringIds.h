#pragma once
// Ids of the frame's texts in the string table (StringsFrame.cpp). A command's prompt is
// the string with the command's own id: the hint-line text, a line break, the tooltip.

namespace FrameString {

inline constexpr int kUndoNamed = 32;    // "&Undo %1\tCtrl+Z"
inline constexpr int kRedoNamed = 33;    // "R&edo %1\tCtrl+E"
inline constexpr int kUndoPlain = 36;    // "&Undo\tCtrl+Z"
inline constexpr int kRedoPlain = 37;    // "R&edo\tCtrl+E"
inline constexpr int kShowHideTab = 56;  // "Show or hide the %s tab"
inline constexpr int kTabsPopupHint = 57;
inline constexpr int kToolbarsPopupHint = 58;
inline constexpr int kDocumentStrings = 128;    // title, file type, filter, extension, ...
inline constexpr int kUpdateQuestion = 3037;    // "Update %1?"
inline constexpr int kProgressComplete = 4090;  // "%d%% Complete"
inline constexpr int kRecentFilePlaceholder = 4091;
inline constexpr int kTabsPlaceholder = 4092;
inline constexpr int kAppTitle = 57344;     // "Orvia"
inline constexpr int kIdleMessage = 57345;  // "Ready"

// Prompts of the gallery's Add, Rename and Delete buttons: the base plus the library's
// current category (0 material, 1 background, 2 light scheme, 3 VRML object, 4 object;
// app/FramePrompts.cpp).
inline constexpr int kLibraryAddBase = 640;
inline constexpr int kLibraryDeleteBase = 645;
inline constexpr int kLibraryRenameBase = 650;

}  // namespace FrameString
