#pragma once
// The program's command identifiers. They are fixed numbers: menus, accelerators, toolbar
// buttons, prompts in the string table and every command target's handlers use the same
// number for the same command.

namespace CommandId {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileUpdate = 57610;
inline constexpr int kFileSaveCopyAs = 57611;
inline constexpr int kFileMruFirst = 57616;
inline constexpr int kFileMruLast = 57619;
inline constexpr int kAppExit = 57665;
inline constexpr int kExport = 2839;
inline constexpr int kExportModel = 3200;
inline constexpr int kExportAnimation = 3210;
inline constexpr int kSceneSetup = 3057;
inline constexpr int kCreateWizard = 2985;

// Edit
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditPaste = 57637;

// View
inline constexpr int kStartupWizard = 1072;
inline constexpr int kWireframeEditing = 2990;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewHintLine = 59393;
inline constexpr int kTabFirst = 2000;
inline constexpr int kTabLast = 2009;
inline constexpr int kDrawFilled = 3068;
inline constexpr int kDrawWireframe = 3069;
inline constexpr int kDrawPoints = 3070;
inline constexpr int kOleRenderQuality = 3056;

// Help
inline constexpr int kHelpContents = 57667;
inline constexpr int kHelp = 57670;
inline constexpr int kWalkthrough = 3059;
inline constexpr int kAppAbout = 57664;

// Keyboard only
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;

// Toolbar only
inline constexpr int kRenderPreview = 122;
inline constexpr int kScaleToFrame = 130;

// Gallery buttons whose prompts depend on the library's current category.
inline constexpr int kLibraryAdd = 110;
inline constexpr int kLibraryRename = 136;
inline constexpr int kLibraryDelete = 137;

}  // namespace CommandId

// Identifiers of the frame's own windows (also their objectName).
namespace ControlId {
inline constexpr int kToolBar = 59392;
inline constexpr int kHintLine = 59393;
inline constexpr int kProgressBar = 129;
}  // namespace ControlId
