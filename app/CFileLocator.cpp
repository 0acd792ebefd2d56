/*
 * Finds a file by exact name or wildcard pattern and asks for its disc when it is missing.
 * LocateFile settles the path and tries Matches; for entries other than the user's own it tries
 * again after each prompt, until a match or a cancel. Matches tests the exact path before it lists
 * the folder through FindMatchingFiles, which compares names with MatchFrom. A folder that cannot
 * be listed counts as holding no match.
 */
#include "app/CFileLocator.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/CFilePath.h"

namespace fs = std::filesystem;

namespace FileLocator {

namespace {

char Lower(char c) {
    return char(std::tolower(static_cast<unsigned char>(c)));
}

// On a mismatch the last star takes one more character and matching resumes just after it. For
// "*.3DW" and "a.b.3dw" the star first takes "a", fails at "b" against "3", then grows to "a.b"
// and the rest matches.
bool MatchFrom(const std::string& pattern, size_t p, const std::string& name, size_t n) {
    // Iterative matching with one remembered "*": linear in practice, never recursive.
    size_t starPattern = std::string::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // The name is used up, so the rest of the pattern may only be stars, which also match an empty
    // run.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string FolderOf(const std::string& pattern) {
    const CFilePath path(pattern);
    if (path.GetFileName() == pattern)
        return std::string();
    const std::string folder = path.GetFolder();
    return folder.empty() ? std::string("/") : folder;
}

bool ExistsExactly(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Matches(std::string& path) {
    if (!HasWildcards(path) && ExistsExactly(path))
        return true;
    const std::vector<std::string> found = FindMatchingFiles(path);
    if (found.empty())
        return false;
    // A wildcard pattern is left as it is; otherwise the first name listed wins when several
    // differ only in case.
    if (!HasWildcards(path))
        path = found.front();
    return true;
}

}  // namespace

bool HasWildcards(const std::string& pattern) {
    return CFilePath(pattern).GetFileName().find_first_of("*?") != std::string::npos;
}

bool NameMatches(const std::string& pattern, const std::string& name) {
    return MatchFrom(pattern, 0, name, 0);
}

std::vector<std::string> FindMatchingFiles(const std::string& pattern) {
    const std::string folder = FolderOf(pattern);
    const std::string namePattern = CFilePath(pattern).GetFileName();
    std::vector<std::string> found;
    if (namePattern.empty())
        return found;
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
    // An error ends the loop, and the names found before it are still returned.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (NameMatches(namePattern, name))
            found.push_back(folder.empty() ? name : (fs::path(folder) / name).string());
    }
    return found;
}

int LocateFile(std::string& path, ELocateEntry entry, const std::string& subFolder, int messageId,
               const std::string& discLabel, IFileLocatorPrompt& prompt) {
    // The caller's path keeps this folder even when nothing is found.
    if (entry == ELocateEntry::kLibraryItem && !subFolder.empty())
        path = (fs::path(subFolder) / CFilePath(path).GetFileName()).string();
    if (Matches(path))
        return kFound;

    bool found = false;
    if (entry != ELocateEntry::kUserItem) {
        while (!found && prompt.AskForDisc(discLabel))
            found = Matches(path);
    }
    if (found)
        return kFound;
    if (messageId != 0)
        prompt.ShowFileError(messageId, path);
    return kNotFound;
}

}  // namespace FileLocator
