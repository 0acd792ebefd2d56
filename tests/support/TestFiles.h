#pragma once
// Whole-file reads and writes that bypass the code under test.

#include <cstdint>
#include <string>
#include <vector>

// The file's bytes; empty when it cannot be read.
std::vector<uint8_t> ReadAll(const std::string& path);
// Replaces the file by the bytes; a failure is a test failure.
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes);
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& text);
