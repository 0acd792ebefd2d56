#pragma once
// Checking a model file before the scene-graph library reads it.
//
// The library's reader recurses once per nested node and reads every file a model includes
// (Inventor File nodes, VRML Inline, WWWInline and EXTERNPROTO) inside the read of the
// including file, without noticing a loop; it also opens each file a model names (includes,
// textures) with a blocking open, and writes a name longer than 64 KB past the end of its
// buffer. So a 60-byte model that includes itself, or one that nests a few thousand levels
// deep, would exhaust the stack, one that names a FIFO would stall the program for ever and
// one with a huge name would overwrite memory. The check goes through the model and the files it includes as the
// reader will (the same decompression, the same folders searched) and refuses such models
// before the reader sees them.
//
// Binary Inventor files are refused: their nesting cannot be seen without a reader of the
// binary form, and models come as text. So are bzip2-compressed ones, whose header the check
// cannot see; gzip-compressed models are checked as the reader decompresses them.

#include <string>

namespace ModelCheck {

// Braces and brackets open at once, counted through the included files. Real models nest a
// few dozen levels; the reader needs a few hundred bytes of stack per level.
constexpr int kMaxModelDepth = 1000;
// Included files read for one model, counting a file each time it is included.
constexpr int kMaxIncludedFiles = 256;
// The header line ("#VRML V2.0 utf8", "#Inventor V2.1 ascii" and a comment). The reader
// grows its copy of the header a byte at a time: a first line of 1 MB takes it 14 s.
constexpr size_t kMaxHeaderBytes = 1024;
// A name or a quoted string. The reader keeps names in blocks of 64 KB and writes a longer
// one past its block's end.
constexpr size_t kMaxTokenBytes = 32768;

enum class EVerdict {
    kReadable,
    kNotOpened,       // the model itself is missing or is not a regular file
    kNotRegular,      // an included file or a texture is a FIFO, a device or a folder
    kIncludesItself,  // an include chain comes back to a file already in it
    kTooDeep,         // nesting deeper than kMaxModelDepth
    kTooManyFiles,    // more than kMaxIncludedFiles includes
    kBinary,          // a binary Inventor file
    kNoHeader,        // a first line longer than kMaxHeaderBytes, or bzip2-compressed
    kTooLong,         // a name or string longer than kMaxTokenBytes
};

struct CResult {
    EVerdict verdict = EVerdict::kReadable;
    std::string file;  // the file the verdict is about (the model, or what it names)
};

// `path` as the reader will open it; relative names inside resolve against the including
// file's folder first, then the reader's search folders.
CResult Check(const std::string& path);

// The user's message for a refused model ("the model ... includes itself"); empty for
// kReadable.
std::string Message(const std::string& modelPath, const CResult& result);

}  // namespace ModelCheck
