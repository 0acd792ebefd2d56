/*
 * Exercises CSafeFileWriter against a real file system: the new bytes go to a temporary file
 * beside the target, and Commit puts that file in the target's place. A target that is a device, a
 * pipe or an open descriptor under /proc is written straight instead, with no temporary. Tests
 * either call WriteFile for the whole save or drive a writer through Write and Commit to look at
 * the folder in between. The usual proof is a pair of checks, the target's bytes and the folder's
 * entries, so that a leftover temporary fails a test as surely as wrong content. The umask and the
 * file size limit belong to the whole process, so scoped objects change them and put them back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/CSafeFileWriter.h"
#include "tests/base/StorageTestSupport.h"

using StorageTestSupport::CScopedFileSizeLimit;
using StorageTestSupport::Pattern;
using StorageTestSupport::Text;

namespace {

// Sets the umask for the life of the object.
class CScopedUmask {
public:
    // umask() sets the new mask and returns the one before in a single call, which is what gets
    // saved for the destructor.
    explicit CScopedUmask(mode_t mask) : m_old(umask(mask)) {}
    ~CScopedUmask() { umask(m_old); }

private:
    mode_t m_old;
};

// Small enough that the larger writes below, 256 KiB and 1 MiB, start normally and then run into
// it.
constexpr rlim_t kSmallFileLimit = 64 * 1024;
const std::vector<uint8_t> kOldBytes = Text("the previous file");

// Follows links, so it reports the mode of the file a link names. The mask 07777 keeps the set-id
// and sticky bits along with the nine permission bits. If stat fails, the test is marked failed
// and the zeroed struct yields 0.
mode_t Permissions(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

}  // namespace

TEST(SafeFileWriter, WritesTheWholeFileAndNothingElse) {
    // Size 0 matters on its own: an empty save must still create the file.
    for (size_t size : {size_t(0), size_t(7), size_t(3) << 20}) {
        CTempDir folder;
        const std::vector<uint8_t> bytes = Pattern(size, 1);
        EXPECT_TRUE(CSafeFileWriter::WriteFile(folder.File("doc.orv"), bytes)) << size;
        EXPECT_EQ(ReadAll(folder.File("doc.orv")), bytes) << size;
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.orv"}) << size;
    }
}

TEST(SafeFileWriter, ReplacingAFileKeepsItsPermissionsAndANewFileFollowsTheUmaskOrTheModeGiven) {
    struct Case {
        const char* name;
        mode_t oldMode;  // 0: no file there before
        // Without a value, a new file gets its mode from the umask; with one, it gets exactly that
        // mode.
        std::optional<mode_t> newFileMode;
        mode_t expected;
    };
    const Case cases[] = {
        {"group-readable file", 0640, std::nullopt, 0640},
        {"private file", 0600, std::nullopt, 0600},
        {"file open to all", 0666, std::nullopt, 0666},
        {"the mode given is only for a new file", 0640, mode_t(0600), 0640},
        {"new file", 0, std::nullopt, 0644},
        {"new file with a mode given", 0, mode_t(0600), 0600},
        {"the mode given is not cut by the umask", 0, mode_t(0666), 0666},
    };
    // Fixes the umask so that the results do not depend on who runs the tests: a new file asked
    // for with 0666 ends as 0666 & ~022 = 0644. The cases expecting 0666 would show the mask being
    // applied where it should not be.
    const CScopedUmask mask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempDir folder;
        const std::string target = folder.File("file");
        if (c.oldMode) {
            WriteAll(target, kOldBytes);
            // chmod ignores the umask, so the old file has exactly the mode the case names.
            ASSERT_EQ(chmod(target.c_str(), c.oldMode), 0);
        }
        ASSERT_TRUE(CSafeFileWriter::WriteFile(target, Text("new"), nullptr, c.newFileMode));
        EXPECT_EQ(ReadAll(target), Text("new"));
        EXPECT_EQ(Permissions(target), c.expected);
    }
}

TEST(SafeFileWriter, ALinkStaysALinkAndTheFileItFinallyNamesIsWritten) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
        std::string written;                                     // the file that must hold the new bytes
        bool existed;
    };
    const Case cases[] = {
        {"link to a file", {{"link.orv", "real/doc.orv"}}, "real/doc.orv", true},
        {"link to a link to a file",
         {{"link.orv", "middle.orv"}, {"middle.orv", "real/doc.orv"}},
         "real/doc.orv",
         true},
        {"absolute link", {{"link.orv", "@/real/doc.orv"}}, "real/doc.orv", true},
        {"link relative to its own folder", {{"real/link.orv", "doc.orv"}}, "real/doc.orv", true},
        {"dangling link: the file it names is made", {{"link.orv", "real/new.orv"}}, "real/new.orv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempDir folder;
        std::filesystem::create_directory(folder.File("real"));
        WriteAll(folder.File("real/doc.orv"), kOldBytes);
        ASSERT_EQ(chmod(folder.File("real/doc.orv").c_str(), 0640), 0);
        // A leading @ stands for the temporary folder, whose path is known only at run time:
        // "@/real/doc.orv" becomes that path followed by "/real/doc.orv". Other link texts are
        // used as they are, and the system resolves them from the folder the link lies in.
        for (const auto& [link, to] : c.links)
            std::filesystem::create_symlink(to[0] == '@' ? folder.Path().string() + to.substr(1) : to,
                                            folder.File(link));
        const std::set<std::string> before = folder.Entries();
        const std::string target = folder.File(c.links.front().first);

        CSafeFileWriter writer(target);
        EXPECT_FALSE(writer.WritesStraight());
        // The temporary must lie beside the file finally named, not beside the link. A rename
        // works only within one file system, and a link may lead to another.
        EXPECT_EQ(std::filesystem::path(writer.GetTempPath()).parent_path(),
                  std::filesystem::path(folder.File(c.written)).parent_path());
        ASSERT_TRUE(writer.Write("new", 3) && writer.Commit()) << writer.GetReason();

        for (const auto& link : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(folder.File(link.first))) << link.first;
        EXPECT_EQ(ReadAll(folder.File(c.written)), Text("new"));
        // The dangling link's file is new, so its mode would come from the umask of the test run
        // and is not compared.
        if (c.existed) {
            EXPECT_EQ(Permissions(folder.File(c.written)), mode_t(0640));
        }
        EXPECT_EQ(folder.Entries(), before);
    }
}

TEST(SafeFileWriter, ALinkLoopIsRefusedWithTheSystemsReason) {
    CTempDir folder;
    // A link can be made before its target exists, so the two can point at each other.
    std::filesystem::create_symlink("b", folder.File("a"));
    std::filesystem::create_symlink("a", folder.File("b"));
    std::string why;
    EXPECT_FALSE(CSafeFileWriter::WriteFile(folder.File("a"), Text("new"), &why));
    EXPECT_EQ(why, std::strerror(ELOOP));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"a", "b"}));
}

// A device or a pipe has no file to replace: the bytes go into it, and it stays as it was.
TEST(SafeFileWriter, ADeviceOrAPipeIsWrittenStraight) {
    const std::vector<uint8_t> bytes = Pattern(200000, 4);  // more than a pipe holds at once

    CSafeFileWriter null("/dev/null");
    EXPECT_TRUE(null.WritesStraight());
    EXPECT_TRUE(null.GetTempPath().empty());
    EXPECT_TRUE(null.Write(bytes.data(), bytes.size()) && null.Commit()) << null.GetReason();
    // Had the device been replaced by a temporary file, this would find a regular file instead of
    // a character device.
    struct stat st {};
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    CTempDir folder;
    const std::string fifo = folder.File("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe", folder.File("to-pipe"));
    for (const char* name : {"pipe", "to-pipe"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> received;
        // The reader needs its own thread: opening a pipe for writing waits for a reader, and a
        // writer with 200000 bytes blocks once the pipe is full. The read ends when the writing
        // side is closed.
        std::thread reader([&] { received = ReadAll(fifo); });
        EXPECT_TRUE(CSafeFileWriter::WriteFile(folder.File(name), bytes));
        // Until the thread has ended, received may still be changing and must not be compared.
        reader.join();
        EXPECT_EQ(received, bytes);
        ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"pipe", "to-pipe"}));
    }
}

// /dev/stdout is a link through /proc to whatever standard output is; when that is a file,
// it is written in place (it may have no name left to replace, or be shared with others).
TEST(SafeFileWriter, StandardOutputRedirectedToAFileIsWrittenInPlace) {
    CTempDir folder;
    const std::string file = folder.File("out.png");
    WriteAll(file, kOldBytes);
    // Opened without O_TRUNC, so the 17 old bytes are still there when the writer starts. Reading
    // back just "new" then shows that the remaining 14 were cut off. The descriptor stays open
    // until after Commit because the /proc name exists only as long as it does.
    const int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string procName = "/proc/self/fd/" + std::to_string(fd);
    CSafeFileWriter writer(procName);
    EXPECT_TRUE(writer.WritesStraight());
    EXPECT_TRUE(writer.Write("new", 3) && writer.Commit()) << writer.GetReason();
    close(fd);
    EXPECT_EQ(ReadAll(file), Text("new"));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"out.png"});
}

TEST(SafeFileWriter, EachWriterHasItsOwnFileBesideTheTargetUntilCommit) {
    CTempDir folder;
    const std::string target = folder.File("doc.orv");
    WriteAll(target, kOldBytes);
    {
        CSafeFileWriter first(target);
        CSafeFileWriter second(target);
        EXPECT_TRUE(first.Write("one", 3));
        EXPECT_TRUE(second.Write("two", 3));
        EXPECT_NE(first.GetTempPath(), second.GetTempPath());
        for (const CSafeFileWriter* w : {&first, &second}) {
            EXPECT_EQ(std::filesystem::path(w->GetTempPath()).parent_path(), folder.Path());
            EXPECT_NE(w->GetTempPath(), target);
        }
        // The old target and one temporary for each writer.
        EXPECT_EQ(folder.Entries().size(), 3u);
        EXPECT_EQ(ReadAll(target), kOldBytes) << "replaced before Commit";
        EXPECT_TRUE(second.Commit());
        EXPECT_EQ(ReadAll(target), Text("two"));
    }  // the first is dropped without Commit
    // Dropping the first writer must remove its own temporary and leave alone what the second has
    // put in place.
    EXPECT_EQ(ReadAll(target), Text("two"));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.orv"});
}

// What a signal handler calls when the program is ended in the middle of saves: the
// temporaries of the writes still open go; committed files and the old targets stay.
TEST(SafeFileWriter, PendingTemporariesAreRemovedOnRequest) {
    CTempDir folder;
    const std::string target = folder.File("doc.orv");
    WriteAll(target, kOldBytes);
    // Committed before the call, so its file is no longer a pending temporary and has to survive.
    CSafeFileWriter done(folder.File("done.orv"));
    ASSERT_TRUE(done.Write("d", 1));
    ASSERT_TRUE(done.Commit());
    CSafeFileWriter open(target);
    CSafeFileWriter other(folder.File("other.orv"));
    ASSERT_TRUE(open.Write("one", 3));
    ASSERT_TRUE(other.Write("two", 3));
    // doc.orv, done.orv and the temporaries of the two open writers; other.orv does not exist yet.
    ASSERT_EQ(folder.Entries().size(), 4u);
    // Takes no writer as an argument, so it relies on a record of open temporaries shared by the
    // whole class. Both writers are still alive here and are destroyed afterwards with their files
    // already gone.
    CSafeFileWriter::RemovePendingTemporaries();
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"doc.orv", "done.orv"}));
    EXPECT_EQ(ReadAll(target), kOldBytes);
}

// A save killed before its rename leaves its new file behind. The next save of the same
// document removes those of its own older than an hour; a younger one (a save running in
// another process), another document's, a folder of that name and a name off the pattern stay.
TEST(SafeFileWriter, TheNextSaveRemovesStaleTemporariesOfItsOwn) {
    CTempDir folder;
    const std::string target = folder.File("doc.orv");
    WriteAll(target, kOldBytes);
    // The pattern is a dot, the document's name, a dot, twelve letters or digits, and .tmp.
    // Ab3dE5fG7hJ9 has twelve; the case that is a letter short has eleven, and the one after it
    // has twelve characters, but one is a dash.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {".doc.orv.Ab3dE5fG7hJ9.tmp", true, true},       {".doc.orv.000000000000.tmp", true, true},
        {".doc.orv.Ab3dE5fG7hJ9.tmp.keep", true, false},  // off the pattern
        {".doc.orv.Ab3dE5fG7hJ.tmp", true, false},        // a letter short
        {".doc.orv.Ab3dE5fG7h-9.tmp", true, false},       // not one of ours
        {".other.orv.Ab3dE5fG7hJ9.tmp", true, false},     // another document's
        {".doc.orv.Zz3dE5fG7hJ9.tmp", false, false},      // a save still running
    };
    const time_t twoHoursAgo = time(nullptr) - 2 * 60 * 60;
    for (const auto& c : cases) {
        WriteAll(folder.File(c.name), Pattern(1000, 4));
        if (c.old) {
            // Sets access and modification time alike, two hours back and so well past the
            // one-hour limit.
            const struct timespec times[2] = {{twoHoursAgo, 0}, {twoHoursAgo, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, folder.File(c.name).c_str(), times, 0), 0);
        }
    }
    const std::string folderNamed = ".doc.orv.FOLDER000000.tmp";
    std::filesystem::create_directory(folder.File(folderNamed));
    EXPECT_TRUE(CSafeFileWriter::WriteFile(target, Text("new")));
    EXPECT_EQ(ReadAll(target), Text("new"));
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(folder.File(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.File(folderNamed)));
}

TEST(SafeFileWriter, AWriterWhoseWriteFailedCannotBeCommitted) {
    CTempDir folder;
    const std::string target = folder.File("doc.orv");
    WriteAll(target, kOldBytes);
    CSafeFileWriter writer(target);
    {
        // The limit ends with this block, so the refused Commit below is due to the earlier
        // failure and not to a limit still in force.
        const CScopedFileSizeLimit limit(kSmallFileLimit);
        const std::vector<uint8_t> big = Pattern(4 * kSmallFileLimit, 2);
        EXPECT_FALSE(writer.Write(big.data(), big.size()));
    }
    EXPECT_EQ(writer.GetReason(), std::strerror(EFBIG));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(writer.GetReason(), std::strerror(EFBIG)) << "the first reason is the one kept";
    EXPECT_EQ(ReadAll(target), kOldBytes);
    // The writer still exists at this point, so the temporary has to be gone without waiting for
    // the destructor.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.orv"});
}

// Every way a write can fail: the old file keeps its bytes, the folder holds exactly what it
// held before, and the reason is the one the user needs to hear.
TEST(SafeFileWriter, AFailedWriteLeavesTheOldFileAndNoTemporaryFileAndSaysWhy) {
    struct Failure {
        const char* name;
        // Prepares the folder and returns the target; may hand back a guard that keeps
        // the failing condition in place during the write.
        std::function<std::string(CTempDir&, std::shared_ptr<void>&)> arrange;
        std::string reason;
    };
    std::vector<Failure> failures = {
        {"the disc fills up (a device is written straight, so /dev/full says so)",
         [](CTempDir&, std::shared_ptr<void>&) { return std::string("/dev/full"); }, std::strerror(ENOSPC)},
        {"the write fails half-way",
         [](CTempDir& f, std::shared_ptr<void>& guard) {
             guard = std::make_shared<CScopedFileSizeLimit>(kSmallFileLimit);
             return f.File("doc.orv");
         },
         std::strerror(EFBIG)},
        {"the target is a folder",
         [](CTempDir& f, std::shared_ptr<void>&) {
             std::filesystem::create_directory(f.File("taken"));
             WriteAll(f.File("taken/inside"), kOldBytes);
             return f.File("taken");
         },
         "it is a folder"},
        {"a link to a folder",
         [](CTempDir& f, std::shared_ptr<void>&) {
             std::filesystem::create_directory(f.File("taken"));
             WriteAll(f.File("taken/inside"), kOldBytes);
             std::filesystem::create_symlink("taken", f.File("link"));
             return f.File("link");
         },
         "it is a folder"},
        {"a name that ends as a folder's", [](CTempDir& f, std::shared_ptr<void>&) { return f.File("new/"); },
         "it is a folder"},
        {"a socket is not a file",
         [](CTempDir& f, std::shared_ptr<void>&) {
             // mknod creates the socket's directory entry directly, with no listening socket
             // behind it.
             EXPECT_EQ(mknod(f.File("socket").c_str(), S_IFSOCK | 0600, 0), 0);
             return f.File("socket");
         },
         "it is not a file"},
        {"the folder is missing", [](CTempDir& f, std::shared_ptr<void>&) { return f.File("gone/doc.orv"); },
         std::strerror(ENOENT)},
        {"a file stands where a folder should",
         [](CTempDir& f, std::shared_ptr<void>&) { return f.File("doc.orv/inner"); }, std::strerror(ENOTDIR)},
    };
    // Permissions do not stop the superuser.
    if (geteuid() != 0) {
        failures.push_back({"the folder is not writable",
                            [](CTempDir& f, std::shared_ptr<void>&) {
                                // Read and search remain, but no entry can be created, so the
                                // temporary file already fails with EACCES.
                                EXPECT_EQ(chmod(f.Path().c_str(), 0500), 0);
                                return f.File("doc.orv");
                            },
                            std::strerror(EACCES)});
        failures.push_back({"the file is read-only",
                            [](CTempDir& f, std::shared_ptr<void>&) {
                                // The folder stays writable, so replacing the file by a rename
                                // would succeed. The writer has to look at the target's own
                                // permissions to refuse this.
                                EXPECT_EQ(chmod(f.File("doc.orv").c_str(), 0444), 0);
                                return f.File("doc.orv");
                            },
                            "the file is read-only"});
    }

    const std::vector<uint8_t> newBytes = Pattern(1 << 20, 3);
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        CTempDir folder;
        WriteAll(folder.File("doc.orv"), kOldBytes);
        std::shared_ptr<void> guard;
        // Runs after doc.orv is written because some cases change its mode or treat it as a
        // folder. The entries are listed afterwards, so what the case itself creates counts as
        // having been there before.
        const std::string target = failure.arrange(folder, guard);
        const std::set<std::string> before = folder.Entries();
        std::string why;
        EXPECT_FALSE(CSafeFileWriter::WriteFile(target, newBytes, &why));
        // Lifts the size limit, if the case set one, before the checks and the next case run.
        guard.reset();
        EXPECT_EQ(why, failure.reason);
        // Gives the owner full access again after the 0500 case, as entries cannot be removed from
        // a folder that is not writable. Permissions are added, not replaced, so folders left
        // unchanged by their case keep theirs.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        EXPECT_EQ(ReadAll(folder.File("doc.orv")), kOldBytes);
        EXPECT_EQ(folder.Entries(), before);
        // Created by the two folder cases; the file inside shows that the folder was neither
        // emptied nor replaced.
        if (std::filesystem::is_directory(folder.File("taken"))) {
            EXPECT_EQ(ReadAll(folder.File("taken/inside")), kOldBytes);
        }
    }
}

TEST(SafeFileWriter, ParentFolderAndMakeFolders) {
    // A trailing slash does not count as a level, so "/a/b/" and "/a/b" share the parent "/a". A
    // bare name has an empty parent, and the root is its own.
    const std::pair<std::string, std::string> parents[] = {
        {"/a/b/", "/a"}, {"/a/b", "/a"}, {"/a", "/"}, {"a/b", "a"}, {"name", ""}, {"/", "/"},
    };
    for (const auto& [path, parent] : parents)
        EXPECT_EQ(ParentFolder(path), parent) << path;

    CTempDir folder;
    // Creates the missing levels as well: x and x/y do not exist beforehand.
    EXPECT_TRUE(MakeFolders(folder.File("x/y/z"), 0700));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("x/y/z")));
    EXPECT_TRUE(MakeFolders(folder.File("x/y"), 0700)) << "an existing folder is fine";
    WriteAll(folder.File("file"), kOldBytes);
    // The path exists but is a file, so unlike the existing folder above it is a failure.
    EXPECT_FALSE(MakeFolders(folder.File("file"), 0700));
    EXPECT_FALSE(MakeFolders(folder.File("file/below"), 0700));
}
