#pragma once
// The recently used documents of the File menu: four at most, the most recent first. A file
// opened or saved again moves to the top instead of appearing twice. The list is kept in
// the per-user settings, section "Recent File List", as "File1" to "File4" (an empty value
// is an empty place), and is read once at start-up and written whenever it changes.

#include <string>
#include <vector>

class CSettingsKey;

class CRecentFiles {
public:
    static constexpr size_t kMaxEntries = 4;
    static constexpr char kSection[] = "Recent File List";
    static constexpr char kEntryPrefix[] = "File";  // File1, File2, ...

    explicit CRecentFiles(size_t maxEntries = kMaxEntries);

    // Puts the path at the top; the oldest entry falls off a full list. The path is made
    // absolute and tidied first, so one file never takes two places.
    void Add(const std::string& path);
    // Removes the entry at `index` (0 = most recent); nothing for an index past the end.
    void Remove(size_t index);
    // The entry at `index`; empty past the end.
    std::string Get(size_t index) const;
    const std::vector<std::string>& GetEntries() const { return m_entries; }
    size_t GetSize() const { return m_entries.size(); }

    // Reads the stored list, skipping empty places and repeated entries.
    void Load(const CSettingsKey& settings);
    void Save(CSettingsKey& settings) const;

    // The form Add stores a path in.
    static std::string NormalisePath(const std::string& path);

private:
    static std::string EntryName(size_t index);

    size_t m_maxEntries;
    std::vector<std::string> m_entries;
};
