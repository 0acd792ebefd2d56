/*
 * Splits a path held as plain text, without touching the disk. The offset where the file name
 * starts, found from the last separator or else the drive, is what name, title, extension and
 * folder are all cut from, so they agree on where the folder part ends.
 */
#include "base/CFilePath.h"

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

// A drive is a letter and ":" at the very start; elsewhere ":" is an ordinary character
// of Linux file names ("Scene 10:30.orv").
size_t CFilePath::DriveLength() const {
    return m_path.size() >= 2 && IsAsciiLetter(m_path[0]) && m_path[1] == ':' ? 2 : 0;
}

size_t CFilePath::FileNameStart() const {
    const size_t separator = m_path.find_last_of("/\\");
    // "C:ship.orv" has no separator, so its name starts at 2, just past the drive.
    return separator == std::string::npos ? DriveLength() : separator + 1;
}

std::string CFilePath::GetFileName() const {
    return m_path.substr(FileNameStart());
}

std::string CFilePath::GetExtension() const {
    const std::string name = GetFileName();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFilePath::GetFileTitle() const {
    const std::string name = GetFileName();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::string CFilePath::GetFolder() const {
    const size_t start = FileNameStart();
    const size_t drive = DriveLength();
    if (start == 0 || !IsSeparator(m_path[start - 1]))
        return m_path.substr(0, start);  // nothing, or a bare drive
    const size_t separator = start - 1;
    // For "C:\ship.orv" the separator index and the drive length are both 2, so "C:\" is kept;
    // "C:\a\ship.orv" gives "C:\a".
    return m_path.substr(0, separator == drive ? separator + 1 : separator);
}

void CFilePath::SetExtension(const std::string& extension) {
    const size_t start = FileNameStart();
    const size_t dot = m_path.rfind('.');
    // The search covered the whole path, so a dot before the file name, as in "my.scenes/ship",
    // must not be cut at.
    if (dot != std::string::npos && dot >= start)
        m_path.erase(dot);
    const std::string bare = !extension.empty() && extension.front() == '.' ? extension.substr(1) : extension;
    if (!bare.empty())
        m_path += '.' + bare;
}
