/*
 * Reads a file block by block and checks the total after each, so `bytes` never exceeds the limit
 * by more than one block.
 */
#include "base/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    // A short last block makes read() fail, but gcount() still tells what arrived.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, size_t(in.gcount()));
        if (bytes.size() > maxBytes) {
            why = "the file is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
    }
    if (in.bad()) {
        why = "the file cannot be read";
        return false;
    }
    return true;
}
