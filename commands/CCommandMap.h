#pragma once
// A command target built from a table of handlers, the way most targets are written: one
// entry per command (or range of commands) with what it does and, optionally, how its
// menu entry or button looks. An entry without an update handler is always enabled.

#include <functional>
#include <vector>

#include "commands/ICommandTarget.h"

class CCommandMap : public ICommandTarget {
public:
    using Handler = std::function<void(int id)>;
    using Updater = std::function<void(int id, CCmdUI& ui)>;

    // Later entries for an id already mapped are ignored, as the first match wins.
    void Map(int id, Handler handler, Updater updater = nullptr);
    void MapRange(int firstId, int lastId, Handler handler, Updater updater = nullptr);

    bool Handles(int id) const { return Find(id) != nullptr; }

    bool OnCommand(int id) override;
    bool OnUpdate(int id, CCmdUI& ui) override;

private:
    struct Entry {
        int firstId;
        int lastId;
        Handler handler;
        Updater updater;
    };

    const Entry* Find(int id) const;

    std::vector<Entry> m_entries;
};
