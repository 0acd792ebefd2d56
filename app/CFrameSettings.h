#pragma once
// The part of the per-user settings the frame keeps: numbers in the "Settings" section
// (window placement and state). The settings store backs it; tests use a map.

#include <cstdint>
#include <string>

class CFrameSettings {
public:
    virtual ~CFrameSettings() = default;

    // False, leaving `value` as it was, when the value is missing or not a number.
    virtual bool ReadNumber(const std::string& name, int32_t& value) const = 0;
    virtual void WriteNumber(const std::string& name, int32_t value) = 0;
};
