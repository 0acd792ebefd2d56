/*
 * Offers a command id to the registered targets in slot order, so an earlier slot hides a later
 * one that handles the same id. Execute asks through Update and goes on to Route only when the
 * answer is enabled. All of them walk one array of unowned pointers, where null means an empty
 * slot.
 */
#include "commands/CCommandRouter.h"

#include "commands/CCmdUI.h"
#include "commands/ICommandTarget.h"

namespace {

// Must keep the order of ECommandSlot, as a name's index is its slot: "view" is 8.
constexpr std::string_view kSlotNames[kCommandSlotCount] = {
    "studio", "text",    "profile", "property", "menu",  "colour",
    "tool",   "library", "view",    "document", "frame", "application",
};

}  // namespace

std::string_view CCommandRouter::SlotName(ECommandSlot slot) {
    return kSlotNames[size_t(slot)];
}

std::optional<ECommandSlot> CCommandRouter::SlotFromName(std::string_view name) {
    for (size_t i = 0; i < kCommandSlotCount; ++i)
        if (kSlotNames[i] == name)
            return ECommandSlot(i);
    return std::nullopt;
}

ICommandTarget* CCommandRouter::SetTarget(ECommandSlot slot, ICommandTarget* target) {
    ICommandTarget* previous = m_targets[size_t(slot)];
    m_targets[size_t(slot)] = target;
    return previous;
}

bool CCommandRouter::Route(int id) const {
    for (ICommandTarget* target : m_targets)
        if (target && target->OnCommand(id))
            return true;
    return false;
}

bool CCommandRouter::Update(CCmdUI& ui) const {
    for (ICommandTarget* target : m_targets) {
        if (!target)
            continue;
        // Each target is asked with a fresh answer so that one that declines leaves no trace.
        CCmdUI answer(ui.GetId());
        answer.Enable(true);
        if (target->OnUpdate(ui.GetId(), answer)) {
            ui = answer;
            return true;
        }
    }
    ui.Enable(false);
    return false;
}

bool CCommandRouter::Execute(int id) const {
    CCmdUI ui(id);
    // A disabled command still makes Update return true, so both tests are needed.
    if (!Update(ui) || !ui.IsEnabled())
        return false;
    return Route(id);
}

std::optional<ECommandSlot> CCommandRouter::FindHandler(int id) const {
    for (size_t i = 0; i < kCommandSlotCount; ++i) {
        ICommandTarget* target = m_targets[i];
        if (!target)
            continue;
        CCmdUI probe(id);
        // Whether the target answers is all that counts; a disabled command still has a handler.
        if (target->OnUpdate(id, probe))
            return ECommandSlot(i);
    }
    return std::nullopt;
}
