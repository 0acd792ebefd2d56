#include "scene/ModelCheck.h"

#include <Inventor/SbString.h>
#include <Inventor/SoInput.h>
#include <Inventor/lists/SbStringList.h>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <string_view>
#include <utility>
#include <vector>

#include "base/BoundedFile.h"
#include "resources/strings/SceneStringIds.h"
#include "resources/strings/StringTable.h"

namespace ModelCheck {

namespace {

// A word longer than this is no node or field name the check cares about; the rest of it is
// skipped so that a hostile file cannot make the check hold it.
constexpr size_t kMaxWord = 64;
constexpr size_t kMaxName = 4096;

bool IsSeparator(char c) {
    return (unsigned char)c <= ' ' || c == ',';
}
bool EndsWord(char c) {
    return IsSeparator(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == '"' || c == '#';
}

struct CFileId {
    dev_t device;
    ino_t inode;
    bool operator==(const CFileId& o) const { return device == o.device && inode == o.inode; }
};

// What a string in the model is, by the field and node it stands in.
enum class ENamed { kNothing, kInclude, kOtherFile };

ENamed NamedBy(const std::string& node, const std::string& field) {
    if ((node == "File" || node == "WWWInline") && field == "name")
        return ENamed::kInclude;
    if ((node == "Inline" || node == "EXTERNPROTO") && field == "url")
        return ENamed::kInclude;
    if (field == "url" || field == "filename")
        return ENamed::kOtherFile;
    return ENamed::kNothing;
}

// A local file's name from a URL: "file:" and a "#name" fragment removed; empty for other
// schemes, which the reader does not fetch.
std::string LocalName(std::string url) {
    const size_t hash = url.find('#');
    if (hash != std::string::npos)
        url.resize(hash);
    if (url.compare(0, 7, "file://") == 0)
        url.erase(0, 7);
    else if (url.compare(0, 5, "file:") == 0)
        url.erase(0, 5);
    else if (url.find("://") != std::string::npos)
        return std::string();
    return url;
}

// Whether the file (as gzip decompresses it, or as it is) begins with a line short enough for
// the reader's header and is not bzip2-compressed, which the reader would decompress too.
bool HeaderLineIsShort(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        return true;  // the reader will not open it either
    char head[kMaxHeaderBytes + 1];
    const int got = gzread(file, head, sizeof head);
    const bool direct = gzdirect(file) != 0;
    gzclose(file);
    if (got <= 0)
        return true;
    const std::string_view text(head, size_t(got));
    if (direct && text.substr(0, 3) == "BZh")
        return false;
    return size_t(got) <= kMaxHeaderBytes || text.find_first_of("\n\r") != std::string_view::npos;
}

// The file's text as the reader sees it (gzip decompressed), in blocks: reading it through
// the reader's own input a character at a time cost more than the reading itself.
class CText {
public:
    explicit CText(const std::string& path) : m_file(gzopen(path.c_str(), "rb")), m_block(kBlockBytes) {}
    ~CText() {
        if (m_file)
            gzclose(m_file);
    }
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;

    bool Get(char& c) {
        if (m_at == m_size) {
            const int got = m_file ? gzread(m_file, m_block.data(), unsigned(m_block.size())) : 0;
            if (got <= 0)
                return false;
            m_size = size_t(got);
            m_at = 0;
        }
        c = m_block[m_at++];
        return true;
    }

private:
    // On the heap: a scan recurses once per included file.
    static constexpr size_t kBlockBytes = 65536;
    gzFile m_file;
    std::vector<char> m_block;
    size_t m_at = 0;
    size_t m_size = 0;
};

class CScan {
public:
    explicit CScan(std::string modelFolder) : m_modelFolder(std::move(modelFolder)) {}

    CResult File(const std::string& path, int depth);

private:
    struct CFrame {
        bool brace;
        std::string node;     // the node a brace opens (also kept in the brackets inside it)
        std::string field;    // the last word in a brace; the field a bracket belongs to
        int externProto = 0;  // EXTERNPROTO: 1 its name, 2 its interface, 3 its URLs
    };

    CResult Named(const std::string& including, const std::string& name, ENamed kind, int depth);
    std::string Resolve(const std::string& including, const std::string& name) const;

    std::string m_modelFolder;
    std::vector<CFileId> m_chain;
    int m_included = 0;
};

std::string CScan::Resolve(const std::string& including, const std::string& name) const {
    auto exists = [](const std::string& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0;
    };
    // A name that starts with a slash is taken as it is first; like any other name, the
    // reader then looks for it in its folders too ("//a.wrl" beside the model is found).
    if (!name.empty() && name[0] == '/' && exists(name))
        return name;
    std::vector<std::string> folders{SoInput::getPathname(including.c_str()).getString(), m_modelFolder};
    const SbStringList& searched = SoInput::getDirectories();
    for (int i = 0; i < searched.getLength(); ++i)
        folders.emplace_back(searched[i]->getString());
    for (std::string folder : folders) {
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        if (exists(folder + name))
            return folder + name;
    }
    return std::string();
}

CResult CScan::Named(const std::string& including, const std::string& name, ENamed kind, int depth) {
    const std::string local = LocalName(name);
    if (local.empty())
        return {};
    const std::string found = Resolve(including, local);
    if (found.empty())
        return {};  // the reader will not find it either
    std::string why;
    const int fd = OpenRegularFile(found, why);
    if (fd < 0)
        return {EVerdict::kNotRegular, found};
    ::close(fd);
    if (kind != ENamed::kInclude)
        return {};
    if (++m_included > kMaxIncludedFiles)
        return {EVerdict::kTooManyFiles, found};
    return File(found, depth);
}

CResult CScan::File(const std::string& path, int depth) {
    std::string why;
    const int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return {m_chain.empty() ? EVerdict::kNotOpened : EVerdict::kNotRegular, path};
    struct stat st {};
    ::fstat(fd, &st);
    ::close(fd);
    const CFileId id{st.st_dev, st.st_ino};
    for (const CFileId& held : m_chain)
        if (held == id)
            return {EVerdict::kIncludesItself, path};
    if (!HeaderLineIsShort(path))
        return {EVerdict::kNoHeader, path};

    SoInput in;
    if (!in.openFile(path.c_str(), TRUE))
        return {m_chain.empty() ? EVerdict::kNotOpened : EVerdict::kReadable, path};
    if (!in.isValidFile())
        return {};  // not a scene file: the reader refuses it on its own
    if (in.isBinary())
        return {EVerdict::kBinary, path};
    in.closeFile();

    m_chain.push_back(id);
    // The file's top level is a frame of its own that no bracket closes and no depth counts.
    std::vector<CFrame> frames{CFrame{true, std::string(), std::string()}};
    std::string word, text;
    auto inBrace = [&]() -> CFrame* { return &frames.back(); };
    auto nesting = [&]() { return depth + int(frames.size()) - 1; };
    auto stringFound = [&](const std::string& s) -> CResult {
        CFrame* top = inBrace();
        ENamed kind = top->externProto == 3 || (!top->brace && top->node == "EXTERNPROTO")
                          ? ENamed::kInclude
                          : NamedBy(top->node, top->field);
        if (top->externProto == 3)
            top->externProto = 0;
        if (kind == ENamed::kNothing)
            return {};
        return Named(path, s, kind, nesting());
    };
    CResult result;
    char c = 0;
    CText input(path);
    bool more = input.Get(c);
    while (more && result.verdict == EVerdict::kReadable) {
        if (c == '#') {
            while ((more = input.Get(c)) && c != '\n' && c != '\r') {
            }
            continue;
        }
        if (c == '"') {
            text.clear();
            size_t length = 0;
            while ((more = input.Get(c)) && c != '"') {
                if (c == '\\' && !(more = input.Get(c)))
                    break;
                if (text.size() < kMaxName)
                    text += c;
                ++length;
            }
            if (length > kMaxTokenBytes) {
                result = {EVerdict::kTooLong, path};
                break;
            }
            result = stringFound(text);
            more = more && input.Get(c);
            continue;
        }
        if (c == '{' || c == '[') {
            if (nesting() + 1 > kMaxModelDepth) {
                result = {EVerdict::kTooDeep, path};
                break;
            }
            CFrame* top = inBrace();
            CFrame frame{c == '{', word, std::string()};
            if (c == '[') {
                frame.node = top->externProto == 3 ? std::string("EXTERNPROTO") : top->node;
                frame.field = top->externProto == 3 ? std::string("url") : top->field;
                if (top->externProto == 1 || top->externProto == 2)
                    top->externProto = 2;
                else
                    top->externProto = 0;
            }
            frames.push_back(frame);
        } else if (c == '}' || c == ']') {
            if (frames.size() > 1)
                frames.pop_back();
            if (c == ']' && inBrace()->externProto == 2)
                inBrace()->externProto = 3;
        } else if (!IsSeparator(c)) {
            word.clear();
            size_t length = 0;
            do {
                if (word.size() < kMaxWord)
                    word += c;
                ++length;
            } while ((more = input.Get(c)) && !EndsWord(c));
            if (length > kMaxTokenBytes) {
                result = {EVerdict::kTooLong, path};
                break;
            }
            inBrace()->field = word;
            if (word == "EXTERNPROTO")
                inBrace()->externProto = 1;
            continue;
        }
        more = input.Get(c);
    }
    m_chain.pop_back();
    return result;
}

}  // namespace

CResult Check(const std::string& path) {
    CScan scan(SoInput::getPathname(path.c_str()).getString());
    return scan.File(path, 0);
}

std::string Message(const std::string& modelPath, const CResult& result) {
    switch (result.verdict) {
    case EVerdict::kReadable:
        return std::string();
    case EVerdict::kNotOpened:
        return StringTable::Format(SceneString::kModelNotOpened, {modelPath});
    case EVerdict::kNotRegular:
        return StringTable::Format(SceneString::kModelNamesNonFile, {modelPath, result.file});
    case EVerdict::kIncludesItself:
        if (result.file == modelPath)
            return StringTable::Format(SceneString::kModelIncludesItself, {modelPath});
        return StringTable::Format(SceneString::kModelIncludesALoop, {modelPath, result.file});
    case EVerdict::kTooDeep:
        return StringTable::Format(SceneString::kModelTooDeep, {modelPath, std::to_string(kMaxModelDepth)});
    case EVerdict::kTooManyFiles:
        return StringTable::Format(SceneString::kModelTooManyFiles, {modelPath, std::to_string(kMaxIncludedFiles)});
    case EVerdict::kBinary:
        return StringTable::Format(SceneString::kModelBinary, {modelPath});
    case EVerdict::kTooLong:
        return StringTable::Format(SceneString::kModelTooLong, {modelPath, std::to_string(kMaxTokenBytes)});
    case EVerdict::kNoHeader:
        return StringTable::Format(SceneString::kModelNoHeader, {modelPath, result.file});
    }
    return std::string();
}

}  // namespace ModelCheck
