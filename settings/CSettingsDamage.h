#pragma once
// What the settings store tells the application when it finds a damaged settings file.

#include <functional>
#include <string>

struct CSettingsDamage {
    std::string path;      // the settings file that could not be read
    std::string keptCopy;  // where the damaged bytes were kept; empty when they stay at `path`
    std::string reason;    // what was wrong, for the curious; not for translation
};

// Called once for each damaged file found, from inside the read or write that found it; the
// program goes on with the defaults. A reporter that shows a window had best queue it.
using SettingsDamageReporter = std::function<void(const CSettingsDamage&)>;
