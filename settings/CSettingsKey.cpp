#include "settings/CSettingsKey.h"

#include "settings/CSettingsStore.h"
#include "settings/SettingsObjectValue.h"
#include "settings/SettingsPaths.h"
#include "archive/CArchive.h"

namespace {

// The per-user file may hold private folder names; the machine-wide one is read by everyone.
mode_t NewFileMode(ESettingsScope scope) {
    return scope == ESettingsScope::kUser ? 0600 : 0644;
}

std::string FileOfScope(ESettingsScope scope, const std::string& product, const std::string& version) {
    return scope == ESettingsScope::kUser ? UserSettingsFile(product, version)
                                          : MachineSettingsFile(product, version);
}

}  // namespace

// The program only reads the machine-wide settings: an administrator or a package puts
// them there, and a run (also as root) never writes them.
CSettingsKey::CSettingsKey(ESettingsScope scope, const std::string& product, const std::string& version,
                           std::string defaultSection)
    : CSettingsKey(scope,
                   CSettingsStore::Open(FileOfScope(scope, product, version), NewFileMode(scope),
                                        scope == ESettingsScope::kMachine ? CSettingsStore::EAccess::kReadOnly
                                                                          : CSettingsStore::EAccess::kReadWrite),
                   std::move(defaultSection)) {}

CSettingsKey::CSettingsKey(ESettingsScope scope, std::shared_ptr<CSettingsStore> store, std::string defaultSection)
    : m_scope(scope), m_store(std::move(store)), m_defaultSection(std::move(defaultSection)) {}

CSettingsKey CSettingsKey::OnFile(ESettingsScope scope, const std::string& path, std::string defaultSection) {
    return CSettingsKey(scope, CSettingsStore::Open(path, NewFileMode(scope)), std::move(defaultSection));
}

const std::string& CSettingsKey::GetFilePath() const {
    return m_store->GetPath();
}

void CSettingsKey::SetDamageReporter(SettingsDamageReporter reporter) {
    CSettingsStore::SetDamageReporter(std::move(reporter));
}

// Returns a reference to the argument or to the member, so the result must not outlive a temporary
// passed in.
const std::string& CSettingsKey::SectionOrDefault(const std::string& section) const {
    return section.empty() ? m_defaultSection : section;
}

const CSettingsValue* CSettingsKey::Find(const std::string& section, const std::string& name,
                                         CSettingsValue::EType type) const {
    const CSettingsValue* value = m_store->View().Find(SectionOrDefault(section), name);
    // Each reader takes one fixed member, number, text or bytes, so a value of another type must
    // not reach it.
    return value && value->type == type ? value : nullptr;
}

bool CSettingsKey::Write(const std::string& section, const std::string& name, const CSettingsValue& value) {
    const std::string& path = SectionOrDefault(section);
    if (!CSettingsFile::IsValidSectionPath(path) || !CSettingsFile::IsValidValueName(name))
        return false;
    return m_store->Change([&](CSettingsFile& file) { return file.Set(path, name, value); });
}

bool CSettingsKey::ReadNumber(const std::string& section, const std::string& name, int32_t& value) const {
    const CSettingsValue* v = Find(section, name, CSettingsValue::EType::kNumber);
    if (v)
        value = v->number;
    return v != nullptr;
}

bool CSettingsKey::WriteNumber(const std::string& section, const std::string& name, int32_t value) {
    return Write(section, name, CSettingsValue::Number(value));
}

bool CSettingsKey::ReadString(const std::string& section, const std::string& name, std::string& value) const {
    const CSettingsValue* v = Find(section, name, CSettingsValue::EType::kString);
    if (v)
        value = v->text;
    return v != nullptr;
}

bool CSettingsKey::WriteString(const std::string& section, const std::string& name, const std::string& value) {
    return Write(section, name, CSettingsValue::String(value));
}

bool CSettingsKey::ReadBinary(const std::string& section, const std::string& name,
                              std::vector<uint8_t>& value) const {
    const CSettingsValue* v = Find(section, name, CSettingsValue::EType::kBinary);
    if (v)
        value = v->bytes;
    return v != nullptr;
}

bool CSettingsKey::WriteBinary(const std::string& section, const std::string& name,
                               const std::vector<uint8_t>& value) {
    return Write(section, name, CSettingsValue::Binary(value));
}

int32_t CSettingsKey::ReadNumberOrWriteDefault(const std::string& section, const std::string& name,
                                               int32_t defaultValue) {
    int32_t value = defaultValue;
    // The variable already holds the default, and a failed read does not touch it. The result of
    // the write is not needed, as the caller gets the default either way.
    if (!ReadNumber(section, name, value))
        WriteNumber(section, name, defaultValue);
    return value;
}

std::string CSettingsKey::ReadStringOrWriteDefault(const std::string& section, const std::string& name,
                                                   const std::string& defaultValue) {
    std::string value = defaultValue;
    if (!ReadString(section, name, value))
        WriteString(section, name, defaultValue);
    return value;
}

bool CSettingsKey::SaveObject(const std::string& section, const std::string& name, const CObject& object) {
    return WriteBinary(section, name, EncodeObjectValue(object));
}

// The object may be partly filled when decoding throws, which is why LoadObject passes a fresh one
// and moves it out only on success. Exceptions other than CArchiveException go on to the caller.
bool CSettingsKey::DecodeInto(const std::vector<uint8_t>& bytes, CObject& object) {
    try {
        DecodeObjectValue(bytes, object);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

// With an empty name this lists below the default section, and gives the top-level sections only
// when that is empty too.
std::vector<std::string> CSettingsKey::ListSubKeys(const std::string& section) const {
    return m_store->View().ListSubSections(SectionOrDefault(section));
}
