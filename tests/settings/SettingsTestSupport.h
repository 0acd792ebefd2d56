#pragma once
// Small helpers for the settings tests: a private folder per test and whole-file access.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "settings/CSettingsKey.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempDir.h"
#include "tests/support/TestFiles.h"

inline bool Exists(const std::string& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

// Names of the folder's entries, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Collects damage reports for the length of a test instead of printing them.
class CDamageRecorder {
public:
    CDamageRecorder() {
        CSettingsKey::SetDamageReporter([this](const CSettingsDamage& d) { reports.push_back(d); });
    }
    ~CDamageRecorder() { CSettingsKey::SetDamageReporter(nullptr); }
    CDamageRecorder(const CDamageRecorder&) = delete;
    CDamageRecorder& operator=(const CDamageRecorder&) = delete;

    std::vector<CSettingsDamage> reports;
};
