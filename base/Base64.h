#pragma once
// Base64 (standard alphabet, with padding) for the binary values of the settings file.

#include <cstdint>
#include <string>
#include <vector>

std::string EncodeBase64(const std::vector<uint8_t>& bytes);

// Strict: only the standard alphabet, a length that is a multiple of four and padding only
// at the end. False (and `out` unspecified) for anything else.
bool DecodeBase64(const std::string& text, std::vector<uint8_t>& out);
