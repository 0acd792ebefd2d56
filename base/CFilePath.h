#pragma once
// A path and its parts. Both "/" and "\" separate folders, so names written into documents,
// templates and gallery items on Windows ("Gallery\Objects\ship.oll") keep working; a
// leading drive ("C:") is recognised as well.
//
//   C:\Scenes\ship.old.orv   folder C:\Scenes   name ship.old.orv   title ship.old   extension orv
//
// The extension and title come from the file name only, so a "." in a folder name
// ("/home/me/my.scenes/ship") is never taken for an extension. The folder of a file in a
// root keeps the root's separator ("/ship.orv" is in "/", "C:\ship.orv" in "C:\"), so it
// still names that root.

#include <string>
#include <utility>

class CFilePath {
public:
    CFilePath() = default;
    explicit CFilePath(std::string path) : m_path(std::move(path)) {}

    const std::string& GetPath() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

    // Text after the file name's last "."; empty when it has none.
    std::string GetExtension() const;
    // The file name's text before its last "."; empty when it has no ".".
    std::string GetFileTitle() const;
    // Text after the last separator, or after the drive; the whole path when neither occurs.
    std::string GetFileName() const;
    // The path less its file name and the separator before it.
    std::string GetFolder() const;

    // Replaces the extension, or appends one, adding the "." when `extension` lacks it;
    // an empty extension removes it together with its ".".
    void SetExtension(const std::string& extension);

private:
    size_t FileNameStart() const;
    size_t DriveLength() const;

    std::string m_path;
};
