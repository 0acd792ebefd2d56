/*
 * Creates a uniquely named folder under TMPDIR, or /tmp without it, and deletes it with its
 * contents on destruction.
 */
#include "tests/support/CTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

CTempDir::CTempDir(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()))
        m_path = buffer.data();
    else
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
}

CTempDir::~CTempDir() {
    if (m_path.empty())
        return;
    std::error_code ignored;
    // A test may have taken away the owner's rights, which would stop the removal. Errors are
    // ignored because a destructor must not throw.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::set<std::string> CTempDir::Entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.insert(entry.path().filename().string());
    return names;
}
