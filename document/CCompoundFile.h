#pragma once
// Compound files (MS-OLE2 structured storage) hold Orvia's documents: one stream named
// "Contents" carries the archive. This is the whole of what the program does with them, so
// the container library stays behind these few calls.
//
// Reading is bounded: a stream is refused when it is larger than the caller's limit or than
// the file that holds it, so a damaged or hostile file cannot ask for a huge allocation.
// Every failure is a CStorageException (document/CStorageException.h) whose kind tells the
// caller which message to show. Writing goes through CSafeFileWriter, so a failed save
// leaves the previous file as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CCompoundFile {
public:
    // The stream of a document file that holds its archive.
    static constexpr const char* kContentsStreamName = "Contents";
    // The largest stream read or written (1 GiB): far above any real scene, and small
    // enough that holding it in memory is never what breaks the program.
    static constexpr uint64_t kMaxStreamBytes = uint64_t(1) << 30;
    // The format's limit on a stream name, in characters.
    static constexpr size_t kMaxStreamNameLength = 31;

    // One named stream to write; the bytes are not copied and must outlive the call.
    struct Stream {
        Stream(std::string streamName, const uint8_t* bytes, size_t byteCount)
            : name(std::move(streamName)), data(bytes), size(byteCount) {}
        Stream(std::string streamName, const std::vector<uint8_t>& bytes)
            : Stream(std::move(streamName), bytes.data(), bytes.size()) {}
        std::string name;
        const uint8_t* data;
        size_t size;
    };

    // The bytes of stream `streamName` in the top level of the compound file at `path`.
    // Throws CStorageException: kCannotOpen, kNotCompoundFile, kStreamMissing (also when
    // the name belongs to a storage rather than a stream), kStreamTooLarge (over maxBytes),
    // kDamaged (the stream's data is not all in the file).
    static std::vector<uint8_t> ReadStream(const std::string& path, const std::string& streamName,
                                           uint64_t maxBytes = kMaxStreamBytes);
    // The first `byteCount` bytes of that stream (all of it when it is shorter), for readers
    // that need only the head of a large stream (the preview picture). Throws as ReadStream
    // does, without its size limit.
    static std::vector<uint8_t> ReadStreamHead(const std::string& path, const std::string& streamName,
                                               size_t byteCount);
    // The same for a compound file held in memory (the clipboard, the fuzzer).
    static std::vector<uint8_t> ReadStreamFromMemory(const uint8_t* data, size_t size, const std::string& streamName,
                                                     uint64_t maxBytes = kMaxStreamBytes);

    // Replaces the file at `path` by a new compound file holding exactly these streams in
    // its top level. Throws CStorageException (kCannotWrite, or kStreamTooLarge for a stream
    // over kMaxStreamBytes, which could not be read back); the old file is then untouched.
    // Throws std::invalid_argument for a name the format cannot hold (empty, longer than
    // kMaxStreamNameLength, with '/', '\\', ':', '!' or control characters) or a name
    // given twice (names compare without regard to ASCII case in this format).
    static void Write(const std::string& path, const std::vector<Stream>& streams);
    // The same compound file as Write makes, in memory.
    static std::vector<uint8_t> WriteToMemory(const std::vector<Stream>& streams);
};
