#pragma once
// Small helpers shared by the storage tests: a private folder that is removed afterwards,
// whole-file reads and writes that bypass the code under test, reproducible bytes, and a
// write limit that fails writes as a full disc would.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/CTempDir.h"
#include "tests/support/TestFiles.h"

namespace StorageTestSupport {

// Bytes that differ from position to position, so a shifted or repeated block shows.
inline std::vector<uint8_t> Pattern(size_t size, uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = uint8_t(gen());
    return bytes;
}

inline std::vector<uint8_t> Text(const std::string& s) {
    return {s.begin(), s.end()};
}

// The independent reader's script (python3 with olefile): lists every entry of the file as
// "stream NAME" or "storage NAME" into argv[2] and copies the "Contents" stream into
// argv[3]. Strict mode: any structural defect is an error.
inline constexpr char kOlefileScript[] = R"(
import sys, olefile
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
lines = []
for entry in ole.listdir(streams=True, storages=True):
    kind = 'stream' if ole.get_type(entry) == olefile.STGTY_STREAM else 'storage'
    lines.append(kind + ' ' + '/'.join(entry))
open(sys.argv[2], 'w').write('\n'.join(lines))
open(sys.argv[3], 'wb').write(ole.openstream('Contents').read())
)";

// Makes writes past `bytes` fail with EFBIG, as a full disc would, for the life of the
// object. SIGXFSZ is ignored meanwhile so the write reports the error instead.
class CScopedFileSizeLimit {
public:
    explicit CScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~CScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CScopedFileSizeLimit(const CScopedFileSizeLimit&) = delete;
    CScopedFileSizeLimit& operator=(const CScopedFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

}  // namespace StorageTestSupport
