#pragma once
// The hint-line text for a command, as shown while its menu entry or button is highlighted.
// Most commands show the part of their prompt string before the line break; the Tabs
// entries and the gallery's Add, Rename and Delete buttons build theirs from what the
// panels currently hold.

#include <optional>
#include <string>
#include <vector>

struct CPromptContext {
    // The Tabs menu's tab names in menu order (entry 2000 + i shows name i).
    std::vector<std::string> tabNames;
    // The library tab's current category, when there is a library tab.
    std::optional<int> libraryCategory;
};

std::string FramePrompt(int id, const CPromptContext& context);

// The tooltip of a toolbar button: the part of its prompt after the line break.
std::string FrameTooltip(int id);
