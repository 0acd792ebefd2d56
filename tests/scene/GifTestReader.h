#pragma once
// giflib reading GIF bytes from memory: the independent reader of the GIF tests.

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace GifTestReader {

struct CBuffer {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

inline int ReadBuffer(GifFileType* gif, GifByteType* to, int size) {
    auto* b = static_cast<CBuffer*>(gif->UserData);
    const int n = int(std::min(size_t(size), b->bytes->size() - b->at));
    std::memcpy(to, b->bytes->data() + b->at, size_t(n));
    b->at += size_t(n);
    return n;
}

struct CGifCloser {
    void operator()(GifFileType* g) const { DGifCloseFile(g, nullptr); }
};
using CGifFile = std::unique_ptr<GifFileType, CGifCloser>;

// Opens the bytes (which must outlive the file) through `buffer`; `error` gets giflib's code.
inline CGifFile Open(const std::vector<uint8_t>& bytes, CBuffer& buffer, int& error) {
    buffer = CBuffer{&bytes, 0};
    return CGifFile(DGifOpen(&buffer, ReadBuffer, &error));
}

}  // namespace GifTestReader
