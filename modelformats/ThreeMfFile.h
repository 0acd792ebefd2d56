#pragma once
// The 3MF package of print objects through lib3MF (see modelexport/MeshWriters.h).

#include <cstdint>
#include <string>
#include <vector>

#include "modelexport/PrintModel.h"

namespace ThreeMfFile {

bool Write(const std::vector<CPrintObject>& objects, std::vector<uint8_t>& out, std::string* why);

}  // namespace ThreeMfFile
