#pragma once
// The gallery's folders and the items of the category shown.
//
// The root holds one folder per category; the category buttons choose a folder by its
// position in the byte-ordered list of folder names. Only the chosen category's items are
// in memory: choosing another frees them and reads the new folder. Item files that cannot
// be read are left out and counted, so the panel can say so in the hint line.
//
// Items of the program's own library (library item 1) are part of the installation: the
// user cannot rename or delete them unless the library is being built.
//
// The user's own items live in a second root of the same category folders (the user's data
// folder, AppFolders::UserDataFolder), shown together with the shipped ones: items the user
// adds go there, so an installed copy that the user may not write works all the same. While
// the library is being built, items go into the shipped folders. Without a user root every
// item goes into the shipped folders.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gallery/CGalleryEntry.h"
#include "gallery/GalleryKinds.h"

class CSettingsKey;

class CGalleryStore {
public:
    // The gallery root from the machine-wide settings ("Directories"/"GalleryRootDir",
    // default "Gallery", written back when missing); a relative one lies below the
    // application folder, like the program's other media folders.
    void LoadRoot(CSettingsKey& machine, const std::string& appFolder);
    void SetRoot(std::string root) { m_root = std::move(root); }
    const std::string& GetRoot() const { return m_root; }
    // The root of the user's own items; its category folders are made when an item is added.
    void SetUserRoot(std::string root) { m_userRoot = std::move(root); }
    const std::string& GetUserRoot() const { return m_userRoot; }

    // Reads the root's sub-folder names, sorted in byte order; false when the root cannot
    // be listed.
    bool ListCategories();
    const std::vector<std::string>& GetCategories() const { return m_categories; }
    // Whether the five category folders are all there, each at its button's position.
    bool HasStandardCategories() const;

    // Chooses the folder at that position; when it differs from the current one the
    // entries are freed and the folder's items read. False for a position with no folder.
    bool SelectCategory(int position);
    int GetCurrentCategory() const { return m_current; }
    EGalleryKind GetKind() const;
    // The chosen category's folder below the root, and below the user root (empty without
    // one).
    std::string GetCategoryFolder() const;
    std::string GetUserCategoryFolder() const;
    // How many item files of the last category read were left out as damaged.
    int GetLeftOutCount() const { return m_leftOut; }

    const std::vector<std::unique_ptr<CGalleryEntry>>& GetEntries() const { return m_entries; }
    CGalleryEntry* GetEntry(int index) const;
    int GetCount() const { return int(m_entries.size()); }

    // Makes the thumbnail from the entry's picture source and, when it has one, saves the
    // item file in the current category's folder, the user's unless the library is being
    // built (the picture source becoming the item file's name for library items, else its
    // path); then keeps the entry in order. Returns its index, or -1 when the file could
    // not be written (`why` then says why).
    int AddEntry(std::unique_ptr<CGalleryEntry> entry, bool buildingLibrary, std::string* why = nullptr);
    // The " None" background at the top of the Backgrounds list (no file).
    int AddNoneBackground();
    void RemoveEntry(int index);
    int IndexOf(const CGalleryEntry* entry) const;
    // Stable, by name in byte order (by the name SetShownName gives, when it gave one); a
    // text item stays where it is (it compares equal to every item).
    void Sort();
    // The name the panel orders an entry by (the shipped items' in the user's language); the
    // files keep their names.
    void SetShownName(std::function<std::string(const CGalleryEntry&)> shown) { m_shownName = std::move(shown); }

    // Renames the item's file (its contents are not rewritten); false when the name is not
    // usable or the file system refuses. Returns the entry's new index through `index`.
    bool Rename(int& index, const std::string& newName);
    // Deletes the item's file (the data file stays) and the entry; false when it fails.
    bool Delete(int index);

    // Whether the user may rename or delete the item.
    static bool MayChange(const CGalleryEntry& entry, bool buildingLibrary);

private:
    void LoadEntries();
    void LoadEntriesOf(const std::string& folder);

    std::string m_root;
    std::string m_userRoot;
    std::vector<std::string> m_categories;
    int m_current = -1;
    int m_leftOut = 0;
    std::vector<std::unique_ptr<CGalleryEntry>> m_entries;
    std::function<std::string(const CGalleryEntry&)> m_shownName;
};
