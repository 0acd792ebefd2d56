/*
 * Keeps a short list of distinct paths, newest first, and copies it to and from numbered settings
 * values. Add compares paths in normalised form, while Load takes the stored text as it stands.
 * Changes stay in memory until Save is called.
 */
#include "app/CRecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "settings/CSettingsKey.h"
#include "settings/CSettingsWriteGroup.h"

CRecentFiles::CRecentFiles(size_t maxEntries) : m_maxEntries(maxEntries) {}

std::string CRecentFiles::NormalisePath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    // A relative path is resolved against the current directory; if that fails, the path is only
    // tidied as text.
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    return absolute.lexically_normal().string();
}

void CRecentFiles::Add(const std::string& path) {
    const std::string entry = NormalisePath(path);
    if (entry.empty())
        return;
    // Erasing first keeps a full list whole: adding C to A, B, C, D gives C, A, B, D.
    m_entries.erase(std::remove(m_entries.begin(), m_entries.end(), entry), m_entries.end());
    m_entries.insert(m_entries.begin(), entry);
    if (m_entries.size() > m_maxEntries)
        m_entries.resize(m_maxEntries);
}

void CRecentFiles::Remove(size_t index) {
    if (index < m_entries.size())
        m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
}

std::string CRecentFiles::Get(size_t index) const {
    return index < m_entries.size() ? m_entries[index] : std::string();
}

std::string CRecentFiles::EntryName(size_t index) {
    return kEntryPrefix + std::to_string(index + 1);
}

void CRecentFiles::Load(const CSettingsKey& settings) {
    m_entries.clear();
    for (size_t i = 0; i < m_maxEntries; ++i) {
        std::string path;
        if (!settings.ReadString(kSection, EntryName(i), path) || path.empty())
            continue;
        if (std::find(m_entries.begin(), m_entries.end(), path) == m_entries.end())
            m_entries.push_back(path);
    }
}

void CRecentFiles::Save(CSettingsKey& settings) const {
    // One save of the file for the whole list.
    CSettingsWriteGroup group(settings);
    // Runs over all places, not just the used ones, so that empty strings overwrite values left by
    // a longer list.
    for (size_t i = 0; i < m_maxEntries; ++i)
        settings.WriteString(kSection, EntryName(i), Get(i));
}
