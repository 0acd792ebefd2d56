/*
 * Turns an object into bytes and back through CArchive, with the class schema in front as a
 * version check. Both directions must keep the same order: the schema, then whatever Serialize
 * handles.
 */
#include "settings/SettingsObjectValue.h"

#include <string>

#include "archive/CArchive.h"

std::vector<uint8_t> EncodeObjectValue(const CObject& object) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    ar.WriteUInt16(object.GetRuntimeClass()->schema);
    // Storing leaves the object as it was; Serialize is not const only because it also reads.
    const_cast<CObject&>(object).Serialize(ar);
    return bytes;
}

void DecodeObjectValue(const std::vector<uint8_t>& bytes, CObject& object) {
    CArchive ar(CArchive::kLoad, bytes);
    const uint16_t stored = ar.ReadUInt16();
    const CRuntimeClass* cls = object.GetRuntimeClass();
    // Compared before Serialize runs, so bytes of another schema leave the object untouched.
    if (stored != cls->schema)
        CArchive::ThrowFormatError(std::string("settings value of class ") + cls->name + " has schema " +
                                   std::to_string(stored) + ", expected " + std::to_string(cls->schema));
    object.Serialize(ar);
    // Catches a Serialize that reads less than was stored, which raises no error by itself.
    if (ar.Remaining() != 0)
        CArchive::ThrowFormatError(std::string("settings value of class ") + cls->name + " has " +
                                   std::to_string(ar.Remaining()) + " bytes left over");
}
