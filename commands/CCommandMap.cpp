/*
 * Keeps command entries in a list and finds one by linear search over inclusive id ranges, so
 * running a command and answering its enabling query both resolve an id to the same entry.
 */
#include "commands/CCommandMap.h"

#include "commands/CCmdUI.h"

void CCommandMap::Map(int id, Handler handler, Updater updater) {
    MapRange(id, id, std::move(handler), std::move(updater));
}

void CCommandMap::MapRange(int firstId, int lastId, Handler handler, Updater updater) {
    m_entries.push_back({firstId, lastId, std::move(handler), std::move(updater)});
}

const CCommandMap::Entry* CCommandMap::Find(int id) const {
    for (const Entry& entry : m_entries)
        if (id >= entry.firstId && id <= entry.lastId)
            return &entry;
    return nullptr;
}

bool CCommandMap::OnCommand(int id) {
    const Entry* entry = Find(id);
    if (!entry)
        return false;
    // An entry with an empty handler still counts as handled, which keeps the router from offering
    // the id to later targets.
    if (entry->handler)
        entry->handler(id);
    return true;
}

bool CCommandMap::OnUpdate(int id, CCmdUI& ui) {
    const Entry* entry = Find(id);
    if (!entry)
        return false;
    if (entry->updater)
        entry->updater(id, ui);
    return true;
}
