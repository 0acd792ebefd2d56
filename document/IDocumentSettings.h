#pragma once
// The few settings the document reads (the embedded-picture quality and the scene's aspect
// ratio), behind one call so tests give the document values without touching the user's
// settings file. CDocumentSettings is the real one, on the settings store.

#include <cstdint>
#include <string>

class IDocumentSettings {
public:
    virtual ~IDocumentSettings() = default;

    // The number stored in the section under `name`, or else `defaultValue`, which is then
    // written back.
    virtual int32_t ReadNumberOrWriteDefault(const std::string& section, const std::string& name,
                                             int32_t defaultValue) = 0;
};
