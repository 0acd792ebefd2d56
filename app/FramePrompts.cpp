#include "app/FramePrompts.h"

#include "commands/CommandIds.h"
#include "resources/strings/FrameStringIds.h"
#include "resources/strings/StringTable.h"

namespace {

// The gallery's library categories, each with its own Add, Rename and Delete prompts.
constexpr int kLibraryCategoryCount = 5;

std::optional<std::string> TabPrompt(int id, const CPromptContext& context) {
    if (id < CommandId::kTabFirst || id > CommandId::kTabLast)
        return std::nullopt;
    const size_t index = size_t(id - CommandId::kTabFirst);
    if (index >= context.tabNames.size())
        return std::nullopt;
    return StringTable::Format(FrameString::kShowHideTab, {context.tabNames[index]});
}

std::optional<std::string> LibraryPrompt(int id, const CPromptContext& context) {
    // A category outside the known five would reach unrelated strings; such a state gets
    // the button's plain prompt instead.
    const std::optional<int>& category = context.libraryCategory;
    if (!category || *category < 0 || *category >= kLibraryCategoryCount)
        return std::nullopt;
    switch (id) {
    case CommandId::kLibraryAdd:
        return StringTable::HintPart(FrameString::kLibraryAddBase + *category);
    case CommandId::kLibraryRename:
        return StringTable::HintPart(FrameString::kLibraryRenameBase + *category);
    case CommandId::kLibraryDelete:
        return StringTable::HintPart(FrameString::kLibraryDeleteBase + *category);
    default:
        return std::nullopt;
    }
}

}  // namespace

std::string FramePrompt(int id, const CPromptContext& context) {
    if (std::optional<std::string> text = TabPrompt(id, context))
        return *text;
    if (std::optional<std::string> text = LibraryPrompt(id, context))
        return *text;
    return StringTable::HintPart(id);
}

std::string FrameTooltip(int id) {
    return StringTable::TipPart(id);
}
