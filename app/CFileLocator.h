#pragma once
// Finding the files of wizard templates and gallery items, which may live on the program's
// disc or removable medium rather than on the hard disk. When the file is not there the
// user is asked to insert the medium, again and again until the file appears or they give
// up; items the user made themselves are never looked for on the medium.
//
// Patterns may hold the wildcards "*" and "?" in their file-name part ("Titles/*.3DW").
// Names compare without regard to ASCII case, as on the file systems the templates and
// items were first made on: a stored "SHIP.WRL" finds ship.wrl, and the path is then
// rewritten to the name really on disk.

#include <string>
#include <vector>

// What the file belongs to: nothing (a wizard template), an item of the program's own
// library (stored as a bare file name, looked up in a media folder), or a user's item
// (stored with its full path).
enum class ELocateEntry { kNone, kLibraryItem, kUserItem };

// The user's side of the search; the application shows message boxes, tests answer here.
class IFileLocatorPrompt {
public:
    virtual ~IFileLocatorPrompt() = default;
    // Asks for the disc or medium with this label; false when the user cancelled.
    virtual bool AskForDisc(const std::string& discLabel) = 0;
    // Tells the user the file was not found (`messageId` formatted with the path).
    virtual void ShowFileError(int messageId, const std::string& path) = 0;
};

namespace FileLocator {

inline constexpr int kFound = 0;
inline constexpr int kNotFound = 1;

// Whether the file-name part holds "*" or "?".
bool HasWildcards(const std::string& pattern);
// "*" any run of characters, "?" one character, the rest compared without regard to ASCII
// case.
bool NameMatches(const std::string& pattern, const std::string& name);
// The paths of the folder's entries that match the pattern's file-name part, in the order
// the folder lists them ("." and ".." never match). A pattern without a folder looks in the
// current directory.
std::vector<std::string> FindMatchingFiles(const std::string& pattern);

// kFound when a file matching `path` exists (after the medium was inserted, perhaps),
// kNotFound when the caller should give up; the user has then been told when `messageId`
// is not 0. For a library item with a `subFolder`, `path` becomes that folder and the file
// name first. A path found under another case is rewritten to the name on disk.
int LocateFile(std::string& path, ELocateEntry entry, const std::string& subFolder, int messageId,
               const std::string& discLabel, IFileLocatorPrompt& prompt);

}  // namespace FileLocator
