#pragma once
// Where the program finds its own files. The application folder (the "AppDir" setting)
// defaults to the installed data folder, which lies beside the executable's folder
// (<prefix>/bin/orvia and <prefix>/share/orvia), or, for a program run from its build
// tree, the source tree's data folder. The media folders are stored as given ("VRML",
// "Bitmaps/Textures"); a relative one lies below the application folder, whatever the
// current directory is.
//
// Help is a set of HTML pages in the application folder's "help" folder; index.html takes
// the place of the old "Orvia.hlp".

#include <string>

namespace AppFolders {

inline constexpr char kInstalledDataBelowExecutable[] = "../share/orvia";
inline constexpr char kHelpFolder[] = "help";
inline constexpr char kHelpIndexPage[] = "index.html";
inline constexpr char kWalkthroughPage[] = "walkthrough.html";
// The shipped wizard templates, below the installed data folder.
inline constexpr char kTemplatesFolder[] = "templates";

// `<executableFolder>/../share/orvia` when that folder exists; else `buildDataFolder` when
// it is given and exists; else the first (where an installation would put it).
std::string FindInstalledDataFolder(const std::string& executableFolder, const std::string& buildDataFolder);

// An absolute folder as it is; a relative one below `appFolder`. "\" separators of
// settings written on Windows become "/".
std::string ResolveBelow(const std::string& appFolder, const std::string& folder);

// `<appFolder>/help/<page>`.
std::string HelpPagePath(const std::string& appFolder, const std::string& page);
// The help page to open: the application folder's, or when it has none the installed data
// folder's (an application folder set by an older installation); empty when neither holds
// the page.
std::string FindHelpPage(const std::string& appFolder, const std::string& installedDataFolder,
                         const std::string& page);

// The application folder to use: the stored "AppDir" when it holds the program's data (the
// help index), else the installed data folder. The setting is machine-wide, so a folder
// written by another copy of the program (a build tree since removed) must not pin this
// copy to it.
std::string UsableAppFolder(const std::string& storedFolder, const std::string& installedDataFolder);

// The user's home folder: $HOME when it is absolute, else the password database's.
std::string HomeFolder();
// An XDG base folder: the variable's value when it is absolute (relative ones are not valid
// XDG folders and are ignored), else `belowHome` below the home folder. For example
// XdgFolder("XDG_DATA_HOME", ".local/share").
std::string XdgFolder(const char* variable, const char* belowHome);
// The folder of the user's own data: gallery items, wizard templates
// ($XDG_DATA_HOME/orvia). The shipped ones stay read-only in the installed data folder.
std::string UserDataFolder();
inline constexpr char kUserGalleryFolder[] = "Gallery";

// The form a folder is stored in: a bare drive ("C:") gets its separator ("C:\"), so it
// still names the drive's root rather than its current folder.
std::string FolderSettingValue(const std::string& folder);

}  // namespace AppFolders
