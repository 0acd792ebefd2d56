#pragma once
// One settings file as the program sees it. Every CSettingsKey naming the same file shares
// one store, so two keys of a scope (the application's and a command's own) never undo each
// other's writes.
//
// Reads see the file as it is on disk: it is read again whenever it changed since (another
// process, or an administrator's edit). Every change is saved at once through an atomic
// replace, or once at the end of a write group (CSettingsWriteGroup). When the file cannot
// take a change (a machine-wide file this user may not write, a full disk) the change still
// holds in memory for the rest of the run, and the file is not read again until a later save
// succeeds, so the run stays consistent with itself.
//
// A damaged file is reported once, moved aside as <name>.damaged (or .damaged-2 ...) and
// replaced by an empty store, so the defaults apply and nothing is silently lost. When it
// cannot be moved aside it is left alone: the defaults apply in memory and the file is never
// overwritten.
//
// A store opened for reading only (the machine-wide settings at run time) never writes,
// moves or makes its file: its changes hold in memory for the run, as for a file this user
// may not write.
//
// Not for use from several threads at once (the program has one user-interface thread);
// only the sharing of stores between keys is guarded.

#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

#include "settings/CSettingsDamage.h"
#include "settings/CSettingsFile.h"

class CSettingsStore {
public:
    enum class EAccess { kReadWrite, kReadOnly };

    // The store of a file; `newFileMode` is used when the file has to be created. Keys of one
    // file and one access share a store.
    static std::shared_ptr<CSettingsStore> Open(const std::string& path, mode_t newFileMode,
                                                EAccess access = EAccess::kReadWrite);

    // Replaces the reporter of damaged files; an empty function restores the default, which
    // writes one line on stderr.
    static void SetDamageReporter(SettingsDamageReporter reporter);

    const std::string& GetPath() const { return m_path; }

    const CSettingsFile& View();
    // Applies `edit` (which returns whether it changed anything) and saves. False when the
    // file could not be saved; the change holds for this run all the same.
    bool Change(const std::function<bool(CSettingsFile&)>& edit);

    // While a group is open, changes are kept and saved once when the outermost group ends.
    void BeginGroup() { ++m_groupDepth; }
    // False when the file could not take the changes.
    bool EndGroup();

    // Why the last save failed ("No space left on device", "Permission denied"); empty
    // after a save that succeeded, and while a damaged or unreadable file is kept as it is.
    const std::string& GetWriteError() const { return m_writeError; }

private:
    CSettingsStore(std::string path, mode_t newFileMode, EAccess access);

    struct SStamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0;  // nanoseconds
        long long changed = 0;   // nanoseconds
        bool operator==(const SStamp& o) const;
    };

    void Refresh();
    void Load(int fd, bool isRegularFile, const SStamp& stamp);
    void SetAsideDamaged(const std::string& why);
    bool Flush();
    bool Save();
    static SStamp StampOf(const std::string& path);

    std::string m_path;
    mode_t m_newFileMode;
    EAccess m_access;
    CSettingsFile m_file;
    SStamp m_stamp;
    bool m_loaded = false;
    bool m_unsaved = false;   // m_file holds changes the file does not
    bool m_keepFile = false;  // the file on disk must not be replaced (unreadable or damaged)
    int m_groupDepth = 0;
    std::string m_writeError;
};
