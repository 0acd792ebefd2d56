#include "settings/CSettingsStore.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "base/CSafeFileWriter.h"
#include "archive/CArchive.h"

namespace {

constexpr char kNewFileHeader[] =
    "# Orvia settings. A value is written as  name = number:42,  name = string:\"text\"\n"
    "# (escapes \\\\ \\\" \\n \\r \\t \\xHH)  or  name = binary:BASE64.\n";
constexpr int kMaxDamagedCopies = 20;

std::mutex g_mutex;  // guards the two below

// The pointers are weak, so the map does not keep a store alive: it goes when its last outside
// owner lets go. An expired entry stays until the next Open sweeps it out.
std::map<std::string, std::weak_ptr<CSettingsStore>>& Stores() {
    static std::map<std::string, std::weak_ptr<CSettingsStore>> stores;
    return stores;
}

SettingsDamageReporter& Reporter() {
    static SettingsDamageReporter reporter;
    return reporter;
}

void ReportOnStderr(const CSettingsDamage& d) {
    if (d.keptCopy.empty())
        std::fprintf(stderr,
                     "Orvia: the settings file %s is damaged (%s); it is left as it is "
                     "and the default settings are used.\n",
                     d.path.c_str(), d.reason.c_str());
    else
        std::fprintf(stderr,
                     "Orvia: the settings file %s was damaged (%s); it was kept as %s "
                     "and the default settings are used.\n",
                     d.path.c_str(), d.reason.c_str(), d.keptCopy.c_str());
}

void Report(const CSettingsDamage& damage) {
    SettingsDamageReporter reporter;
    {
        // The reporter is copied under the lock and called after it is released. The mutex is not
        // recursive, so a reporter that called Open or SetDamageReporter would otherwise deadlock.
        std::lock_guard<std::mutex> lock(g_mutex);
        reporter = Reporter();
    }
    if (reporter)
        reporter(damage);
    else
        ReportOnStderr(damage);
}

// The program changes its working folder (to the last document folder), so a relative name
// is made absolute once. A settings file kept as a link (as configuration managers do) is
// replaced at its target, so the link survives the rename of every save.
std::string ResolvePath(const std::string& path) {
    std::string absolute = path;
    if (absolute.empty() || absolute.front() != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        if (cwd) {
            absolute = std::string(cwd) + '/' + path;
            std::free(cwd);
        }
    }
    struct stat st;
    // Only a link in the last part of the path is followed here. A link whose target does not
    // exist makes realpath fail, and the link's own path is then used.
    if (::lstat(absolute.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return absolute;
    char* real = ::realpath(absolute.c_str(), nullptr);
    if (!real)
        return absolute;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

// On failure errno tells the caller why: EEXIST means the target name is taken and another may be
// tried. The fallback sets it by hand to keep that meaning.
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat st;  // a file system without the no-replace rename
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

long long Nanoseconds(const timespec& t) {
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

bool ReadAtMost(int fd, size_t limit, std::string& out) {
    out.clear();
    char buffer[65536];
    // A file over the limit still returns true, with `out` longer than `limit` by at most one
    // buffer, so memory stays bounded however large the file is.
    while (out.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buffer, size_t(n));
    }
    return true;
}

}  // namespace

bool CSettingsStore::SStamp::operator==(const SStamp& o) const {
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
           changed == o.changed;
}

CSettingsStore::SStamp CSettingsStore::StampOf(const std::string& path) {
    SStamp stamp;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        stamp.exists = true;
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.size = st.st_size;
        stamp.modified = Nanoseconds(st.st_mtim);
        stamp.changed = Nanoseconds(st.st_ctim);
    }
    return stamp;
}

std::shared_ptr<CSettingsStore> CSettingsStore::Open(const std::string& path, mode_t newFileMode, EAccess access) {
    const std::string resolved = ResolvePath(path);
    std::lock_guard<std::mutex> lock(g_mutex);
    auto& stores = Stores();
    for (auto it = stores.begin(); it != stores.end();)
        it = it->second.expired() ? stores.erase(it) : std::next(it);
    // A NUL cannot occur in a path, so the read-only store's name never meets a file's.
    std::weak_ptr<CSettingsStore>& slot = stores[access == EAccess::kReadOnly ? resolved + '\0' : resolved];
    if (auto existing = slot.lock())
        return existing;
    std::shared_ptr<CSettingsStore> store(new CSettingsStore(resolved, newFileMode, access));
    slot = store;
    return store;
}

void CSettingsStore::SetDamageReporter(SettingsDamageReporter reporter) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Reporter() = std::move(reporter);
}

CSettingsStore::CSettingsStore(std::string path, mode_t newFileMode, EAccess access)
    : m_path(std::move(path)), m_newFileMode(newFileMode), m_access(access) {}

const CSettingsFile& CSettingsStore::View() {
    Refresh();
    return m_file;
}

bool CSettingsStore::Change(const std::function<bool(CSettingsFile&)>& edit) {
    // The edit must start from the file's present content, or saving would write back old values
    // over another process's change.
    Refresh();
    if (edit(m_file))
        m_unsaved = true;
    return m_groupDepth > 0 || Flush();
}

bool CSettingsStore::EndGroup() {
    if (m_groupDepth > 0)
        --m_groupDepth;
    // With two nested groups the first call takes the depth from 2 to 1 and returns true without
    // saving; the second reaches 0 and saves. A true from an inner group therefore does not mean
    // that anything is on disk.
    return m_groupDepth > 0 || Flush();
}

bool CSettingsStore::Flush() {
    if (!m_unsaved)
        return true;
    if (m_access == EAccess::kReadOnly) {
        m_writeError = "the file is only read while the program runs";
        return false;
    }
    if (m_keepFile) {
        m_writeError = "the file could not be read, so it is left as it is";
        return false;
    }
    if (!Save())
        return false;
    m_unsaved = false;
    return true;
}

void CSettingsStore::Refresh() {
    if (m_unsaved)
        return;
    // Non-blocking, so that a pipe put in the file's place cannot stall the program.
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either. Any other error counts as a file that is there.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        const SStamp stamp = missing ? SStamp{} : StampOf(m_path);
        if (m_loaded && stamp == m_stamp)
            return;
        m_loaded = true;
        m_stamp = stamp;
        m_keepFile = !missing;  // there but unreadable: use the defaults, never replace it
        // A missing file starts from the header text so that the first save can write it out; an
        // unreadable one is never saved over and needs no header.
        m_file = missing ? CSettingsFile::Parse(kNewFileHeader) : CSettingsFile();
        return;
    }
    struct stat st = {};
    SStamp stamp;
    // The stamp comes from the open descriptor, so it belongs to the very file that Load reads
    // even if the path is replaced in between.
    const bool statted = ::fstat(fd, &st) == 0;
    if (statted) {
        stamp.exists = true;
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.size = st.st_size;
        stamp.modified = Nanoseconds(st.st_mtim);
        stamp.changed = Nanoseconds(st.st_ctim);
    }
    if (!m_loaded || !(stamp == m_stamp))
        Load(fd, statted && S_ISREG(st.st_mode), stamp);
    ::close(fd);
}

void CSettingsStore::Load(int fd, bool isRegularFile, const SStamp& stamp) {
    m_loaded = true;
    m_stamp = stamp;
    m_keepFile = false;
    std::string text;
    // Folders, pipes and devices end up here as well as failed reads: the defaults apply and the
    // file is kept.
    if (!isRegularFile || !ReadAtMost(fd, CSettingsFile::kMaxFileBytes, text)) {
        m_file = CSettingsFile();
        m_keepFile = true;
        return;
    }
    try {
        m_file = CSettingsFile::Parse(text);
    } catch (const CArchiveException& e) {
        SetAsideDamaged(e.what());
    }
}

void CSettingsStore::SetAsideDamaged(const std::string& why) {
    CSettingsDamage damage{m_path, std::string(), why};
    for (int n = 1; m_access == EAccess::kReadWrite && n <= kMaxDamagedCopies; ++n) {
        const std::string copy = m_path + ".damaged" + (n > 1 ? "-" + std::to_string(n) : "");
        if (MoveWithoutReplacing(m_path, copy)) {
            damage.keptCopy = copy;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    if (damage.keptCopy.empty()) {
        // Left in place: its stamp stays the remembered one, so it is reported only once.
        m_file = CSettingsFile();
        m_keepFile = true;
    } else {
        m_file = CSettingsFile::Parse(kNewFileHeader);
        m_stamp = StampOf(m_path);
    }
    Report(damage);
}

bool CSettingsStore::Save() {
    const std::string text = m_file.Format();
    if (text.size() > CSettingsFile::kMaxFileBytes) {
        m_writeError = "the settings are too large to be read back";
        return false;
    }
    // The folders are made with the search bits of the file's read bits, so whoever may
    // read the file may reach it.
    const mode_t folderMode = m_newFileMode | ((m_newFileMode & 0444) >> 2) | 0700;
    if (!MakeFolders(ParentFolder(m_path), folderMode)) {
        m_writeError = std::string("cannot make its folder: ") + std::strerror(errno);
        return false;
    }
    if (!CSafeFileWriter::WriteFile(m_path, text.data(), text.size(), &m_writeError, m_newFileMode))
        return false;
    m_writeError.clear();
    // Without the new stamp the next Refresh would take this save for an outside change and parse
    // the file again.
    m_stamp = StampOf(m_path);
    m_keepFile = false;
    return true;
}
