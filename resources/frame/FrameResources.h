#pragma once
// The frame's resources: its two menu bars, accelerator tables and toolbars, one set for a
// normal run and one for editing a document embedded in another program. Plain data, read
// by the frame when it builds its menus; texts follow the Windows menu convention ("&"
// before the mnemonic, the shortcut after a tab).

#include <vector>

enum class EFrameResourceSet {
    kNormal,    // menu, accelerators and toolbar 128
    kEmbedded,  // menu and accelerators 5, toolbar 432
};

enum class EMenuEntryKind {
    kCommand,
    kSeparator,
    kPopup,
    kRecentFiles,      // where the recent-file entries go
    kTabsPlaceholder,  // stands in the Tabs popup until the panels exist
};

struct CMenuEntry {
    EMenuEntryKind kind;
    int id;  // the command; for a popup, the string shown on the hint line (0 for none)
    const char* text;
    std::vector<CMenuEntry> entries;  // a popup's entries
};

struct CAcceleratorEntry {
    const char* keys;  // in QKeySequence's portable form
    int id;
};

// The top-level menus in order, each a popup.
const std::vector<CMenuEntry>& GetMenuResource(EFrameResourceSet set);
const std::vector<CAcceleratorEntry>& GetAcceleratorResource(EFrameResourceSet set);
// The toolbar's buttons in order; 0 is a separator.
const std::vector<int>& GetToolbarResource(EFrameResourceSet set);
