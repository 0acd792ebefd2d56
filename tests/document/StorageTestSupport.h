#pragma once
// Small helpers shared by the storage tests: a private folder that is removed afterwards,
// whole-file reads and writes that bypass the code under test, and reproducible bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/CTempDir.h"
#include "tests/support/TestFiles.h"

namespace StorageTestSupport {

// Bytes that differ from position to position, so a shifted or repeated block shows.
inline std::vector<uint8_t> Pattern(size_t size, uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = uint8_t(gen());
    return bytes;
}

inline std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace StorageTestSupport
