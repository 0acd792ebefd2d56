/*
 * Holds the frame window's menus, accelerator keys and toolbar layouts as tables, one set for
 * normal use and one for embedded use. The small builders make menu entries, the menu functions
 * assemble them into popups, and the three getters return the table for the requested set. The
 * tables are built on first use and live until the program ends, so callers may keep the
 * references. Menu, accelerators and toolbar are tied together only by command ids, so a changed
 * command or key may need an edit in several tables.
 */
#include "resources/frame/FrameResources.h"

#include "commands/CommandIds.h"
#include "resources/strings/FrameStringIds.h"

using namespace CommandId;

namespace {

// The & marks the mnemonic letter, which should be unique within its popup. The text after the tab
// is only a label: the key works through GetAcceleratorResource, so both must be changed together.
CMenuEntry Item(int id, const char* text) {
    return {EMenuEntryKind::kCommand, id, text, {}};
}
CMenuEntry Separator() {
    return {EMenuEntryKind::kSeparator, 0, "", {}};
}
// A popup has no command of its own, so its id field carries the id of a prompt string instead, or
// 0 for none.
CMenuEntry Popup(const char* text, std::vector<CMenuEntry> entries, int promptId = 0) {
    return {EMenuEntryKind::kPopup, promptId, text, std::move(entries)};
}

CMenuEntry NormalFileMenu() {
    return Popup("&File", {Item(kFileNew, "&New\tCtrl+N"),
                           Item(kFileOpen, "&Open...\tCtrl+O"),
                           Item(kFileSave, "&Save\tCtrl+S"),
                           Item(kFileSaveAs, "Save &As..."),
                           Separator(),
                           Item(kExport, "&Export..."),
                           Item(kExportModel, "Export &Model..."),
                           Item(kExportAnimation, "Export Anima&tion..."),
                           Separator(),
                           Item(kFilePrint, "&Print...\tCtrl+P"),
                           Item(kFilePrintPreview, "Print Pre&view"),
                           Item(kSceneSetup, "S&cene Setup..."),
                           Separator(),
                           {EMenuEntryKind::kRecentFiles, kFileMruFirst, "", {}},
                           Separator(),
                           Item(kAppExit, "E&xit"),
                           Item(kCreateWizard, "CreateWizard")});
}

// An embedded document is updated in its container, so Update and Save Copy As take the place of
// New, Open, Save and the exports.
CMenuEntry EmbeddedFileMenu() {
    return Popup("&File",
                 {Item(kFileUpdate, "&Update\tCtrl+U"), Separator(), Item(kFileSaveCopyAs, "Save Copy &As..."),
                  Separator(), Item(kFilePrint, "&Print...\tCtrl+P"), Item(kFilePrintPreview, "Print Pre&view"),
                  Separator(), Item(kAppExit, "E&xit")});
}

CMenuEntry EditMenu() {
    return Popup("&Edit", {Item(kEditUndo, "&Undo\tCtrl+Z"), Item(kEditRedo, "R&edo\tCtrl+E"), Separator(),
                           Item(kEditCut, "Cu&t\tCtrl+X"), Item(kEditCopy, "&Copy\tCtrl+C"),
                           Item(kEditPaste, "&Paste\tCtrl+V")});
}

// The toolbar and tab popups carry prompt ids; the tab popup holds just a placeholder entry, as
// its real entries are not fixed here.
CMenuEntry ViewMenu(bool embedded) {
    std::vector<CMenuEntry> entries = {
        Item(kStartupWizard, "&Startup Wizard"),
        Item(kWireframeEditing, "&Wireframe Editing"),
        Separator(),
        Popup("&Toolbars", {Item(kViewToolbar, "&Standard"), Item(kViewHintLine, "&HintLine")},
              FrameString::kToolbarsPopupHint),
        Popup("T&abs", {{EMenuEntryKind::kTabsPlaceholder, 0, "", {}}}, FrameString::kTabsPopupHint),
        Separator(),
        Popup("&Object Draw Style",
              {Item(kDrawFilled, "&Filled"), Item(kDrawWireframe, "W&ireframe"), Item(kDrawPoints, "&Points")}),
    };
    // These entries are appended so that everything above them keeps the same position in both
    // sets.
    if (embedded) {
        entries.push_back(Separator());
        entries.push_back(Item(kOleRenderQuality, "OLE Render &Quality..."));
    }
    return Popup("&View", std::move(entries));
}

CMenuEntry HelpMenu() {
    return Popup("&Help", {Item(kHelpContents, "&Help Contents"), Item(kWalkthrough, "&Walkthrough"), Separator(),
                           Item(kAppAbout, "&About Orvia...")});
}

}  // namespace

// Any set other than kEmbedded gets the normal menus, as in the two getters below.
const std::vector<CMenuEntry>& GetMenuResource(EFrameResourceSet set) {
    static const std::vector<CMenuEntry> normal = {NormalFileMenu(), EditMenu(), ViewMenu(false), HelpMenu()};
    static const std::vector<CMenuEntry> embedded = {EmbeddedFileMenu(), EditMenu(), ViewMenu(true), HelpMenu()};
    return set == EFrameResourceSet::kEmbedded ? embedded : normal;
}

// Several keys may share one command, such as Ctrl+Z and Alt+Backspace for Undo, but no key
// appears twice within a table. New and Open have no keys in the embedded table, which matches its
// File menu.
const std::vector<CAcceleratorEntry>& GetAcceleratorResource(EFrameResourceSet set) {
    static const std::vector<CAcceleratorEntry> normal = {
        {"Ctrl+N", kFileNew},
        {"Ctrl+O", kFileOpen},
        {"Ctrl+S", kFileSave},
        {"Ctrl+P", kFilePrint},
        {"Ctrl+Z", kEditUndo},
        {"Alt+Backspace", kEditUndo},
        {"Ctrl+E", kEditRedo},
        {"Ctrl+X", kEditCut},
        {"Shift+Del", kEditCut},
        {"Ctrl+C", kEditCopy},
        {"Ctrl+Ins", kEditCopy},
        {"Ctrl+V", kEditPaste},
        {"Shift+Ins", kEditPaste},
        {"Ctrl+F1", kHelp},
        {"Shift+F1", kHelpContents},
        {"F6", kNextPane},
        {"Shift+F6", kPrevPane},
        // What Linux programs answer too: F1 for help, and the usual keys for Redo.
        {"F1", kHelp},
        {"Ctrl+Shift+Z", kEditRedo},
        {"Ctrl+Y", kEditRedo},
    };
    // The embedded menu shows Ctrl+U beside Update, so that key works too besides Ctrl+S.
    static const std::vector<CAcceleratorEntry> embedded = {
        {"Ctrl+S", kFileUpdate},      {"Ctrl+U", kFileUpdate},
        {"Ctrl+P", kFilePrint},       {"Ctrl+Z", kEditUndo},
        {"Alt+Backspace", kEditUndo}, {"Ctrl+E", kEditRedo},
        {"Ctrl+X", kEditCut},         {"Shift+Del", kEditCut},
        {"Ctrl+C", kEditCopy},        {"Ctrl+Ins", kEditCopy},
        {"Ctrl+V", kEditPaste},       {"Shift+Ins", kEditPaste},
        {"Ctrl+F1", kHelp},           {"F1", kHelp},
        {"Shift+F1", kHelp},          {"F6", kNextPane},
        {"Shift+F6", kPrevPane},      {"Ctrl+Shift+Z", kEditRedo},
        {"Ctrl+Y", kEditRedo},
    };
    return set == EFrameResourceSet::kEmbedded ? embedded : normal;
}

// A 0 stands between groups of buttons and is not a command. The embedded bar leaves out New,
// Open, Save and kScaleToFrame.
const std::vector<int>& GetToolbarResource(EFrameResourceSet set) {
    static const std::vector<int> normal = {
        kFileNew,  0,         kFileOpen, kFileSave,      kFilePrint,    0, kEditCut, kEditCopy, kEditPaste, 0,
        kEditUndo, kEditRedo, 0,         kRenderPreview, kScaleToFrame,
    };
    static const std::vector<int> embedded = {
        kFilePrint, 0, kEditCut, kEditCopy, kEditPaste, 0, kEditUndo, kEditRedo, 0, kRenderPreview,
    };
    return set == EFrameResourceSet::kEmbedded ? embedded : normal;
}
