#pragma once
// Where commands go. Every command and every enabling query is offered to the command
// targets in one fixed order and stops at the first target that handles it: the panels'
// targets (studio, text, profile, property, menu, colour, tool, library), then the view,
// the document, the frame and the application. A panel's target therefore gets its
// commands even while its panel is hidden, and a panel can take over a command the view
// or the document would otherwise handle.
//
// Targets are not owned; whoever registers one clears its slot before destroying it.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class CCmdUI;
class ICommandTarget;

enum class ECommandSlot {
    kStudio,
    kText,
    kProfile,
    kProperty,
    kMenu,
    kColour,
    kTool,
    kLibrary,
    kView,
    kDocument,
    kFrame,
    kApplication,
};

inline constexpr size_t kCommandSlotCount = size_t(ECommandSlot::kApplication) + 1;

class CCommandRouter {
public:
    // The slot's name as targets are registered by it ("studio", "text", ..., "application").
    static std::string_view SlotName(ECommandSlot slot);
    static std::optional<ECommandSlot> SlotFromName(std::string_view name);

    // Puts a target in its slot (null empties the slot) and returns the one it replaces.
    ICommandTarget* SetTarget(ECommandSlot slot, ICommandTarget* target);
    ICommandTarget* GetTarget(ECommandSlot slot) const { return m_targets[size_t(slot)]; }

    // Offers the command to the targets in order; false when none handles it. A target
    // that handles a command also answers its enabling query (ICommandTarget).
    bool Route(int id) const;

    // Offers the enabling query in the same order. `ui` ends up disabled when nobody
    // handles the command. Returns whether somebody did.
    bool Update(CCmdUI& ui) const;

    // What a menu entry, button or accelerator does: the command runs only when the query
    // finds it enabled at that moment, so a stale menu state never runs a disabled command.
    bool Execute(int id) const;

    // The slot of the target that handles the command, for tests and diagnostics.
    std::optional<ECommandSlot> FindHandler(int id) const;

private:
    std::array<ICommandTarget*, kCommandSlotCount> m_targets{};
};
