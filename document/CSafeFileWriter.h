#pragma once
// Saving must never destroy the previous file when a write fails half-way (a full disc, a
// quota, a removed medium). The bytes therefore go to a new file with a unique name in the
// target's own folder (so the final rename stays within one file system and is atomic);
// only when all of it is written and synced is it renamed over the target. Until Commit
// succeeds the target keeps its old bytes, and any failure, or a writer that is destroyed
// without Commit, removes the new file again.
//
// Documents, templates, gallery items and the settings all save through this.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CSafeFileWriter {
public:
    // Creates the new file beside `targetPath`. When the target is a symbolic link, the file
    // it points to is the one replaced, so the link survives. Throws CStorageException
    // (kCannotWrite) when the folder does not take a new file or the target is read-only.
    explicit CSafeFileWriter(const std::string& targetPath);
    // Removes the new file unless Commit succeeded.
    ~CSafeFileWriter();

    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Appends bytes to the new file. On failure the new file is removed and
    // CStorageException (kCannotWrite) is thrown; the writer is then spent.
    void Write(const void* data, size_t size);
    // Syncs the new file to the disc and renames it over the target. On failure as Write.
    void Commit();

    // The file that Commit replaces, after following a symbolic link.
    const std::string& GetTargetPath() const { return m_targetPath; }
    // The new file being written; empty once Commit or a failure has disposed of it.
    const std::string& GetTempPath() const { return m_tempPath; }

    // Writes a whole file in one go.
    static void WriteFile(const std::string& targetPath, const void* data, size_t size);
    static void WriteFile(const std::string& targetPath, const std::vector<uint8_t>& bytes) {
        WriteFile(targetPath, bytes.data(), bytes.size());
    }

private:
    [[noreturn]] void Fail(const std::string& step, int error);
    void Discard();
    void SyncFolder() const;

    std::string m_targetPath;
    std::string m_tempPath;
    int m_fd = -1;
};
