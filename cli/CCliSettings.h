#pragma once
// The settings a document made by the command-line tool reads: always the defaults, and
// nothing is written. The tool gives the same result whoever runs it and never changes
// the user's settings.

#include "document/IDocumentSettings.h"

class CCliSettings : public IDocumentSettings {
public:
    int32_t ReadNumberOrWriteDefault(const std::string&, const std::string&, int32_t defaultValue) override {
        return defaultValue;
    }
};
