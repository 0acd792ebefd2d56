/*
 * Fills a temporary file beside the target, syncs it, renames it over the target and then syncs
 * the folder. ParentFolder names the folder to sync and is also the step by which MakeFolders
 * climbs to the first folder that exists.
 */
#include "base/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // Interrupted before a byte went out, so the same rest is tried again; a short write just
        // advances `done`.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// The rename itself must reach the disk too, or a crash could bring back the old name.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& data, mode_t mode) {
    std::string name = path + ".XXXXXX";
    // mkostemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string temp(buffer.data());
    // mkostemp creates the file for its owner only, so the mode is set here, unaffected by the
    // umask. The sync must precede the rename, or a crash could leave the new name on incomplete
    // data.
    const bool written = WriteAll(fd, data) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    const std::string folder = ParentFolder(path);
    SyncFolder(folder.empty() ? "." : folder);
    return true;
}

bool MakeFolders(const std::string& folder, mode_t mode) {
    if (folder.empty())
        return false;
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const std::string parent = ParentFolder(folder);
    // mkdir makes one level only, so parents come first; "/" is its own parent, which ends the
    // climb.
    if (!parent.empty() && parent != folder && !MakeFolders(parent, mode))
        return false;
    // Another process may have made the folder since the stat.
    return ::mkdir(folder.c_str(), mode) == 0 || errno == EEXIST;
}

std::string ParentFolder(std::string path) {
    // Stopping at one character keeps "/" itself.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? "/" : path.substr(0, slash);
}
