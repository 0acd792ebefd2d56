// The catalogue reader of the tools without Qt: a small catalogue made byte by byte, damaged
// ones that must be refused without reading past their end, and the languages the
// environment asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/CQmCatalogue.h"
#include "tests/support/CScopedEnv.h"

namespace {

std::string Number(uint32_t n) {
    return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
}

std::string Field(uint8_t tag, const std::string& bytes) {
    return std::string(1, char(tag)) + Number(uint32_t(bytes.size())) + bytes;
}

// "Ja" / "Öl" as big-endian UTF-16.
const std::string kJa = std::string("\0J\0a", 4);
const std::string kOel = std::string("\0\xd6\0l", 4);

// Magic, a hashes block to skip, and one message block of two messages.
std::string SmallCatalogue() {
    const std::string magic = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";
    const std::string messages = Field(3, kJa) + Field(8, "") + Field(6, "Yes") + Field(7, "Dialog") +
                                 std::string(1, '\x01') + Field(3, kOel) + Field(6, "Oil") + Field(7, "StringTable") +
                                 std::string(1, '\x01');
    return magic + Field(0x42, std::string(8, '\0')) + Field(0x69, messages);
}

}  // namespace

TEST(QmCatalogue, ReadsTranslationsByContextAndSource) {
    const auto catalogue = CQmCatalogue::Parse(SmallCatalogue());
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->Size(), 2u);
    ASSERT_TRUE(catalogue->Find("Dialog", "Yes"));
    EXPECT_EQ(*catalogue->Find("Dialog", "Yes"), "Ja");
    ASSERT_TRUE(catalogue->Find("StringTable", "Oil"));
    EXPECT_EQ(*catalogue->Find("StringTable", "Oil"), "\xc3\x96l");
    EXPECT_FALSE(catalogue->Find("StringTable", "Yes"));
}

TEST(QmCatalogue, RefusesDamagedCataloguesAtEveryLength) {
    const std::string whole = SmallCatalogue();
    // Every cut inside the message block leaves a field or a block unfinished.
    for (size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const auto catalogue = CQmCatalogue::Parse(whole.substr(0, size));
        EXPECT_TRUE(!catalogue || catalogue->Size() == 0);
    }
    std::string huge = whole;
    huge.replace(16 + 1 + 4 + 8 + 1, 4, Number(0xfffffff0u));  // the message block's length
    EXPECT_FALSE(CQmCatalogue::Parse(huge));
    std::string unknownTag = whole;
    unknownTag[16 + 1 + 4 + 8 + 1 + 4] = '\x42';
    EXPECT_FALSE(CQmCatalogue::Parse(unknownTag));
    EXPECT_FALSE(CQmCatalogue::Parse("not a catalogue at all"));
}

TEST(QmCatalogue, WantedLanguagesFollowTheEnvironment) {
    struct CCase {
        const char* language;
        const char* lcAll;
        const char* lang;
        std::vector<std::string> wanted;
    };
    const CCase cases[] = {
        {"", "", "de_AT.UTF-8", {"de_AT", "de"}},
        {"fr_CA:de", "", "en_US.UTF-8", {"fr_CA", "fr", "de"}},
        {"", "fr_FR.UTF-8@euro", "de_DE.UTF-8", {"fr_FR", "fr"}},
        {"", "", "C.UTF-8", {}},
        {"", "", "POSIX", {}},
        {"de", "", "C", {"de"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "|" + c.lcAll + "|" + c.lang);
        CScopedEnv language("LANGUAGE", c.language);
        CScopedEnv all("LC_ALL", c.lcAll);
        CScopedEnv messages("LC_MESSAGES", "");
        CScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(CQmCatalogue::WantedLanguages(), c.wanted);
    }
}
