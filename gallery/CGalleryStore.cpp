/*
 * Keeps the items of one gallery category in memory and in step with their files. A root must be
 * set before ListCategories can fill the folder list, and SelectCategory then turns a position in
 * that list into a folder and reads its items, shipped ones first and the user's after them.
 * Adding and renaming end in a sort that can move any entry, so both find the entry's new index by
 * its pointer. Disk work comes before the matching change in memory, so a failed save, rename or
 * delete leaves the list as it was.
 */
#include "gallery/CGalleryStore.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "archive/CArchive.h"
#include "base/AppFolders.h"
#include "base/CFilePath.h"
#include "base/CSafeFileWriter.h"
#include "resources/strings/GalleryStringIds.h"
#include "resources/strings/StringTable.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsNames.h"

namespace {

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// does not.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The entries of a folder other than "." and "..", sorted in byte order.
bool ListFolder(const std::string& folder, std::vector<std::string>& names) {
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    // readdir promises no order, and categories are chosen by position, so the sort is what keeps
    // positions the same from run to run.
    std::sort(names.begin(), names.end());
    return true;
}

// A text item compares equal to every item, so it keeps its place at the front.
bool IsText(const CGalleryEntry& entry) {
    return entry.entryType == GalleryEntryType::kText;
}

}  // namespace

void CGalleryStore::LoadRoot(CSettingsKey& machine, const std::string& appFolder) {
    const std::string stored =
        machine.ReadStringOrWriteDefault(kSectionDirectories, kValueGalleryRootDir, kDefaultGalleryRootDir);
    m_root = AppFolders::ResolveBelow(appFolder, stored);
}

bool CGalleryStore::ListCategories() {
    m_categories.clear();
    std::vector<std::string> names;
    if (!ListFolder(m_root, names))
        return false;
    for (const std::string& name : names)
        if (IsFolder(m_root + "/" + name))
            m_categories.push_back(name);
    return true;
}

bool CGalleryStore::HasStandardCategories() const {
    if (int(m_categories.size()) < GalleryKinds::kCategoryCount)
        return false;
    // Extra folders do no harm when they sort after the standard ones. One that sorts first moves
    // the others up by one, so position 0 already fails.
    for (int i = 0; i < GalleryKinds::kCategoryCount; ++i)
        if (GalleryKinds::KindOfFolder(m_categories[size_t(i)]) != EGalleryKind(i))
            return false;
    return true;
}

bool CGalleryStore::SelectCategory(int position) {
    if (position < 0 || position >= int(m_categories.size()))
        return false;
    // Choosing the current category again does not re-read it, so entries that have no file, such
    // as the none background, stay in the list.
    if (position == m_current)
        return true;
    m_entries.clear();
    // Must be set before LoadEntries, which derives both folders from it.
    m_current = position;
    LoadEntries();
    return true;
}

EGalleryKind CGalleryStore::GetKind() const {
    if (m_current < 0 || m_current >= int(m_categories.size()))
        return EGalleryKind::kUnknown;
    return GalleryKinds::KindOfFolder(m_categories[size_t(m_current)]);
}

std::string CGalleryStore::GetCategoryFolder() const {
    if (m_current < 0 || m_current >= int(m_categories.size()))
        return {};
    return m_root + "/" + m_categories[size_t(m_current)];
}

// An empty result means there is no user folder: LoadEntries then skips the second read and
// AddEntry falls back to the shipped folder.
std::string CGalleryStore::GetUserCategoryFolder() const {
    if (m_userRoot.empty() || m_current < 0 || m_current >= int(m_categories.size()))
        return {};
    return m_userRoot + "/" + m_categories[size_t(m_current)];
}

void CGalleryStore::LoadEntries() {
    m_leftOut = 0;
    LoadEntriesOf(GetCategoryFolder());
    const std::string user = GetUserCategoryFolder();
    // With both roots set to the same path, a second read would show each item twice.
    if (!user.empty() && user != GetCategoryFolder())
        LoadEntriesOf(user);
    Sort();
}

void CGalleryStore::LoadEntriesOf(const std::string& folder) {
    std::vector<std::string> names;
    // The result is ignored because a user folder does not exist until the first item is added; it
    // simply yields no names.
    ListFolder(folder, names);
    for (const std::string& fileName : names) {
        const std::string path = folder + "/" + fileName;
        if (!IsRegularFile(path))
            continue;
        auto entry = std::make_unique<CGalleryEntry>();
        try {
            if (!entry->Load(path)) {
                ++m_leftOut;
                continue;
            }
        } catch (const CArchiveException&) {
            ++m_leftOut;
            continue;
        }
        // Sort cannot bring a text item forward, so it is put in front here. Two text items read
        // as a, then b, stand as b, a.
        if (entry->entryType == GalleryEntryType::kText)
            m_entries.insert(m_entries.begin(), std::move(entry));
        else
            m_entries.push_back(std::move(entry));
    }
}

CGalleryEntry* CGalleryStore::GetEntry(int index) const {
    if (index < 0 || index >= int(m_entries.size()))
        return nullptr;
    return m_entries[size_t(index)].get();
}

// The store owns the entry from the call on, so it is destroyed when -1 is returned. An entry
// without a picture source gets no file and no item path here, and Rename and Delete refuse an
// entry whose item path is empty.
int CGalleryStore::AddEntry(std::unique_ptr<CGalleryEntry> entry, bool buildingLibrary, std::string* why) {
    const std::string source = entry->pictureSource;
    entry->MakeThumbnail(source);
    if (!source.empty()) {
        const std::string userFolder = buildingLibrary ? std::string() : GetUserCategoryFolder();
        const std::string folder = userFolder.empty() ? GetCategoryFolder() : userFolder;
        if (!userFolder.empty() && !MakeFolders(userFolder, 0755)) {
            if (why)
                *why = userFolder + ": " + std::strerror(errno);
            return -1;
        }
        const std::string path = GalleryNames::ItemFilePath(folder, entry->name);
        // Set before Save so that the file holds the new value. For the name Dawn in folder
        // G/Lights, that is Dawn.oll while building the library and G/Lights/Dawn.oll otherwise.
        entry->pictureSource = buildingLibrary ? CFilePath(path).GetFileName() : path;
        if (!entry->Save(path, why))
            return -1;
        entry->itemPath = path;
    }
    const CGalleryEntry* added = entry.get();
    m_entries.push_back(std::move(entry));
    Sort();
    return IndexOf(added);
}

int CGalleryStore::AddNoneBackground() {
    auto none = std::make_unique<CGalleryEntry>();
    none->name = StringTable::Load(GalleryString::kNoneBackground);
    // With no data file, applying this entry clears the scene's background picture.
    none->entryType = GalleryEntryType::kBackground;
    none->libraryItem = 1;
    return AddEntry(std::move(none), false);
}

void CGalleryStore::RemoveEntry(int index) {
    if (index >= 0 && index < int(m_entries.size()))
        m_entries.erase(m_entries.begin() + index);
}

int CGalleryStore::IndexOf(const CGalleryEntry* entry) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].get() == entry)
            return int(i);
    return -1;
}

// The shown name is asked for again at each comparison, so it must not vary during a sort. Setting
// a new name function reorders nothing until the next call.
void CGalleryStore::Sort() {
    const auto key = [this](const CGalleryEntry& entry) { return m_shownName ? m_shownName(entry) : entry.name; };
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [&](const std::unique_ptr<CGalleryEntry>& a, const std::unique_ptr<CGalleryEntry>& b) {
                         return !IsText(*a) && !IsText(*b) && key(*a) < key(*b);
                     });
}

bool CGalleryStore::Rename(int& index, const std::string& newName) {
    CGalleryEntry* entry = GetEntry(index);
    if (!entry || entry->itemPath.empty() || !GalleryNames::IsUsableName(newName))
        return false;
    // The item stays in the folder it came from, shipped or user's, whichever category is
    // selected.
    const std::string folder = CFilePath(entry->itemPath).GetFolder();
    const std::string newPath = GalleryNames::ItemFilePath(folder, newName);
    // Another item of that name keeps its file: a rename never overwrites.
    if (newPath != entry->itemPath && IsRegularFile(newPath))
        return false;
    // Renaming to the present name skips this and the check above, and succeeds without touching
    // the disk.
    if (newPath != entry->itemPath && std::rename(entry->itemPath.c_str(), newPath.c_str()) != 0)
        return false;
    entry->name = newName;
    entry->itemPath = newPath;
    Sort();
    index = IndexOf(entry);
    return true;
}

bool CGalleryStore::Delete(int index) {
    CGalleryEntry* entry = GetEntry(index);
    // The file goes first, so an entry whose file cannot be removed stays listed.
    if (!entry || entry->itemPath.empty() || std::remove(entry->itemPath.c_str()) != 0)
        return false;
    RemoveEntry(index);
    return true;
}

// Rename and Delete do not consult this; the caller asks before calling them.
bool CGalleryStore::MayChange(const CGalleryEntry& entry, bool buildingLibrary) {
    return entry.libraryItem == 0 || buildingLibrary;
}
