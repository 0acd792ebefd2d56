/*
 * Checks CCompoundFile by writing named byte streams to a file or to memory, reading them back,
 * and comparing the bytes or the kind of CStorageException thrown. The round-trip tests hold the
 * file and memory routes against each other and against a separate Python reader. The damage tests
 * build a valid file in memory, then cut it short, overwrite a directory field or change single
 * bytes before reading. Tests that touch the disc make their own CTempDir and so share no files.
 * The last test also turns on the program's diagnostics and has to turn them off again.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/CCompoundFile.h"
#include "base/Diagnostics.h"
#include "document/CStorageException.h"
#include "tests/base/StorageTestSupport.h"
#include "tests/support/RunProgram.h"

extern char** environ;

using StorageTestSupport::Pattern;
using StorageTestSupport::Text;
using EKind = CStorageException::EKind;

namespace {

// Sizes around the format's boundaries: small streams live in 64-byte blocks inside the
// mini stream up to 4095 bytes, larger ones in 512-byte blocks of the file itself.
const size_t kStreamSizes[] = {0, 5, 4095, 4096, 4097, (size_t(3) << 20) + 123};

// Runs the read and returns the kind it threw, after checking that the message is not empty. A
// read that returns normally is recorded as a failure, and kCannotWrite is handed back because no
// caller here expects it, so the caller's own comparison fails as well. An exception of another
// type is not caught and ends the test.
EKind KindOfFailure(const std::function<void()>& read) {
    try {
        read();
    } catch (const CStorageException& e) {
        EXPECT_NE(std::string(e.what()), "");
        return e.GetKind();
    }
    ADD_FAILURE() << "the read did not fail";
    return EKind::kCannotWrite;
}

std::vector<uint8_t> ContentsFile(const std::vector<uint8_t>& bytes) {
    return CCompoundFile::WriteToMemory({{"Contents", bytes}});
}

// Where a stream's 128-byte directory entry starts: it opens with the name in UTF-16.
size_t EntryOf(const std::vector<uint8_t>& file, const std::string& name) {
    // Adding a zero byte after each character gives little-endian UTF-16 for ASCII names alone.
    // The search takes the first match, so the name must not occur earlier in the file, for
    // example inside stream data.
    std::vector<uint8_t> utf16;
    for (char c : name) {
        utf16.push_back(uint8_t(c));
        utf16.push_back(0);
    }
    const auto at = std::search(file.begin(), file.end(), utf16.begin(), utf16.end());
    EXPECT_NE(at, file.end());
    return size_t(at - file.begin());
}
constexpr size_t kEntryTypeOffset = 66;   // 1 storage, 2 stream
constexpr size_t kEntrySizeOffset = 120;  // the stream's byte count, 32 bits

}  // namespace

TEST(CompoundFile, StreamsRoundTripThroughAFileAndThroughMemory) {
    CTempDir folder;
    for (size_t size : kStreamSizes) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> bytes = Pattern(size, uint32_t(size));
        const std::string path = folder.File("doc.orv");
        CCompoundFile::Write(path, {{CCompoundFile::kContentsStreamName, bytes}});
        EXPECT_EQ(CCompoundFile::ReadStream(path, "Contents"), bytes);
        const std::vector<uint8_t> file = ReadAll(path);
        // Both writers must agree to the byte, so nothing that varies between two calls, such as a
        // time stamp, may enter the output.
        EXPECT_EQ(CCompoundFile::WriteToMemory({{"Contents", bytes}}), file);
        EXPECT_EQ(CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Contents"), bytes);
    }
}

TEST(CompoundFile, TheHeadOfAStreamIsItsFirstBytesOrAllOfAShorterOne) {
    CTempDir folder;
    for (size_t size : kStreamSizes) {
        const std::vector<uint8_t> bytes = Pattern(size, uint32_t(size) + 11);
        const std::string path = folder.File("doc.orv");
        CCompoundFile::Write(path, {{CCompoundFile::kContentsStreamName, bytes}});
        // For the 5-byte stream these heads give 0, 5, 5, 5 and 5 bytes. Asking for size + 1 shows
        // that a head longer than the stream is cut to it and is not an error.
        for (size_t head : {size_t(0), size_t(12), size_t(4096), size, size + 1}) {
            SCOPED_TRACE(std::to_string(size) + " bytes, head " + std::to_string(head));
            const size_t expected = std::min(head, size);
            EXPECT_EQ(CCompoundFile::ReadStreamHead(path, "Contents", head),
                      std::vector<uint8_t>(bytes.begin(), bytes.begin() + expected));
        }
    }
    // The loop's last document is still in place, so here the file is sound and just the stream is
    // absent. The two checks after it cover an absent file and a file of another format, which
    // must give different kinds.
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStreamHead(folder.File("doc.orv"), "Other", 12); }),
              EKind::kStreamMissing);
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStreamHead(folder.File("missing.orv"), "Contents", 12); }),
              EKind::kCannotOpen);
    WriteAll(folder.File("text.orv"), Text("not a compound file"));
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStreamHead(folder.File("text.orv"), "Contents", 12); }),
              EKind::kNotCompoundFile);
}

TEST(CompoundFile, EachOfSeveralStreamsKeepsItsOwnBytes) {
    // The sizes put the streams in different places: 10000 bytes is past the 4095-byte limit and
    // goes into 512-byte blocks, 300 bytes goes into the mini stream, and the empty one needs no
    // block at all.
    const std::vector<uint8_t> contents = Pattern(10000, 1), preview = Pattern(300, 2), empty;
    const std::vector<uint8_t> file =
        CCompoundFile::WriteToMemory({{"Contents", contents}, {"Preview", preview}, {"Empty", empty}});
    EXPECT_EQ(CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Contents"), contents);
    EXPECT_EQ(CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Preview"), preview);
    EXPECT_EQ(CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Empty"), empty);
}

TEST(CompoundFile, AnIndependentReaderSeesExactlyOneContentsStreamWithOurBytes) {
    const std::string python = PythonWithOlefile();
    // A machine without the module fails the test instead of skipping it, so the cross-check
    // cannot drop out unnoticed.
    ASSERT_FALSE(python.empty()) << "no python3 with the olefile module (scripts/install-deps installs it)";
    CTempDir folder;
    for (size_t size : kStreamSizes) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> bytes = Pattern(size, uint32_t(size) + 7);
        const std::string doc = folder.File("doc.orv"), listing = folder.File("listing"),
                          stream = folder.File("stream");
        CCompoundFile::Write(doc, {{"Contents", bytes}});
        // The script gets the document to read and the two files to fill. The assertion stops the
        // test on a non-zero exit, since the listing and stream files could then be absent or left
        // from the previous size.
        ASSERT_EQ(RunProgram({python, "-c", StorageTestSupport::kOlefileScript, doc, listing, stream}), 0);
        // The whole listing is compared, so an additional entry reported by the script would fail
        // here even if the bytes of Contents were right.
        EXPECT_EQ(ReadAll(listing), Text("stream Contents"));
        EXPECT_EQ(ReadAll(stream), bytes);
    }
}

TEST(CompoundFile, DataThatIsNotACompoundFileIsRefused) {
    const std::vector<uint8_t> good = ContentsFile(Pattern(5000, 3));
    const std::vector<uint8_t> big = ContentsFile(Pattern(size_t(1) << 20, 4));
    std::vector<uint8_t> signatureThenNoise = Pattern(4096, 5);
    // The first 8 bytes are the format's signature. With them in place the file passes a signature
    // check, and the refusal has to come from the header fields that follow.
    std::copy(good.begin(), good.begin() + 8, signatureThenNoise.begin());
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"random bytes", Pattern(4096, 6)},
        {"a text file", Text("Orvia scene\nversion 12\n")},
        {"the signature, then noise", signatureThenNoise},
        {"only part of the header", {good.begin(), good.begin() + 100}},
        {"only the header", {good.begin(), good.begin() + 512}},
        {"a compound file cut in half", {big.begin(), big.begin() + big.size() / 2}},
        {"a compound file without its last byte", {big.begin(), big.end() - 1}},
    };
    CTempDir folder;
    // Each case goes through the file reader and the memory reader, which must agree on the kind.
    // Even the file that lacks a single byte counts as no compound file, not as a damaged one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(folder.File("bad.orv"), c.bytes);
        EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStream(folder.File("bad.orv"), "Contents"); }),
                  EKind::kNotCompoundFile);
        EXPECT_EQ(
            KindOfFailure([&] { CCompoundFile::ReadStreamFromMemory(c.bytes.data(), c.bytes.size(), "Contents"); }),
            EKind::kNotCompoundFile);
    }
}

TEST(CompoundFile, WhatCannotBeOpenedIsReportedAsSuch) {
    CTempDir folder;
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStream(folder.File("missing.orv"), "Contents"); }),
              EKind::kCannotOpen);
    // On Linux a folder can be opened for reading and fails later, at the first read. It must
    // still be reported as something that cannot be opened.
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStream(folder.Path(), "Contents"); }), EKind::kCannotOpen);
}

TEST(CompoundFile, AMissingStreamIsAnArchiveErrorThatNamesTheStream) {
    const std::vector<uint8_t> file = CCompoundFile::WriteToMemory({{"Other", Text("x")}});
    // KindOfFailure is not used because the type in the catch matters: callers that know just
    // CArchiveException must receive this error, and the cast then shows that the storage kind is
    // still there. The message has to carry the stream's name in quotes.
    try {
        CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Contents");
        FAIL() << "a missing stream was read";
    } catch (const CArchiveException& e) {
        const auto* storage = dynamic_cast<const CStorageException*>(&e);
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->GetKind(), EKind::kStreamMissing);
        EXPECT_NE(std::string(e.what()).find("\"Contents\""), std::string::npos) << e.what();
    }
}

TEST(CompoundFile, AStorageOfTheRightNameIsNotTheStream) {
    std::vector<uint8_t> file = ContentsFile(Text("x"));
    // The reference points into the vector, so the file must not be resized while it is in use.
    // Checking for 2 first proves that the computed offset really is the type byte before it is
    // changed to 1.
    uint8_t& type = file[EntryOf(file, "Contents") + kEntryTypeOffset];
    ASSERT_EQ(type, 2);
    type = 1;
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Contents"); }),
              EKind::kStreamMissing);
}

TEST(CompoundFile, AStreamOverTheLimitIsRefusedAndOneAtTheLimitIsRead) {
    const std::vector<uint8_t> bytes = Pattern(2000, 8);
    const std::vector<uint8_t> file = ContentsFile(bytes);
    // The limit is inclusive: 2000 bytes pass a limit of 2000 and fail one of 1999.
    EXPECT_EQ(CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Contents", 2000), bytes);
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), "Contents", 1999); }),
              EKind::kStreamTooLarge);
}

// A directory entry that claims more bytes than its chain of blocks holds must end in an
// error, not in a read past the data or an allocation of the claimed size.
TEST(CompoundFile, AStreamSizeBeyondItsDataIsRefused) {
    // A multiple of the block size, so one byte more needs a block the chain lacks.
    const size_t size = size_t(3) << 20;
    const std::vector<uint8_t> good = ContentsFile(Pattern(size, 9));
    // The stream fills 6144 blocks of 512 bytes exactly. The claims are one byte more, twice the
    // size, 1 GiB and the largest 32-bit value, so both a near miss and absurd sizes are covered.
    const uint32_t claims[] = {uint32_t(size + 1), uint32_t(size * 2), 0x40000000u, 0xFFFFFFFFu};
    for (uint32_t claim : claims) {
        SCOPED_TRACE(claim);
        std::vector<uint8_t> bad = good;
        // memcpy avoids an unaligned 32-bit store. It writes the machine's own byte order, which
        // matches the format's field on a little-endian machine.
        std::memcpy(&bad[EntryOf(bad, "Contents") + kEntrySizeOffset], &claim, sizeof claim);
        const EKind kind =
            KindOfFailure([&] { CCompoundFile::ReadStreamFromMemory(bad.data(), bad.size(), "Contents"); });
        // Either kind is accepted, because the test demands a refusal and leaves open whether the
        // reader rejects the stream's data or the directory entry itself.
        EXPECT_TRUE(kind == EKind::kDamaged || kind == EKind::kStreamMissing) << int(kind);
    }
}

TEST(CompoundFile, NamesTheFormatCannotHoldAreRefusedBeforeAnythingIsWritten) {
    const std::vector<uint8_t> bytes = Text("x");
    // Besides the forbidden characters, the list has an empty name, a name one character over the
    // limit, and two names that differ in case alone, which the format treats as the same.
    const std::vector<std::vector<CCompoundFile::Stream>> cases = {
        {{"", bytes}},      {{std::string(CCompoundFile::kMaxStreamNameLength + 1, 'a'), bytes}},
        {{"a/b", bytes}},   {{"a\\b", bytes}},
        {{"a:b", bytes}},   {{"!a", bytes}},
        {{"tab\t", bytes}}, {{"Contents", bytes}, {"CONTENTS", bytes}},
    };
    CTempDir folder;
    for (const auto& streams : cases) {
        SCOPED_TRACE(streams.back().name);
        EXPECT_THROW(CCompoundFile::Write(folder.File("doc.orv"), streams), std::invalid_argument);
        // An empty folder shows that the names are checked before the target or a temporary file
        // is created.
        EXPECT_TRUE(folder.Entries().empty());
    }
    const std::string longest(CCompoundFile::kMaxStreamNameLength, 'a');
    const std::vector<uint8_t> file = CCompoundFile::WriteToMemory({{longest, bytes}});
    EXPECT_EQ(CCompoundFile::ReadStreamFromMemory(file.data(), file.size(), longest), bytes);
}

TEST(CompoundFile, SavingOverADocumentReplacesItWhole) {
    CTempDir folder;
    const std::string path = folder.File("doc.orv");
    CCompoundFile::Write(path, {{"Contents", Pattern(size_t(2) << 20, 10)}, {"Extra", Text("old")}});
    const std::vector<uint8_t> small = Text("small");
    CCompoundFile::Write(path, {{"Contents", small}});
    EXPECT_EQ(CCompoundFile::ReadStream(path, "Contents"), small);
    EXPECT_EQ(KindOfFailure([&] { CCompoundFile::ReadStream(path, "Extra"); }), EKind::kStreamMissing);
    // The first document held 2 MiB. A result under 64 KiB shows that the old blocks were not kept
    // behind the new content.
    EXPECT_LT(ReadAll(path).size(), size_t(64) << 10);
    // A temporary file left behind by either save would show up as a second entry.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.orv"});
}

// A failed save is the storage layer's kCannotWrite carrying the writer's reason, which the
// document puts into the message the user sees; the old file is left as it was.
TEST(CompoundFile, AFailedSaveIsCannotWriteWithTheReason) {
    struct Case {
        const char* name;
        std::string target;  // below the folder, or absolute
        // The text is copied into a string at once, since a later strerror call may overwrite the
        // buffer an earlier one returned. Taking it from strerror also keeps the expectation right
        // in another locale.
        std::string reason;
    };
    const Case cases[] = {
        {"the disc is full", "/dev/full", std::strerror(ENOSPC)},
        {"the name is a folder", "taken", "it is a folder"},
        {"the folder is gone", "gone/doc.orv", std::strerror(ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempDir folder;
        WriteAll(folder.File("doc.orv"), Text("old"));
        std::filesystem::create_directory(folder.File("taken"));
        // /dev/full is a Linux device that can be opened but fails writes with ENOSPC. It is used
        // as it stands, while the other targets are placed inside the temporary folder.
        const std::string target = c.target.front() == '/' ? c.target : folder.File(c.target);
        try {
            CCompoundFile::Write(target, {{"Contents", Pattern(100000, 11)}});
            ADD_FAILURE() << "the save did not fail";
        } catch (const CStorageException& e) {
            EXPECT_EQ(e.GetKind(), EKind::kCannotWrite);
            EXPECT_EQ(e.what(), c.reason);
        }
        EXPECT_EQ(ReadAll(folder.File("doc.orv")), Text("old"));
        // The folder must look as it did before the save, so a failed save may leave no temporary
        // file and must not create the absent folder.
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"doc.orv", "taken"}));
    }
}

// Damaged files make the compound-file library complain in its own words (a CRITICAL or
// WARNING line that looks like a crash). Those go to the program's diagnostics: nothing on
// standard error unless diagnostics are asked for, and then through the program's sink.
TEST(CompoundFileDamage, LibraryWarningsGoToTheProgramsDiagnostics) {
    const std::vector<uint8_t> file = CCompoundFile::WriteToMemory(
        {{CCompoundFile::kContentsStreamName, Pattern(9000, 1)}, {"Small", Pattern(100, 2)}});
    auto readEveryDamage = [&file] {
        // Each byte in turn made into one the tables do not expect.
        for (size_t i = 0; i < file.size(); ++i) {
            std::vector<uint8_t> damaged = file;
            // The replacement always differs from the original: 0x04 becomes 0xFF and other values
            // become 0x04. A read may still succeed, as when the byte lies in the other stream, so
            // neither outcome is checked; an exception of another type would fail the test.
            damaged[i] = damaged[i] == 0x04 ? 0xFF : 0x04;
            try {
                CCompoundFile::ReadStreamFromMemory(damaged.data(), damaged.size(),
                                                    CCompoundFile::kContentsStreamName);
            } catch (const CStorageException&) {
            }
        }
    };

    ::testing::internal::CaptureStderr();
    // This pass relies on diagnostics being off when the test starts. Captured standard error must
    // stay empty over all the damaged copies.
    readEveryDamage();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    std::vector<std::string> lines;
    SetDiagnosticSink([&lines](const std::string& line) { lines.push_back(line); });
    SetDiagnosticsEnabled(true);
    readEveryDamage();
    // Both settings are reset before the assertions, because a failed ASSERT leaves the test at
    // once. The sink holds a reference to the local lines, which must not be used after the test
    // ends.
    SetDiagnosticsEnabled(false);
    SetDiagnosticSink({});
    ASSERT_FALSE(lines.empty()) << "no damage made the library say anything";
    // rfind with position 0 can match at the start alone, so this is a test for the prefix.
    EXPECT_EQ(lines.front().rfind("orvia: libgsf", 0), 0u) << lines.front();
}
