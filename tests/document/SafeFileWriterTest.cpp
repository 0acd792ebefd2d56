/*
 * Checks that a save either replaces a file completely or leaves it as it was. The cases drive
 * CSafeFileWriter in one call through WriteFile or step by step through the constructor, Write and
 * Commit, and then read the folder back. Failures are brought about for real, by a file size
 * limit, permissions, a missing folder or a folder in the target's place, and KindOfFailure turns
 * the exception into a value to compare. The size limit and the umask belong to the whole process,
 * so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/CCompoundFile.h"
#include "document/CSafeFileWriter.h"
#include "document/CStorageException.h"
#include "tests/document/StorageTestSupport.h"

using StorageTestSupport::Pattern;
using StorageTestSupport::Text;

namespace {

// Makes writes past `bytes` fail with EFBIG, as a full disc would, for the life of the
// object. SIGXFSZ is ignored meanwhile so the write reports the error instead.
class CScopedFileSizeLimit {
public:
    // Only the soft limit is lowered. An unprivileged process may raise that again up to the hard
    // limit, but it could not regain a lowered hard limit, and the destructor would fail.
    explicit CScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    // The limit goes back first: with the handler restored before it, a write past the limit could
    // still end the process by SIGXFSZ.
    ~CScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

constexpr rlim_t kSmallFileLimit = 64 * 1024;
const std::vector<uint8_t> kOldBytes = Text("the previous document");

mode_t Permissions(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Only CStorageException is caught; another exception leaves the function and fails the test. When
// nothing is thrown the failure is added here, and the returned kCannotOpen also differs from the
// kCannotWrite the callers expect.
CStorageException::EKind KindOfFailure(const std::function<void()>& save) {
    try {
        save();
    } catch (const CStorageException& e) {
        return e.GetKind();
    }
    ADD_FAILURE() << "the save did not fail";
    return CStorageException::EKind::kCannotOpen;
}

}  // namespace

TEST(SafeFileWriter, WritesTheWholeFileAndNothingElse) {
    for (size_t size : {size_t(0), size_t(7), size_t(3) << 20}) {
        CTempDir folder;
        const std::vector<uint8_t> bytes = Pattern(size, 1);
        CSafeFileWriter::WriteFile(folder.File("doc.orv"), bytes);
        EXPECT_EQ(ReadAll(folder.File("doc.orv")), bytes) << size;
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.orv"}) << size;
    }
}

// With umask 022 a new file gets 0666 less 022, which is 0644. The old file's 0640 differs from
// that, so a replacement that simply took the default mode would be noticed.
TEST(SafeFileWriter, ReplacingAFileKeepsItsPermissionsAndANewFileFollowsTheUmask) {
    CTempDir folder;
    WriteAll(folder.File("shared.orv"), kOldBytes);
    ASSERT_EQ(chmod(folder.File("shared.orv").c_str(), 0640), 0);
    const mode_t oldMask = umask(022);
    CSafeFileWriter::WriteFile(folder.File("shared.orv"), Text("new"));
    CSafeFileWriter::WriteFile(folder.File("fresh.orv"), Text("new"));
    umask(oldMask);
    EXPECT_EQ(ReadAll(folder.File("shared.orv")), Text("new"));
    EXPECT_EQ(Permissions(folder.File("shared.orv")), mode_t(0640));
    EXPECT_EQ(Permissions(folder.File("fresh.orv")), mode_t(0644));
}

TEST(SafeFileWriter, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
    CTempDir folder;
    std::filesystem::create_directory(folder.File("real"));
    WriteAll(folder.File("real/doc.orv"), kOldBytes);
    // The link's text is relative to the folder the link stands in. A rename onto the link's own
    // path would put a plain file in place of the link, so the writer has to work on the file it
    // leads to.
    std::filesystem::create_symlink("real/doc.orv", folder.File("link.orv"));
    CSafeFileWriter::WriteFile(folder.File("link.orv"), Text("new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.orv")));
    EXPECT_EQ(ReadAll(folder.File("real/doc.orv")), Text("new"));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"link.orv", "real"}));
}

TEST(SafeFileWriter, EachWriterHasItsOwnFileBesideTheTargetUntilCommit) {
    CTempDir folder;
    const std::string target = folder.File("doc.orv");
    WriteAll(target, kOldBytes);
    {
        CSafeFileWriter first(target);
        CSafeFileWriter second(target);
        first.Write("one", 3);
        second.Write("two", 3);
        EXPECT_NE(first.GetTempPath(), second.GetTempPath());
        for (const CSafeFileWriter* w : {&first, &second}) {
            // A rename cannot cross file systems, so the temporary file has to be in the target's
            // own folder.
            EXPECT_EQ(std::filesystem::path(w->GetTempPath()).parent_path(), folder.Path());
            EXPECT_NE(w->GetTempPath(), target);
        }
        EXPECT_EQ(folder.Entries().size(), 3u);
        EXPECT_EQ(ReadAll(target), kOldBytes) << "replaced before Commit";
        second.Commit();
        EXPECT_EQ(ReadAll(target), Text("two"));
    }  // the first is dropped without Commit
    EXPECT_EQ(ReadAll(target), Text("two"));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.orv"});
}

TEST(SafeFileWriter, AWriterWhoseWriteFailedCannotBeCommitted) {
    CTempDir folder;
    const std::string target = folder.File("doc.orv");
    WriteAll(target, kOldBytes);
    CSafeFileWriter writer(target);
    {
        // The limit is gone again before Commit runs, so Commit has to refuse because the writer
        // remembers the failed Write. Of the 256 KiB offered, at most 64 KiB fit in the file.
        CScopedFileSizeLimit limit(kSmallFileLimit);
        const std::vector<uint8_t> big = Pattern(4 * kSmallFileLimit, 2);
        EXPECT_EQ(KindOfFailure([&] { writer.Write(big.data(), big.size()); }),
                  CStorageException::EKind::kCannotWrite);
    }
    EXPECT_EQ(KindOfFailure([&] { writer.Commit(); }), CStorageException::EKind::kCannotWrite);
    EXPECT_EQ(ReadAll(target), kOldBytes);
    // The writer is still alive here, so the temporary file has to be gone before its destructor
    // runs.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.orv"});
}

// Every way a save can fail, for every saver built on the writer: the old file keeps its
// bytes, the folder holds exactly what it held before, and the failure is reported.
TEST(SafeFileWriter, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    struct Failure {
        const char* name;
        // Prepares the folder and returns the target; may hand back a guard that keeps
        // the failing condition in place during the save.
        std::function<std::string(CTempDir&, std::shared_ptr<void>&)> arrange;
    };
    std::vector<Failure> failures = {
        {"write fails half-way",
         [](CTempDir& f, std::shared_ptr<void>& guard) {
             // A shared_ptr<void> keeps the deleter of the real type, so resetting it runs the
             // guard's destructor and lifts the limit.
             guard = std::make_shared<CScopedFileSizeLimit>(kSmallFileLimit);
             return f.File("doc.orv");
         }},
        {"target is a folder, so the rename fails",
         [](CTempDir& f, std::shared_ptr<void>&) {
             std::filesystem::create_directory(f.File("taken"));
             WriteAll(f.File("taken/inside"), kOldBytes);
             return f.File("taken");
         }},
        {"folder missing", [](CTempDir& f, std::shared_ptr<void>&) { return f.File("gone/doc.orv"); }},
    };
    // Permissions do not stop the superuser.
    if (geteuid() != 0) {
        failures.push_back({"folder not writable", [](CTempDir& f, std::shared_ptr<void>&) {
                                EXPECT_EQ(chmod(f.Path().c_str(), 0500), 0);
                                return f.File("doc.orv");
                            }});
        // Replacing a file by rename needs write permission on the folder, not on the file, so
        // this failure has to come from the file's own mode.
        failures.push_back({"file read-only", [](CTempDir& f, std::shared_ptr<void>&) {
                                EXPECT_EQ(chmod(f.File("doc.orv").c_str(), 0444), 0);
                                return f.File("doc.orv");
                            }});
    }

    // 1 MiB is sixteen times kSmallFileLimit, so both savers run into the limit.
    const std::vector<uint8_t> newBytes = Pattern(1 << 20, 3);
    struct Saver {
        const char* name;
        std::function<void(const std::string&)> save;
    };
    const Saver savers[] = {
        {"plain file", [&](const std::string& p) { CSafeFileWriter::WriteFile(p, newBytes); }},
        {"compound file", [&](const std::string& p) { CCompoundFile::Write(p, {{"Contents", newBytes}}); }},
    };
    for (const Saver& saver : savers) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(saver.name) + ": " + failure.name);
            CTempDir folder;
            WriteAll(folder.File("doc.orv"), kOldBytes);
            // Taken before arrange, so the folder "taken" is not in this set and has to be erased
            // from the later one.
            const std::set<std::string> before = folder.Entries();
            std::shared_ptr<void> guard;
            const std::string target = failure.arrange(folder, guard);
            EXPECT_EQ(KindOfFailure([&] { saver.save(target); }), CStorageException::EKind::kCannotWrite);
            guard.reset();
            // The folder set to 0500 needs its write bit back, or the files in it could not be
            // removed at the end of the round.
            std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
            EXPECT_EQ(ReadAll(folder.File("doc.orv")), kOldBytes);
            std::set<std::string> after = folder.Entries();
            after.erase("taken");
            EXPECT_EQ(after, before);
            if (std::filesystem::is_directory(folder.File("taken"))) {
                EXPECT_EQ(ReadAll(folder.File("taken/inside")), kOldBytes);
            }
        }
    }
}
