/*
 * Reads and writes named streams through a container library loaded at run time. Reads pass a path
 * or a memory block with size limits to the library; both writers share one route that checks the
 * streams, has the library build the whole file image and hands it to a callback, which saves or
 * copies it. The library reports trouble by returning false and filling an SStorageFailure, which
 * is turned into a CStorageException here.
 */
#include "document/CCompoundFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "base/CSafeFileWriter.h"
#include "base/Diagnostics.h"
#include "document/ICompoundFileLibrary.h"
#include "picture/ModuleLoader.h"

#ifndef ORVIA_BUILD_COMPOUNDFILE_MODULE
#define ORVIA_BUILD_COMPOUNDFILE_MODULE ""
#endif

namespace {

using EKind = CStorageException::EKind;

constexpr ModuleLoader::SModule kModule = {"ORVIA_COMPOUNDFILE_MODULE", "orvia-compoundfile.so",
                                           ORVIA_BUILD_COMPOUNDFILE_MODULE, "the compound-file module"};

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

void RouteLibraryMessage(const char* source, const char* text) {
    Diagnostic(source, text);
}

// The library, opened on first use; without it every read and save fails with the reason.
ICompoundFileLibrary& Library() {
    // The static is initialised once, so a failed load is remembered too: every later call throws
    // the same reason, and the module is not tried again until the program restarts.
    static const ModuleLoader::SLoaded<ICompoundFileLibrary> loaded = [] {
        ModuleLoader::SLoaded<ICompoundFileLibrary> opened =
            ModuleLoader::Load<ICompoundFileLibrary>(kModule, kCompoundFileLibraryEntryName);
        if (opened.codec)
            opened.codec->SetMessageSink(&RouteLibraryMessage);
        return opened;
    }();
    if (!loaded.codec)
        throw CStorageException(EKind::kLibraryMissing, "Cannot read or save documents: " + loaded.reason);
    return *loaded.codec;
}

[[noreturn]] void Throw(const SStorageFailure& failure) {
    throw CStorageException(failure.kind, failure.message);
}

void CheckIsFile(const std::string& path) {
    // The library would read a folder as an empty file; say what it really is.
    struct stat st {};
    // A path that stat cannot examine passes this check, which leaves a missing file for the
    // library to report.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw CStorageException(EKind::kCannotOpen, "Cannot open " + Quoted(path) + " (not a file)");
}

// Serves both path readers, each of which switches off one limit with UINT64_MAX: ReadStream sets
// no head length, and ReadStreamHead sets no maximum size.
std::vector<uint8_t> ReadFile(const std::string& path, const std::string& streamName, uint64_t maxBytes,
                              uint64_t headBytes) {
    CheckIsFile(path);
    std::vector<uint8_t> out;
    SStorageFailure failure;
    if (!Library().ReadFile(path, streamName, maxBytes, headBytes, out, failure))
        Throw(failure);
    return out;
}

// Takes single bytes, not characters. Bytes from 0x80 up are accepted, so the parts of a
// multi-byte UTF-8 character pass.
bool IsValidNameCharacter(unsigned char c) {
    return c >= 0x20 && c != 0x7F && c != '/' && c != '\\' && c != ':' && c != '!';
}

// Counts code points by skipping continuation bytes, those of the form 10xxxxxx. For C3 A9 (é), C3
// & C0 is C0 and counts, while A9 & C0 is 80 and does not, giving length 1.
size_t Utf8Length(const std::string& s) {
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

std::string AsciiLower(std::string s) {
    // The cast to uint8_t matters: std::tolower is undefined for negative values other than EOF,
    // which a signed char above 0x7F would give.
    for (char& c : s)
        c = char(std::tolower(uint8_t(c)));
    return s;
}

// Runs before the library builds anything, so a bad list cannot reach the target file. Names break
// the caller's contract and throw std::invalid_argument; an oversized stream is a storage failure
// with its own kind.
void CheckStreams(const std::vector<CCompoundFile::Stream>& streams) {
    std::set<std::string> seen;
    for (const CCompoundFile::Stream& s : streams) {
        if (s.name.empty() || Utf8Length(s.name) > CCompoundFile::kMaxStreamNameLength ||
            !std::all_of(s.name.begin(), s.name.end(), [](char c) { return IsValidNameCharacter(uint8_t(c)); }))
            throw std::invalid_argument("Compound file stream name not allowed: " + Quoted(s.name));
        // insert gives false when the lowercased name is already in the set, so "Contents" and
        // "CONTENTS" clash.
        if (!seen.insert(AsciiLower(s.name)).second)
            throw std::invalid_argument("Compound file stream name given twice: " + Quoted(s.name));
        // Exactly 1 GiB (1073741824 bytes) still passes; one byte more is refused.
        if (s.size > CCompoundFile::kMaxStreamBytes)
            throw CStorageException(
                EKind::kStreamTooLarge,
                "The " + Quoted(s.name) + " stream is too large to save (" + std::to_string(s.size) + " bytes)");
    }
}

void BuildInMemory(const std::vector<CCompoundFile::Stream>& streams,
                   const std::function<void(const uint8_t*, size_t)>& consume) {
    CheckStreams(streams);
    SStorageFailure failure;
    if (!Library().Build(streams, consume, failure))
        Throw(failure);
}

}  // namespace

std::vector<uint8_t> CCompoundFile::ReadStream(const std::string& path, const std::string& streamName,
                                               uint64_t maxBytes) {
    return ReadFile(path, streamName, maxBytes, UINT64_MAX);
}

std::vector<uint8_t> CCompoundFile::ReadStreamHead(const std::string& path, const std::string& streamName,
                                                   size_t byteCount) {
    return ReadFile(path, streamName, UINT64_MAX, byteCount);
}

std::vector<uint8_t> CCompoundFile::ReadStreamFromMemory(const uint8_t* data, size_t size,
                                                         const std::string& streamName, uint64_t maxBytes) {
    std::vector<uint8_t> out;
    SStorageFailure failure;
    if (!Library().ReadMemory(data, size, streamName, maxBytes, out, failure))
        Throw(failure);
    return out;
}

void CCompoundFile::Write(const std::string& path, const std::vector<Stream>& streams) {
    BuildInMemory(streams, [&](const uint8_t* bytes, size_t size) {
        std::string why;
        // WriteFile puts its reason in `why`, which becomes the exception's text and, through
        // COrviaDoc's StorageReason, part of the message for the user.
        if (!CSafeFileWriter::WriteFile(path, bytes, size, &why))
            throw CStorageException(EKind::kCannotWrite, why);
    });
}

std::vector<uint8_t> CCompoundFile::WriteToMemory(const std::vector<Stream>& streams) {
    std::vector<uint8_t> out;
    // Copies the image into `out`, so the result does not depend on the library's buffer.
    BuildInMemory(streams, [&](const uint8_t* bytes, size_t size) { out.assign(bytes, bytes + size); });
    return out;
}
