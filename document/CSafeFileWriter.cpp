#include "document/CSafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "document/CStorageException.h"

namespace {

// Attempts at finding a free name before giving up; a clash needs another file of the same
// random name, so more than one attempt is already rare.
constexpr int kMaxNameAttempts = 100;
constexpr size_t kRandomPartLength = 12;
// Keeps the new file's name within the usual 255-byte limit of a file name.
constexpr size_t kMaxBaseNameBytes = 200;

std::string ResolveTarget(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const std::filesystem::path real = std::filesystem::canonical(path, ec);
        if (!ec)
            return real.string();
    }
    return path;  // a dangling link is replaced like any file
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
    const std::filesystem::path p(target);
    const std::string base = p.filename().string().substr(0, kMaxBaseNameBytes);
    return (p.parent_path() / ("." + base + "." + RandomPart() + ".tmp")).string();
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string CannotWriteMessage(const std::string& target, const std::string& step, int error) {
    return "Cannot write \"" + target + "\" (" + step + "): " + std::strerror(error);
}

}  // namespace

CSafeFileWriter::CSafeFileWriter(const std::string& targetPath)
    : m_targetPath(ResolveTarget(targetPath)) {
    // The rename would replace a read-only file too; the user's protection wins.
    if (access(m_targetPath.c_str(), F_OK) == 0 && access(m_targetPath.c_str(), W_OK) != 0)
        throw CStorageException(CStorageException::EKind::kCannotWrite,
                                CannotWriteMessage(m_targetPath, "the file is read-only", errno));
    int error = 0;
    for (int attempt = 0; attempt < kMaxNameAttempts && m_fd < 0; ++attempt) {
        m_tempPath = TempPathFor(m_targetPath);
        // 0666 lets the umask decide, as for any new file the user makes.
        m_fd = open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = errno;
        if (m_fd < 0 && error != EEXIST)
            break;
    }
    if (m_fd < 0)
        throw CStorageException(CStorageException::EKind::kCannotWrite,
                                CannotWriteMessage(m_targetPath, "creating a new file", error));
    // Replacing a file keeps its permissions (a file shared with a group stays shared).
    struct stat st {};
    if (stat(m_targetPath.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        fchmod(m_fd, st.st_mode & 07777);
}

CSafeFileWriter::~CSafeFileWriter() { Discard(); }

void CSafeFileWriter::Write(const void* data, size_t size) {
    if (m_fd < 0)
        Fail("writing after a failure", EBADF);
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail("writing", n < 0 ? errno : EIO);
        p += n;
        size -= size_t(n);
    }
}

void CSafeFileWriter::Commit() {
    if (m_fd < 0)
        Fail("saving after a failure", EBADF);
    if (fsync(m_fd) != 0)
        Fail("syncing", errno);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        Fail("closing", errno);
    if (rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0)
        Fail("replacing the old file", errno);
    m_tempPath.clear();
    SyncFolder();
}

void CSafeFileWriter::WriteFile(const std::string& targetPath, const void* data, size_t size) {
    CSafeFileWriter writer(targetPath);
    writer.Write(data, size);
    writer.Commit();
}

void CSafeFileWriter::Fail(const std::string& step, int error) {
    Discard();
    throw CStorageException(CStorageException::EKind::kCannotWrite,
                            CannotWriteMessage(m_targetPath, step, error));
}

void CSafeFileWriter::Discard() {
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    if (!m_tempPath.empty())
        unlink(m_tempPath.c_str());
    m_tempPath.clear();
}

// Makes the rename itself survive a power cut. The new contents are already in place, so
// a folder that cannot be synced (some network file systems) is not a failed save.
void CSafeFileWriter::SyncFolder() const {
    const int fd = open(FolderOf(m_targetPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}
