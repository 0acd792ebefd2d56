#pragma once
// A root of the settings store: one scope (per-user or machine-wide), the file that holds it
// and a default section. Sections are named by the caller; "TextWizards\Titles" is the
// sub-key "Titles" of the section "TextWizards". An empty section name means the key's
// default section.
//
// Values are typed (number, string, binary; an object value is a binary value). A read finds
// a value only when it exists with the type asked for: a value of another type counts as
// missing, and a failed read leaves the caller's variable as it was.
//
// Writes save the file at once (CSettingsStore). A write that cannot be saved, as for the
// machine-wide scope (which the program's keys only read) or a full disk, returns false but
// still holds for the rest of this run, so the defaults the program writes apply all the
// same.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/CSettingsDamage.h"
#include "settings/CSettingsValue.h"
#include "archive/CObject.h"

class CSettingsStore;

enum class ESettingsScope { kUser, kMachine };

class CSettingsKey {
public:
    // The key of a scope for a product and version ("Orvia", "1.0"), in the scope's file
    // (SettingsPaths.h); the machine-wide one only reads its file.
    CSettingsKey(ESettingsScope scope, const std::string& product, const std::string& version,
                 std::string defaultSection = std::string());
    // A key on a file named by the caller, which it reads and writes.
    static CSettingsKey OnFile(ESettingsScope scope, const std::string& path,
                               std::string defaultSection = std::string());

    ESettingsScope GetScope() const { return m_scope; }
    const std::string& GetFilePath() const;
    const std::string& GetDefaultSection() const { return m_defaultSection; }
    void SetDefaultSection(std::string section) { m_defaultSection = std::move(section); }

    bool ReadNumber(const std::string& section, const std::string& name, int32_t& value) const;
    bool WriteNumber(const std::string& section, const std::string& name, int32_t value);
    bool ReadString(const std::string& section, const std::string& name, std::string& value) const;
    bool WriteString(const std::string& section, const std::string& name, const std::string& value);
    bool ReadBinary(const std::string& section, const std::string& name, std::vector<uint8_t>& value) const;
    bool WriteBinary(const std::string& section, const std::string& name, const std::vector<uint8_t>& value);

    // The stored number, or else `defaultValue`, which is then written (also over a value of
    // another type).
    int32_t ReadNumberOrWriteDefault(const std::string& section, const std::string& name, int32_t defaultValue);
    std::string ReadStringOrWriteDefault(const std::string& section, const std::string& name,
                                         const std::string& defaultValue = std::string());

    bool SaveObject(const std::string& section, const std::string& name, const CObject& object);
    // Reads into a fresh T and moves it into `object` only when the whole value was read: a
    // missing value, another schema or damaged bytes leave `object` untouched, so it keeps
    // the caller's built-in default.
    template <class T>
    bool LoadObject(const std::string& section, const std::string& name, T& object) const {
        std::vector<uint8_t> bytes;
        if (!ReadBinary(section, name, bytes))
            return false;
        T loaded;
        if (!DecodeInto(bytes, loaded))
            return false;
        object = std::move(loaded);
        return true;
    }

    // The names of the section's sub-keys, in the order the file holds them.
    std::vector<std::string> ListSubKeys(const std::string& section) const;

    // Replaces the reporter of damaged settings files for the whole process; an empty function
    // restores the default (a line on stderr).
    static void SetDamageReporter(SettingsDamageReporter reporter);

    // The file's store, shared by every key on the file (CSettingsWriteGroup).
    const std::shared_ptr<CSettingsStore>& GetStore() const { return m_store; }

private:
    CSettingsKey(ESettingsScope scope, std::shared_ptr<CSettingsStore> store, std::string defaultSection);

    const CSettingsValue* Find(const std::string& section, const std::string& name, CSettingsValue::EType type) const;
    bool Write(const std::string& section, const std::string& name, const CSettingsValue& value);
    const std::string& SectionOrDefault(const std::string& section) const;
    static bool DecodeInto(const std::vector<uint8_t>& bytes, CObject& object);

    ESettingsScope m_scope;
    std::shared_ptr<CSettingsStore> m_store;
    std::string m_defaultSection;
};
