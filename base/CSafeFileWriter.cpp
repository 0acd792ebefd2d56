#include "base/CSafeFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <random>

namespace {

// The temporaries of the writes that are open, in fixed slots a signal handler can read:
// 0 free, 1 being filled, 2 holding a path.
constexpr int kPendingSlots = 32;
constexpr size_t kPendingPathBytes = 4096;
struct SPendingTemporary {
    std::atomic<int> state{0};
    char path[kPendingPathBytes];
};
SPendingTemporary g_pending[kPendingSlots];

int ClaimPending(const std::string& path) {
    if (path.size() >= kPendingPathBytes)
        return -1;
    for (int i = 0; i < kPendingSlots; ++i) {
        int expected = 0;
        if (!g_pending[i].state.compare_exchange_strong(expected, 1))
            continue;
        std::memcpy(g_pending[i].path, path.c_str(), path.size() + 1);
        g_pending[i].state.store(2);
        return i;
    }
    return -1;  // more writes at once than slots: that one is only left to the next save
}

// Attempts at finding a free name before giving up; a clash needs another file of the same
// random name, so more than one attempt is already rare.
constexpr int kMaxNameAttempts = 100;
constexpr size_t kRandomPartLength = 12;
// Keeps the new file's name within the usual 255-byte limit of a file name.
constexpr size_t kMaxBaseNameBytes = 200;
// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
constexpr mode_t kUsualNewFileMode = 0666;  // less the umask, which open() applies
// A new file this old was left by a save that never finished (the program was killed); a
// save still running in another process is never near it.
constexpr time_t kStaleTempSeconds = 60 * 60;
constexpr char kTempSuffix[] = ".tmp";

constexpr char kIsFolder[] = "it is a folder";
constexpr char kNotAFile[] = "it is not a file";
constexpr char kReadOnly[] = "the file is read-only";

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = ParentFolder(path);
    return folder.empty() ? std::string(".") : folder;
}

std::string NameOf(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct CResolved {
    std::string path;
    bool ok = true;
    // A link of the kernel's process folders (/dev/stdout is /proc/self/fd/1) names an open
    // file, which is written straight, not replaced under a name that may be gone.
    bool throughProcess = false;
};

// Follows a chain of symbolic links to the name that is not a link (which may not exist
// yet: a dangling link's file is created where it points).
CResolved ResolveLinks(const std::string& path) {
    CResolved r{path};
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(r.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return r;
        if (StartsWith(r.path, "/proc/"))
            r.throughProcess = true;
        // The kernel's own links report no true size, so the buffer is never smaller than
        // the longest path.
        std::string target(std::max(size_t(st.st_size), size_t(PATH_MAX)) + 1, '\0');
        const ssize_t n = ::readlink(r.path.c_str(), target.data(), target.size());
        if (n <= 0 || size_t(n) >= target.size())
            return r;  // changed under us: let the open below report what it finds
        target.resize(size_t(n));
        // A relative link is relative to the folder holding it; the kernel resolves the
        // joined name the same way it resolves the link.
        const std::string folder = ParentFolder(r.path);
        r.path = target.front() == '/' || folder.empty() ? target : folder + "/" + target;
    }
    r.ok = false;
    return r;
}

std::string RandomPart() {
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    std::string s;
    for (size_t i = 0; i < kRandomPartLength; ++i)
        s += kAlphabet[pick(device)];
    return s;
}

// A hidden name beside the target, so a half-written file is not mistaken for a document.
std::string TempPathFor(const std::string& target) {
    const std::string name = NameOf(target).substr(0, kMaxBaseNameBytes);
    return FolderOf(target) + "/." + name + "." + RandomPart() + kTempSuffix;
}

// Whether `entry` is a name TempPathFor gives for the target named `name`.
bool IsTempNameOf(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name.substr(0, kMaxBaseNameBytes) + ".";
    const size_t suffix = sizeof(kTempSuffix) - 1;
    if (entry.size() != prefix.size() + kRandomPartLength + suffix || !StartsWith(entry, prefix.c_str()) ||
        entry.compare(entry.size() - suffix, suffix, kTempSuffix) != 0)
        return false;
    return std::all_of(entry.begin() + long(prefix.size()), entry.end() - long(suffix),
                       [](char c) { return std::isalnum((unsigned char)c) != 0; });
}

// Removes the new files that saves of this target left behind when they were killed: the
// user's own regular files of the target's temporary-name pattern, untouched for an hour.
void RemoveStaleTemps(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempNameOf(entry->d_name, name))
            continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime > kStaleTempSeconds)
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// Makes the rename itself survive a power cut. The new contents are already in place, so
// a folder that cannot be synced (some network file systems) is not a failed save.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

CSafeFileWriter::CSafeFileWriter(const std::string& targetPath, std::optional<mode_t> newFileMode)
    : m_targetPath(targetPath) {
    if (targetPath.empty() || targetPath.back() == '/')
        Fail(targetPath.empty() ? "no file name" : kIsFolder);
    else
        Open(newFileMode);
}

CSafeFileWriter::~CSafeFileWriter() {
    Discard();
}

bool CSafeFileWriter::Open(std::optional<mode_t> newFileMode) {
    struct stat st {};
    if (::stat(m_targetPath.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fail(kIsFolder);
        if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
            return OpenStraight();
        if (!S_ISREG(st.st_mode))
            return Fail(kNotAFile);
    } else if (errno != ENOENT) {
        return FailWithError(errno);
    }
    const CResolved resolved = ResolveLinks(m_targetPath);
    if (!resolved.ok)
        return FailWithError(ELOOP);
    if (resolved.throughProcess)
        return OpenStraight();
    m_targetPath = resolved.path;
    return OpenBeside(newFileMode);
}

bool CSafeFileWriter::OpenStraight() {
    m_straight = true;
    // O_TRUNC only matters for a regular file reached through /proc; devices and pipes
    // ignore it. The open waits for a pipe's reader, as any writer into a pipe does.
    m_fd = ::open(m_targetPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    return m_fd >= 0 || FailWithError(errno);
}

bool CSafeFileWriter::OpenBeside(std::optional<mode_t> newFileMode) {
    struct stat old {};
    const bool replacing = ::stat(m_targetPath.c_str(), &old) == 0;
    // The rename would replace a read-only file too; the user's protection wins.
    if (replacing && ::access(m_targetPath.c_str(), W_OK) != 0)
        return errno == EACCES || errno == EPERM ? Fail(kReadOnly) : FailWithError(errno);
    RemoveStaleTemps(m_targetPath);
    int error = 0;
    for (int attempt = 0; attempt < kMaxNameAttempts && m_fd < 0; ++attempt) {
        m_tempPath = TempPathFor(m_targetPath);
        m_fd = ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kUsualNewFileMode);
        error = errno;
        if (m_fd < 0 && error != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_tempPath.clear();
        return FailWithError(error);
    }
    m_pending = ClaimPending(m_tempPath);
    if (replacing) {
        // A file shared with a group stays shared. Only the superuser may give a file away,
        // and a user only to a group of their own, so the owner is kept where allowed; it is
        // set before the mode, as a change of owner clears the set-id bits.
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0 && ::fchown(m_fd, uid_t(-1), old.st_gid) != 0) {
            // Neither is allowed: the new file keeps this user's group.
        }
        if (::fchmod(m_fd, old.st_mode & 07777) != 0)
            return FailWithError(errno);
    } else if (newFileMode && ::fchmod(m_fd, *newFileMode) != 0) {
        return FailWithError(errno);
    }
    return true;
}

bool CSafeFileWriter::Write(const void* data, size_t size) {
    if (Failed())
        return false;
    if (m_fd < 0)
        return Fail("the file was already written");
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return FailWithError(n < 0 ? errno : EIO);
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool CSafeFileWriter::Commit() {
    if (Failed())
        return false;
    if (m_fd < 0)
        return Fail("the file was already written");
    struct stat st {};
    // Pipes and devices take no sync; a regular file reached through /proc does.
    const bool syncs = !m_straight || (::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode));
    if (syncs && ::fsync(m_fd) != 0)
        return FailWithError(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return FailWithError(errno);
    if (m_straight)
        return true;
    if (::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0)
        return FailWithError(errno);
    ReleasePending();
    m_tempPath.clear();
    SyncFolder(FolderOf(m_targetPath));
    return true;
}

bool CSafeFileWriter::WriteFile(const std::string& targetPath, const void* data, size_t size, std::string* why,
                                std::optional<mode_t> newFileMode) {
    CSafeFileWriter writer(targetPath, newFileMode);
    if (writer.Write(data, size) && writer.Commit())
        return true;
    if (why)
        *why = writer.GetReason();
    return false;
}

bool CSafeFileWriter::Fail(std::string reason) {
    Discard();
    if (m_reason.empty())
        m_reason = std::move(reason);
    return false;
}

bool CSafeFileWriter::FailWithError(int error) {
    // The system's words for these name a directory; the program says folder.
    return Fail(error == EISDIR ? std::string(kIsFolder) : std::string(std::strerror(error)));
}

void CSafeFileWriter::Discard() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
    ReleasePending();
    m_tempPath.clear();
}

void CSafeFileWriter::ReleasePending() {
    if (m_pending >= 0)
        g_pending[m_pending].state.store(0);
    m_pending = -1;
}

void CSafeFileWriter::RemovePendingTemporaries() {
    for (SPendingTemporary& pending : g_pending)
        if (pending.state.load() == 2)
            ::unlink(pending.path);
}

bool MakeFolders(const std::string& folder, mode_t mode) {
    if (folder.empty())
        return false;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) || (errno = ENOTDIR, false);
    const std::string parent = ParentFolder(folder);
    if (!parent.empty() && parent != folder && !MakeFolders(parent, mode))
        return false;
    return ::mkdir(folder.c_str(), mode) == 0 || errno == EEXIST;
}

std::string ParentFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? "/" : path.substr(0, slash);
}
