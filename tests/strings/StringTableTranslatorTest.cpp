// The translation hook: Load hands out what the installed translator gives, except for the
// names the program works with, and falls back to the table's own text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "resources/strings/GalleryStringIds.h"
#include "resources/strings/StringTable.h"

namespace {

// Installs a translator for one test and takes it out again.
class CScopedTranslator {
public:
    explicit CScopedTranslator(StringTable::Translator t) { StringTable::SetTranslator(t); }
    ~CScopedTranslator() { StringTable::SetTranslator(nullptr); }
};

const char* Shouting(int, const char* text) {
    static std::string kept[64];
    static int next = 0;
    std::string& slot = kept[next++ % 64];
    slot = std::string("!") + text;
    return slot.c_str();
}

const char* Declining(int, const char*) {
    return nullptr;
}

constexpr int kNewPrompt = 57600;

}  // namespace

TEST(StringTableTranslator, LoadAndFormatShowTheTranslation) {
    CScopedTranslator on(&Shouting);
    EXPECT_STREQ(StringTable::Load(kNewPrompt), "!Create a new scene\nNew");
    EXPECT_EQ(StringTable::HintPart(kNewPrompt), "!Create a new scene");
    EXPECT_EQ(StringTable::Format(3037, {"a.orv"}), "!Update a.orv?");
}

TEST(StringTableTranslator, ProgramNamesAndUnknownIdsStayAsTheyAre) {
    CScopedTranslator on(&Shouting);
    for (int id : {GalleryString::kFolderLights, GalleryString::kFolderMaterials, GalleryString::kFolderBackgrounds,
                   GalleryString::kFolderObjects, GalleryString::kFolderModels, 4000, 6104, 2976}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(StringTable::IsTranslatable(id));
        EXPECT_NE(StringTable::Load(id)[0], '!');
    }
    EXPECT_STREQ(StringTable::Load(-1), "");
}

TEST(StringTableTranslator, NoTranslationFallsBackToTheTable) {
    CScopedTranslator on(&Declining);
    EXPECT_STREQ(StringTable::Load(kNewPrompt), "Create a new scene\nNew");
}

TEST(StringTableTranslator, EntriesListTheWholeTable) {
    const auto entries = StringTable::Entries();
    ASSERT_GT(entries.size(), 300u);
    for (const CStringEntry& e : entries)
        ASSERT_EQ(std::strcmp(StringTable::Load(e.id), e.text), 0) << e.id;
}
