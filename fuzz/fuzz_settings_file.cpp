// Feeds arbitrary bytes to the settings file parser and to the object-value reader. A file
// must either fail as a format error or read into settings whose text reads back the same;
// an object value must end in an object or a format error, never a crash, a hang or a large
// allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/CSettingsFile.h"
#include "settings/SettingsObjectValue.h"
#include "archive/CArchive.h"

namespace {

// Shaped like the colour table: a counted array of 32-bit values and a name.
class CFuzzTable : public CObject {
    ORVIA_DECLARE_SERIAL(CFuzzTable)
public:
    std::vector<uint32_t> values;
    std::string name;
    void Serialize(CArchive& ar) override {
        values.clear();
        const uint32_t n = ar.ReadCount(4);
        for (uint32_t i = 0; i < n; ++i)
            values.push_back(ar.ReadUInt32());
        name = ar.ReadString();
    }
};
ORVIA_IMPLEMENT_SERIAL(CFuzzTable, CObject, 1)

void CheckFile(const std::string& text) {
    CSettingsFile file;
    try {
        file = CSettingsFile::Parse(text);
    } catch (const CArchiveException&) {
        return;
    }
    file.ListSubSections("");
    const std::string formatted = file.Format();
    if (CSettingsFile::Parse(formatted).Format() != formatted)
        std::abort();  // written settings would not read back as written
}

void CheckObjectValue(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    CFuzzTable table;
    try {
        DecodeObjectValue(bytes, table);
    } catch (const CArchiveException&) {
    }
}

// Without seeds the fuzzer would take long to spell "string:" by chance: the same bytes are
// also read as a script in which low bytes stand for pieces of the syntax.
std::string AsSyntaxPieces(const uint8_t* data, size_t size) {
    static const char* const kPieces[] = {
        "[",  "]", "\\",         " = ",  "\n", "\r\n", "\"",  "# ",       "number:",       "string:",  "binary:",
        "0x", "-", "4294967295", "AQID", "==", "\\x",  "\\n", "\xC3\xBC", "TextWizards\\", "Settings",
    };
    constexpr size_t kCount = sizeof kPieces / sizeof kPieces[0];
    std::string text;
    for (size_t i = 0; i < size; ++i)
        if (data[i] < kCount)
            text += kPieces[data[i]];
        else
            text += char(data[i]);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckFile(std::string(reinterpret_cast<const char*>(data), size));
    CheckFile(AsSyntaxPieces(data, size));
    CheckObjectValue(data, size);
    return 0;
}
