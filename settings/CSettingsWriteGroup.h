#pragma once
// Saves a run of writes once instead of after each: every save replaces the whole file and
// waits for the disk, and the palette layout alone writes a few hundred values at close.
// Inside the group the writes hold at once for every key on the same file; the file is
// saved when the group ends (End, or the destructor).

#include <memory>

class CSettingsKey;
class CSettingsStore;

class CSettingsWriteGroup {
public:
    explicit CSettingsWriteGroup(const CSettingsKey& key);
    ~CSettingsWriteGroup();
    CSettingsWriteGroup(const CSettingsWriteGroup&) = delete;
    CSettingsWriteGroup& operator=(const CSettingsWriteGroup&) = delete;

    // Ends the group now; false when the file could not take the writes (they still hold
    // for this run). Groups nest: only the outermost one saves.
    bool End();

private:
    std::shared_ptr<CSettingsStore> m_store;  // null once ended
};
