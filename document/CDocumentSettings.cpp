/*
 * Forwards reads to a settings key, which the default constructor builds from the user scope and
 * the product and version names.
 */
#include "document/CDocumentSettings.h"

#include "settings/SettingsNames.h"

CDocumentSettings::CDocumentSettings() : m_key(ESettingsScope::kUser, kSettingsProduct, kSettingsVersion) {}

int32_t CDocumentSettings::ReadNumberOrWriteDefault(const std::string& section, const std::string& name,
                                                    int32_t defaultValue) {
    return m_key.ReadNumberOrWriteDefault(section, name, defaultValue);
}
