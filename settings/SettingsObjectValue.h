#pragma once
// The stored form of an object value: the object's class schema as an unsigned 16-bit
// number, then the object's own Serialize output, all through the archive encoding.

#include <cstdint>
#include <vector>

#include "archive/CObject.h"

std::vector<uint8_t> EncodeObjectValue(const CObject& object);

// Reads an object value into `object`. Throws CArchiveException when the stored schema is not
// the object's class schema (no class of the program reads older schemas), when the bytes
// are damaged, or when bytes are left over after the object. `object` may then be half
// read: callers read into a fresh object and keep it only on success.
void DecodeObjectValue(const std::vector<uint8_t>& bytes, CObject& object);
