#pragma once
// Shared pieces of the export and render-quality logic tests: a settings file per test.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "tests/settings/SettingsTestSupport.h"

// A per-user settings file of the test's own.
class CSettingsFixture : public ::testing::Test {
protected:
    std::optional<int32_t> Number(const char* section, const char* name) const {
        int32_t value = 0;
        if (!m_settings.ReadNumber(section, name, value))
            return std::nullopt;
        return value;
    }
    std::optional<std::string> String(const char* section, const char* name) const {
        std::string value;
        if (!m_settings.ReadString(section, name, value))
            return std::nullopt;
        return value;
    }
    std::optional<int32_t> ExportNumber(const char* name) const { return Number(kSectionImportExport, name); }

    CTempDir m_folder;
    CSettingsKey m_settings = CSettingsKey::OnFile(ESettingsScope::kUser, m_folder / "user.conf");
};
