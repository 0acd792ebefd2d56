#pragma once
// What CCompoundFile asks of the compound-file library (libgsf), behind an interface that a
// module of its own implements (compoundfile/). The module, and with it libgsf, GLib,
// GObject, GIO, libxml2 and ICU, is loaded on the first document read or written: --version
// and the other commands that touch no document start without them.
//
// No exception crosses the boundary: a failure comes back as the kind and the sentence the
// caller throws as a CStorageException. Bytes go to buffers or a function of the caller.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/CCompoundFile.h"
#include "document/CStorageException.h"

struct SStorageFailure {
    CStorageException::EKind kind = CStorageException::EKind::kCannotOpen;
    std::string message;
};

class ICompoundFileLibrary {
public:
    virtual ~ICompoundFileLibrary() = default;
    // Where the library's own warnings about damaged files go (the program's diagnostics).
    virtual void SetMessageSink(void (*sink)(const char* source, const char* text)) = 0;
    // Stream `streamName` of the compound file at `path` (a regular file the caller checked),
    // at most its first `headBytes`; refused over `maxBytes`. False with the failure.
    virtual bool ReadFile(const std::string& path, const std::string& streamName, uint64_t maxBytes,
                          uint64_t headBytes, std::vector<uint8_t>& out, SStorageFailure& failure) = 0;
    // The same from a compound file held in memory.
    virtual bool ReadMemory(const uint8_t* data, size_t size, const std::string& streamName, uint64_t maxBytes,
                            std::vector<uint8_t>& out, SStorageFailure& failure) = 0;
    // Builds a compound file of exactly these streams (names already checked) and hands its
    // bytes to `consume`, which may throw. False with the failure (kCannotWrite).
    virtual bool Build(const std::vector<CCompoundFile::Stream>& streams,
                       const std::function<void(const uint8_t*, size_t)>& consume, SStorageFailure& failure) = 0;
};

// The module's one exported function: the library, set up on the first call.
using CompoundFileLibraryEntry = ICompoundFileLibrary* (*)();
inline constexpr char kCompoundFileLibraryEntryName[] = "OrviaCompoundFileLibrary";
