#pragma once
// Document settings held in memory, so fuzzing never touches the user's settings file.

#include <cstdint>
#include <map>
#include <string>

#include "document/IDocumentSettings.h"

class CMemorySettings : public IDocumentSettings {
public:
    int32_t ReadNumberOrWriteDefault(const std::string& section, const std::string& name,
                                     int32_t defaultValue) override {
        return m_values.emplace(section + "/" + name, defaultValue).first->second;
    }

private:
    std::map<std::string, int32_t> m_values;
};
