/*
 * Reads compiled Qt translation catalogues (.qm) into a map from context and source text to the
 * UTF-8 translation. Loading for a locale turns the environment into a list of languages, tries a
 * file for each language and folder, and parses the first that loads. Parsing checks the magic
 * bytes, walks the tagged blocks and hands message blocks to a second reader limited to that
 * block. A structural error refuses the whole catalogue, so a partly filled map never reaches the
 * caller.
 */
#include "base/CQmCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/CTextEncoding.h"

namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr uint8_t kMessagesBlock = 0x69;
// This length marks a null string and has no bytes after it, so it must be tested before the
// length is compared with what is left.
constexpr uint32_t kNullString = 0xffffffffu;
constexpr size_t kMaxCatalogueBytes = 64u << 20;

// The message records' tags.
enum : uint8_t {
    kTagEnd = 1,
    kTagSourceText16 = 2,
    kTagTranslation = 3,
    kTagContext16 = 4,
    kTagObsolete1 = 5,
    kTagSourceText = 6,
    kTagContext = 7,
    kTagComment = 8,
    kTagObsolete2 = 9,
};

// A cursor over the half-open range from m_at to m_end of a string it only refers to, so the
// string must outlive it. The cursor never passes m_end, which keeps the subtraction m_end - m_at
// from wrapping. A read that does not fit returns false.
class CReader {
public:
    CReader(const std::string& bytes, size_t begin, size_t end) : m_bytes(bytes), m_at(begin), m_end(end) {}
    bool AtEnd() const { return m_at >= m_end; }
    size_t At() const { return m_at; }
    bool Byte(uint8_t& value) {
        if (m_at + 1 > m_end)
            return false;
        value = uint8_t(m_bytes[m_at++]);
        return true;
    }
    bool Number(uint32_t& value) {
        if (m_end - m_at < 4)
            return false;
        // Big-endian: the bytes 00 00 01 02 give 258.
        value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | uint8_t(m_bytes[m_at++]);
        return true;
    }
    // A length-prefixed run of bytes; the null string reads as empty.
    bool Run(std::string& value) {
        uint32_t length = 0;
        if (!Number(length))
            return false;
        if (length == kNullString) {
            value.clear();
            return true;
        }
        // Comparing with the bytes left, instead of adding the length to the position, cannot
        // overflow however large the stored length is.
        if (length > m_end - m_at)
            return false;
        value.assign(m_bytes, m_at, length);
        m_at += length;
        return true;
    }
    bool Skip(size_t count) {
        if (count > m_end - m_at)
            return false;
        m_at += count;
        return true;
    }

private:
    const std::string& m_bytes;
    size_t m_at;
    size_t m_end;
};

// Translations are stored as UTF-16, big-endian; a lone surrogate becomes U+FFFD.
bool Utf16ToUtf8(const std::string& utf16, std::string& out) {
    if (utf16.size() % 2 != 0)
        return false;
    out.clear();
    for (size_t i = 0; i < utf16.size(); i += 2) {
        uint32_t c = (uint8_t(utf16[i]) << 8) | uint8_t(utf16[i + 1]);
        // A high surrogate is paired only when a whole second unit follows, hence the test on i +
        // 3.
        if (c >= 0xd800 && c < 0xdc00 && i + 3 < utf16.size()) {
            const uint32_t low = (uint8_t(utf16[i + 2]) << 8) | uint8_t(utf16[i + 3]);
            if (low >= 0xdc00 && low < 0xe000) {
                // For example d83d de00 gives 0x10000 + 0xf400 + 0x200 = 0x1f600. The extra step
                // of i then passes over the low half.
                c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
                i += 2;
            } else {
                // Only the high surrogate is replaced; the unit after it is not consumed and is
                // decoded on the next turn.
                c = 0xfffd;
            }
        } else if (c >= 0xd800 && c < 0xe000) {
            c = 0xfffd;
        }
        AppendUtf8(out, char32_t(c));
    }
    return true;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// One message block: records of tagged fields, each ended by kTagEnd.
bool ParseMessages(CReader& in, std::map<std::pair<std::string, std::string>, std::string>& texts) {
    // These gather the fields of the current record, which may come in any order before kTagEnd.
    std::string translation, source, context, ignored;
    bool hasTranslation = false;
    while (!in.AtEnd()) {
        uint8_t tag = 0;
        if (!in.Byte(tag))
            return false;
        switch (tag) {
        case kTagEnd:
            // A record without a translation or with an empty source text is dropped. For a
            // repeated context and source, emplace keeps the first translation.
            if (hasTranslation && !source.empty())
                texts.emplace(std::make_pair(context, source), translation);
            // Without this reset, a record that lacks a field would inherit it from the one
            // before.
            translation.clear();
            source.clear();
            context.clear();
            hasTranslation = false;
            break;
        case kTagTranslation: {
            std::string utf16;
            // A plural form after the first is left out: the program's texts have none.
            if (!in.Run(utf16) || (!hasTranslation && !Utf16ToUtf8(utf16, translation)))
                return false;
            // Set even when the translation is empty; such an entry is stored, and Find treats it
            // as absent.
            hasTranslation = true;
            break;
        }
        case kTagSourceText:
            if (!in.Run(source))
                return false;
            break;
        case kTagContext:
            if (!in.Run(context))
                return false;
            break;
        case kTagComment:
        case kTagSourceText16:
        case kTagContext16:
            if (!in.Run(ignored))
                return false;
            break;
        // This tag carries a fixed four bytes with no length in front, while kTagObsolete2 carries
        // nothing.
        case kTagObsolete1:
            if (!in.Skip(4))
                return false;
            break;
        case kTagObsolete2:
            break;
        default:
            // The size of an unknown field cannot be known, so the next tag could not be found.
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<CQmCatalogue> CQmCatalogue::Parse(const std::string& bytes) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    CQmCatalogue catalogue;
    CReader blocks(bytes, sizeof kMagic, bytes.size());
    while (!blocks.AtEnd()) {
        uint8_t tag = 0;
        uint32_t length = 0;
        // The order matters: the length is compared with what follows the five header bytes, so
        // both must have been read first.
        if (!blocks.Byte(tag) || !blocks.Number(length) || length > bytes.size() - blocks.At())
            return std::nullopt;
        if (tag == kMessagesBlock) {
            CReader messages(bytes, blocks.At(), blocks.At() + length);
            if (!ParseMessages(messages, catalogue.m_texts))
                return std::nullopt;
        }
        // The message reader has its own cursor, so this one still stands at the block's start.
        // Blocks with other tags are passed over here too.
        blocks.Skip(length);
    }
    return catalogue;
}

std::optional<CQmCatalogue> CQmCatalogue::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, size_t(in.gcount()));
        // Checked after each block read, so a file over the limit is given up early instead of
        // being read whole.
        if (bytes.size() > kMaxCatalogueBytes)
            return std::nullopt;
    }
    return Parse(bytes);
}

const std::string* CQmCatalogue::Find(const std::string& context, const std::string& source) const {
    auto it = m_texts.find({context, source});
    // The pointer refers into this catalogue's map and must not be used after the catalogue is
    // gone.
    return it == m_texts.end() || it->second.empty() ? nullptr : &it->second;
}

std::vector<std::string> CQmCatalogue::WantedLanguages() {
    std::vector<std::string> entries;
    // The first non-empty one of LC_ALL, LC_MESSAGES and LANG decides the locale.
    std::string locale = Env("LC_ALL");
    if (locale.empty())
        locale = Env("LC_MESSAGES");
    if (locale.empty())
        locale = Env("LANG");
    // LANGUAGE first, as the window program (Qt) reads it.
    std::stringstream language(Env("LANGUAGE"));
    std::string entry;
    while (std::getline(language, entry, ':'))
        entries.push_back(entry);
    // The locale counts only when LANGUAGE gives no entries; the two are not merged.
    if (entries.empty())
        entries = {locale};
    std::vector<std::string> wanted;
    for (std::string e : entries) {
        // Cuts off the encoding and modifier: "de_AT.UTF-8@euro" becomes "de_AT".
        e = e.substr(0, e.find_first_of(".@"));
        if (e.empty() || e == "C" || e == "POSIX")
            continue;
        // "de_AT" adds "de_AT" and then "de", so the regional form is tried first. A plain "de"
        // gives the same name twice, and the search below drops the repeat.
        for (const std::string& name : {e, e.substr(0, e.find('_'))})
            if (std::find(wanted.begin(), wanted.end(), name) == wanted.end())
                wanted.push_back(name);
    }
    return wanted;
}

std::optional<CQmCatalogue> CQmCatalogue::LoadForLocale(const std::vector<std::string>& folders,
                                                        const std::string& name) {
    // Languages form the outer loop, so a preferred language in a later folder wins over a less
    // preferred one in the first folder. A file that is missing or does not parse just moves the
    // search on.
    for (const std::string& language : WantedLanguages())
        for (const std::string& folder : folders)
            if (auto catalogue = Load(folder + "/" + name + "_" + language + ".qm"))
                return catalogue;
    return std::nullopt;
}
