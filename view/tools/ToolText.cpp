/*
 * Searches the tools' own table from the front, then falls back to the program's table, and splits
 * prompts at their first line break.
 */
#include "view/tools/ToolText.h"

#include <cstddef>

#include "resources/strings/StringTable.h"

extern const CStringEntry kStringsTools[];
extern const size_t kStringsToolsCount;

namespace ToolText {

std::string Load(int id) {
    for (size_t i = 0; i < kStringsToolsCount; ++i)
        if (kStringsTools[i].id == id)
            return kStringsTools[i].text;
    return StringTable::Load(id);
}

// Without a line break, find gives npos and substr keeps the whole text.
std::string HintPart(int id) {
    const std::string text = Load(id);
    return text.substr(0, text.find('\n'));
}

std::string TipPart(int id) {
    const std::string text = Load(id);
    const size_t brk = text.find('\n');
    return brk == std::string::npos ? std::string() : text.substr(brk + 1);
}

}  // namespace ToolText
