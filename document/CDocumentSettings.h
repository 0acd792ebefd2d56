#pragma once
// The document's settings on the settings store: the per-user scope of the product key,
// unless a key is given.

#include "settings/CSettingsKey.h"
#include "document/IDocumentSettings.h"

class CDocumentSettings : public IDocumentSettings {
public:
    CDocumentSettings();
    explicit CDocumentSettings(CSettingsKey key) : m_key(std::move(key)) {}

    int32_t ReadNumberOrWriteDefault(const std::string& section, const std::string& name,
                                     int32_t defaultValue) override;

private:
    CSettingsKey m_key;
};
