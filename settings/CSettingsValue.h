#pragma once
// One typed value of the settings store. The type belongs to the value: asking for a number
// where a string is stored finds nothing, which is what every reader of the store relies on.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct CSettingsValue {
    enum class EType { kNumber, kString, kBinary };

    EType type = EType::kNumber;
    int32_t number = 0;          // kNumber
    std::string text;            // kString
    std::vector<uint8_t> bytes;  // kBinary

    static CSettingsValue Number(int32_t v) {
        CSettingsValue value;
        value.number = v;
        return value;
    }
    static CSettingsValue String(std::string v) {
        CSettingsValue value;
        value.type = EType::kString;
        value.text = std::move(v);
        return value;
    }
    static CSettingsValue Binary(std::vector<uint8_t> v) {
        CSettingsValue value;
        value.type = EType::kBinary;
        value.bytes = std::move(v);
        return value;
    }

    bool operator==(const CSettingsValue& o) const {
        if (type != o.type)
            return false;
        switch (type) {
        case EType::kNumber:
            return number == o.number;
        case EType::kString:
            return text == o.text;
        case EType::kBinary:
            return bytes == o.bytes;
        }
        return false;
    }
    bool operator!=(const CSettingsValue& o) const { return !(*this == o); }
};
