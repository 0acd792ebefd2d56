/*
 * Exercises the gallery store against real folders and item files in a temporary directory,
 * checking both the list the store holds and what is left on disk. The tests follow one order of
 * calls: set the root, list the categories, select one by position, then read, add, rename or
 * delete its entries. Items are prepared by writing files directly, so the store meets them as it
 * would meet files from an earlier run. Store and disk are compared after changes because an
 * operation could alter one and miss the other.
 */
#include <gtest/gtest.h>

#include "gallery/CGalleryStore.h"
#include "resources/strings/GalleryStringIds.h"
#include "resources/strings/StringTable.h"
#include "tests/gallery/GalleryTestSupport.h"
#include "tests/support/TestFiles.h"

using namespace GalleryTestSupport;

namespace {

// Pairs of button number and category position. The position indexes the sorted category list, so
// button 115 selects entry 0, "3D Objects", and button 112 selects entry 3, "Materials". The
// button number serves only to label a failure.
constexpr int kButtonPositions[][2] = {{115, 0}, {113, 1}, {111, 2}, {112, 3}, {114, 4}};

std::string Folder(const std::string& root, EGalleryKind kind) {
    return root + "/" + GalleryKinds::FolderName(kind);
}

// Writes the item file without going through a store, so a store sees it only when it reads the
// folder. ASSERT_TRUE returns from this helper alone: after a failed save the calling test is
// marked failed but runs on.
void Save(const std::string& root, EGalleryKind kind, const std::string& name, CGalleryEntry entry) {
    ASSERT_TRUE(entry.Save(GalleryNames::ItemFilePath(Folder(root, kind), name)));
}

// Keeps the store's own order, so comparing the result with a list checks the sorting as well as
// the contents.
std::vector<std::string> Names(const CGalleryStore& store) {
    std::vector<std::string> names;
    for (const auto& e : store.GetEntries())
        names.push_back(e->name);
    return names;
}

}  // namespace

TEST(GalleryStore, CategoriesAreSortedAndEachButtonReachesItsOwnFolder) {
    const CTempDir dir("orvia-gallery-store");
    CGalleryStore store;
    store.SetRoot(MakeRoot(dir));
    WriteAll(store.GetRoot() + "/a file, not a folder", {1, 2, 3});
    ASSERT_TRUE(store.ListCategories());
    // The plain file written above is absent because only folders count as categories. "3D
    // Objects" comes first since digits sort before letters.
    EXPECT_EQ(store.GetCategories(),
              (std::vector<std::string>{"3D Objects", "Backgrounds", "Lights", "Materials", "Objects"}));
    EXPECT_TRUE(store.HasStandardCategories());
    const EGalleryKind kinds[] = {EGalleryKind::kModels, EGalleryKind::kBackgrounds, EGalleryKind::kLights,
                                  EGalleryKind::kMaterials, EGalleryKind::kObjects};
    for (const auto& [button, position] : kButtonPositions) {
        ASSERT_TRUE(store.SelectCategory(position)) << button;
        EXPECT_EQ(store.GetKind(), kinds[position]) << button;
    }
    // Five categories give positions 0 to 4, so 5 is the first one past the end.
    EXPECT_FALSE(store.SelectCategory(5));
    // A folder sorting among the five moves the others off their buttons.
    std::filesystem::create_directories(store.GetRoot() + "/Extras");
    // The new folder is noticed by listing again. "Extras" sorts after "Backgrounds", which would
    // push "Lights" from position 2 to 3.
    ASSERT_TRUE(store.ListCategories());
    EXPECT_FALSE(store.HasStandardCategories());
}

TEST(GalleryStore, ItemsAreSortedByteWiseTextFirstAndDamagedOnesLeftOut) {
    const CTempDir dir("orvia-gallery-load");
    const std::string root = MakeRoot(dir);
    Save(root, EGalleryKind::kObjects, "cube", MakeEntry(GalleryEntryType::kCube));
    Save(root, EGalleryKind::kObjects, "Sphere", MakeEntry(GalleryEntryType::kSphere));
    Save(root, EGalleryKind::kObjects, "Z text", MakeEntry(GalleryEntryType::kText));
    Save(root, EGalleryKind::kObjects, "Arrow", MakeEntry(GalleryEntryType::kCone));
    const std::vector<uint8_t> whole = MakeEntry(GalleryEntryType::kTorus).ToBytes();
    // A valid torus item cut off after 40 bytes. With the zero-length file below it gives the two
    // damaged items counted at the end.
    WriteAll(Folder(root, EGalleryKind::kObjects) + "/Short.oll",
             std::vector<uint8_t>(whole.begin(), whole.begin() + 40));
    WriteAll(Folder(root, EGalleryKind::kObjects) + "/Empty.oll", {});

    CGalleryStore store;
    store.SetRoot(root);
    ASSERT_TRUE(store.ListCategories());
    ASSERT_TRUE(store.SelectCategory(int(EGalleryKind::kObjects)));
    // "Z text" leads because of its type, not its name. The rest compare by byte value, capitals
    // before small letters: 'A' is 65, 'S' is 83 and 'c' is 99, so "Sphere" precedes "cube".
    EXPECT_EQ(Names(store), (std::vector<std::string>{"Z text", "Arrow", "Sphere", "cube"}));
    EXPECT_EQ(store.GetLeftOutCount(), 2);
}

TEST(GalleryStore, NoneBackgroundSortsFirstAndHasNoFile) {
    const CTempDir dir("orvia-gallery-none");
    const std::string root = MakeRoot(dir);
    Save(root, EGalleryKind::kBackgrounds, "Aurora", MakeEntry(GalleryEntryType::kBackground, "aurora.jpg"));
    Save(root, EGalleryKind::kBackgrounds, "!Bang", MakeEntry(GalleryEntryType::kBackground, "bang.jpg"));
    CGalleryStore store;
    store.SetRoot(root);
    ASSERT_TRUE(store.ListCategories());
    ASSERT_TRUE(store.SelectCategory(int(EGalleryKind::kBackgrounds)));
    EXPECT_EQ(store.AddNoneBackground(), 0);
    // The name's leading space does the sorting: a space is 32 and '!' is 33, so even "!Bang"
    // comes after it.
    EXPECT_EQ(Names(store), (std::vector<std::string>{" None", "!Bang", "Aurora"}));
    const CGalleryEntry& none = *store.GetEntry(0);
    EXPECT_TRUE(none.dataFile.empty());
    EXPECT_TRUE(none.itemPath.empty());
    EXPECT_EQ(none.libraryItem, 1);
    EXPECT_EQ(dir.Entries().size(), 1u);
    // Two files for three listed entries: the None entry exists in memory only.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder(root, EGalleryKind::kBackgrounds)), {}), 2);
}

TEST(GalleryStore, RenameChangesOnlyTheFile) {
    const CTempDir dir("orvia-gallery-rename");
    const std::string root = MakeRoot(dir);
    CGalleryStore store;
    store.SetRoot(root);
    ASSERT_TRUE(store.ListCategories());
    ASSERT_TRUE(store.SelectCategory(int(EGalleryKind::kLights)));
    auto entry = std::make_unique<CGalleryEntry>(MakeEntry(GalleryEntryType::kLightScheme));
    entry->name = "Dusk";
    entry->pictureSource = dir.File("missing preview.bmp");  // no picture: the default thumbnail
    ASSERT_EQ(store.AddEntry(std::move(entry), false), 0);
    const std::string oldPath = Folder(root, EGalleryKind::kLights) + "/Dusk.oll";
    // The bytes before the rename, to prove later that the file was moved and not written anew.
    const std::vector<uint8_t> before = ReadAll(oldPath);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(store.GetEntry(0)->pictureSource, oldPath);  // a user's item: the full path

    int index = 0;
    ASSERT_TRUE(store.Rename(index, "Dawn"));
    const std::string newPath = Folder(root, EGalleryKind::kLights) + "/Dawn.oll";
    EXPECT_FALSE(std::filesystem::exists(oldPath));
    EXPECT_EQ(ReadAll(newPath), before);  // field 5 still names the old file
    EXPECT_EQ(store.GetEntry(index)->name, "Dawn");
    EXPECT_EQ(store.GetEntry(index)->itemPath, newPath);
    // The bytes are unchanged, yet the name reads back as "Dawn": an entry takes its name from the
    // file's path, while the picture source comes from the stored data and keeps the old path.
    CGalleryEntry reread;
    ASSERT_TRUE(reread.Load(newPath));
    EXPECT_EQ(reread.name, "Dawn");
    EXPECT_EQ(reread.pictureSource, oldPath);

    // Refused: a name the dialog does not allow, one that leaves the folder, and one that
    // would overwrite another item.
    Save(root, EGalleryKind::kLights, "Other", MakeEntry(GalleryEntryType::kLightScheme));
    // "Other" was saved after the category was selected, so this case covers a file that appeared
    // on disk behind the store's back.
    for (const std::string& bad : {std::string(21, 'x'), std::string("../Dawn"), std::string("Other")}) {
        EXPECT_FALSE(store.Rename(index, bad)) << bad;
        EXPECT_TRUE(std::filesystem::exists(newPath)) << bad;
    }
    EXPECT_EQ(ReadAll(Folder(root, EGalleryKind::kLights) + "/Other.oll").empty(), false);
}

TEST(GalleryStore, LibraryItemsStoreTheirOwnFileNameAndOnlyTheBuilderChangesThem) {
    const CTempDir dir("orvia-gallery-library");
    const std::string root = MakeRoot(dir);
    CGalleryStore store;
    store.SetRoot(root);
    ASSERT_TRUE(store.ListCategories());
    ASSERT_TRUE(store.SelectCategory(int(EGalleryKind::kMaterials)));
    auto entry = std::make_unique<CGalleryEntry>(MakeEntry(GalleryEntryType::kMaterial));
    entry->name = "Gold";
    entry->libraryItem = 1;
    entry->pictureSource = dir.File("none.bmp");
    const int index = store.AddEntry(std::move(entry), true);
    ASSERT_EQ(index, 0);
    // A library item stores a bare file name, where a user's item stores the full path.
    EXPECT_EQ(store.GetEntry(0)->pictureSource, "Gold.oll");
    EXPECT_FALSE(CGalleryStore::MayChange(*store.GetEntry(0), false));
    EXPECT_TRUE(CGalleryStore::MayChange(*store.GetEntry(0), true));
    CGalleryEntry user = MakeEntry(GalleryEntryType::kMaterial);
    EXPECT_TRUE(CGalleryStore::MayChange(user, false));

    // Delete takes no builder flag and removes a library item too; whether a change is permitted
    // is a separate question, answered by MayChange.
    ASSERT_TRUE(store.Delete(0));
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder(root, EGalleryKind::kMaterials) + "/Gold.oll"));
    // The list is now empty, so index 0 is out of range and is refused.
    EXPECT_FALSE(store.Delete(0));
}

// The user's items live in their own root beside the shipped gallery: listed together, added,
// renamed and deleted there, and read again by a new store (the next start). The shipped
// folders stay as they were; only the library's builder adds to them.
TEST(GalleryStore, TheUsersItemsLiveInTheirOwnRootBesideTheShippedOnes) {
    const CTempDir dir("orvia-gallery-user");
    const std::string root = MakeRoot(dir);
    // The test never creates this folder, so adding the first item has to work without it.
    const std::string userRoot = dir.File("data/orvia/Gallery");
    Save(root, EGalleryKind::kLights, "Studio", MakeEntry(GalleryEntryType::kLightScheme));
    // Each call builds a fresh store, so whatever it lists must have come from the files. The
    // checks inside are EXPECT because ASSERT needs a function returning void.
    const auto open = [&] {
        auto store = std::make_unique<CGalleryStore>();
        store->SetRoot(root);
        store->SetUserRoot(userRoot);
        EXPECT_TRUE(store->ListCategories());
        EXPECT_TRUE(store->SelectCategory(int(EGalleryKind::kLights)));
        return store;
    };
    auto store = open();
    auto entry = std::make_unique<CGalleryEntry>(MakeEntry(GalleryEntryType::kLightScheme));
    entry->name = "Dusk";
    entry->pictureSource = dir.File("missing preview.bmp");
    std::string why;
    ASSERT_GE(store->AddEntry(std::move(entry), false, &why), 0) << why;
    EXPECT_EQ(Names(*store), (std::vector<std::string>{"Dusk", "Studio"}));
    const std::string userFolder = Folder(userRoot, EGalleryKind::kLights);
    EXPECT_TRUE(std::filesystem::exists(userFolder + "/Dusk.oll"));
    EXPECT_FALSE(std::filesystem::exists(Folder(root, EGalleryKind::kLights) + "/Dusk.oll"));

    store = open();
    EXPECT_EQ(Names(*store), (std::vector<std::string>{"Dusk", "Studio"}));
    // "Dusk" sorts before "Studio", so the user's item is at 0.
    int index = 0;
    ASSERT_TRUE(store->Rename(index, "Dawn"));
    EXPECT_TRUE(std::filesystem::exists(userFolder + "/Dawn.oll"));
    store = open();
    EXPECT_EQ(Names(*store), (std::vector<std::string>{"Dawn", "Studio"}));
    ASSERT_TRUE(store->Delete(0));
    store = open();
    EXPECT_EQ(Names(*store), (std::vector<std::string>{"Studio"}));

    // The library's builder adds to the shipped folder.
    auto shipped = std::make_unique<CGalleryEntry>(MakeEntry(GalleryEntryType::kLightScheme));
    shipped->name = "Noon";
    shipped->libraryItem = 1;
    shipped->pictureSource = dir.File("none.bmp");
    // The builder flag picks the shipped folder even though a user root is set.
    ASSERT_GE(store->AddEntry(std::move(shipped), true), 0);
    EXPECT_TRUE(std::filesystem::exists(Folder(root, EGalleryKind::kLights) + "/Noon.oll"));

    // A user folder that cannot be made: the add fails and says where.
    WriteAll(dir.File("blocked"), {1});
    // "blocked" is an ordinary file, so no folder can be created beneath it.
    store->SetUserRoot(dir.File("blocked/Gallery"));
    auto refused = std::make_unique<CGalleryEntry>(MakeEntry(GalleryEntryType::kLightScheme));
    refused->name = "Late";
    refused->pictureSource = dir.File("none.bmp");
    EXPECT_EQ(store->AddEntry(std::move(refused), false, &why), -1);
    EXPECT_NE(why.find("blocked/Gallery/Lights"), std::string::npos) << why;
}
