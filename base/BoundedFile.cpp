/*
 * The two functions are independent: one hands back a descriptor that the caller must close, the
 * other reads through a stream of its own. Both report failure by their return value plus a reason
 * text.
 */
#include "base/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenRegularFile(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return -1;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the one returned.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = path + " is not a regular file";
        return -1;
    }
    return fd;
}

bool ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& why) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    // The last, shorter block fails the read but has a gcount above zero, so it is still appended.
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
