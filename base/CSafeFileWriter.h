#pragma once
// The one way the program writes a file it keeps: documents, settings, pictures, templates
// and gallery items all go through it.
//
// Replacing a file must never destroy the previous one when a write fails half-way (a full
// disc, a quota, a removed medium). The bytes therefore go to a new file with a unique name
// in the target's own folder (so the final rename stays within one file system and is
// atomic); only when all of it is written and synced is it renamed over the target, and the
// folder is synced so the rename itself survives a power cut. Until Commit succeeds the
// target keeps its old bytes; any failure, or a writer destroyed without Commit, removes the
// new file again.
//
// What the target is decides how it is written:
// - a symbolic link (or a chain of them): the file it finally names is replaced, so the link
//   stays a link;
// - a character device or a pipe (/dev/stdout, /dev/null, a FIFO, a terminal): the bytes go
//   straight into it, as there is no file to replace;
// - a folder, or anything else that is not a regular file: refused;
// - a regular file: replaced, keeping its permission bits (and its owner and group where
//   the user may keep them); a file the user cannot write is refused, as the rename would
//   replace it regardless.
//
// Failures return false and leave the reason (GetReason) for the message the user sees:
// the system's own text ("No space left on device") or the program's ("it is a folder"),
// never naming the path, which the caller's message already names.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CSafeFileWriter {
public:
    // Opens the new file beside `targetPath` (or the target itself, for a device or a pipe).
    // A new file is given `newFileMode` exactly when one is given; otherwise 0666 less the
    // umask, as for any file the user makes. Check Failed() before writing.
    explicit CSafeFileWriter(const std::string& targetPath, std::optional<mode_t> newFileMode = std::nullopt);
    // Removes the new file unless Commit succeeded.
    ~CSafeFileWriter();

    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Appends bytes. False on failure: the new file is then removed and the writer is spent.
    bool Write(const void* data, size_t size);
    // Syncs the new file and renames it over the target. False on failure, as Write.
    bool Commit();

    bool Failed() const { return !m_reason.empty(); }
    // Why the writer failed; empty while it has not.
    const std::string& GetReason() const { return m_reason; }
    // The file that Commit replaces, after following symbolic links.
    const std::string& GetTargetPath() const { return m_targetPath; }
    // The new file being written; empty when writing straight into the target, and once
    // Commit or a failure has disposed of it.
    const std::string& GetTempPath() const { return m_tempPath; }
    // True when the target is a device or a pipe, written without a new file.
    bool WritesStraight() const { return m_straight; }

    // Writes a whole file in one go; on failure `why` (when given) receives the reason.
    static bool WriteFile(const std::string& targetPath, const void* data, size_t size, std::string* why = nullptr,
                          std::optional<mode_t> newFileMode = std::nullopt);
    static bool WriteFile(const std::string& targetPath, const std::vector<uint8_t>& bytes,
                          std::string* why = nullptr, std::optional<mode_t> newFileMode = std::nullopt) {
        return WriteFile(targetPath, bytes.data(), bytes.size(), why, newFileMode);
    }

    // Removes the temporary files of every write still open. Safe in a signal handler (no
    // allocation, no lock), for a program ended by a signal in the middle of a save.
    static void RemovePendingTemporaries();

private:
    bool Open(std::optional<mode_t> newFileMode);
    bool OpenStraight();
    bool OpenBeside(std::optional<mode_t> newFileMode);
    bool Fail(std::string reason);
    bool FailWithError(int error);
    void Discard();
    void ReleasePending();

    std::string m_targetPath;
    std::string m_tempPath;
    std::string m_reason;
    int m_fd = -1;
    bool m_straight = false;
    int m_pending = -1;  // this write's slot among the pending temporaries, or -1
};

// Creates the folder and the folders above it that are missing.
bool MakeFolders(const std::string& folder, mode_t mode);

// The folder holding a file or folder: "/a/b/" and "/a/b" give "/a", "/a" gives "/", and a
// name without "/" gives "". Only "/" separates here: these are the program's own files.
std::string ParentFolder(std::string path);
