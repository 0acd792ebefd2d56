#pragma once
// The desktop's list of recently used files: the XBEL bookmark file
// $XDG_DATA_HOME/recently-used.xbel that the desktop's file chooser, file managers and
// "recent" views share. Scenes the program opens or saves are added there beside the File
// menu's own four (CRecentFiles), with the scene's file type and this program as the one
// that used them.
//
// The file belongs to every program of the user's session, so it is changed with care:
// other entries and anything this program does not know stay as they are; a file that
// cannot be read as such a list (damaged, too large, of another kind) is left alone rather
// than replaced; and the new list replaces the old as a whole (written beside it, then
// renamed), so a failure never leaves half a file.

#include <QDateTime>
#include <string>

class CDesktopRecentFiles {
public:
    static constexpr char kFileName[] = "recently-used.xbel";
    static constexpr char kApplicationName[] = "Orvia";
    // How the desktop starts this program on a recent file (%u: the file's URI).
    static constexpr char kApplicationExec[] = "orvia %u";
    static constexpr char kDocumentMimeType[] = "application/x-orvia-scene";
    // A list larger than this is not read (nor replaced).
    static constexpr qint64 kMaxFileBytes = qint64(32) << 20;

    // $XDG_DATA_HOME/recently-used.xbel; ~/.local/share/ when XDG_DATA_HOME is not set or
    // not an absolute path.
    static std::string DefaultPath();

    explicit CDesktopRecentFiles(std::string listPath = DefaultPath());

    // Records that the file was used at `when`: a new entry, or the file's entry renewed
    // with this program's count raised by one. False (the list untouched) when the list
    // cannot be read or written.
    bool Add(const std::string& filePath, const QDateTime& when = QDateTime::currentDateTimeUtc()) const;

    const std::string& GetPath() const { return m_path; }

private:
    std::string m_path;
};
