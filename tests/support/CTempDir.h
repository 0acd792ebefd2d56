#pragma once
// A private folder under the system's temporary folder ($TMPDIR or /tmp) for one test,
// removed with everything in it at the end, even when a test took its write permission.

#include <filesystem>
#include <set>
#include <string>

class CTempDir {
public:
    explicit CTempDir(const std::string& prefix = "orvia-test");
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    bool IsValid() const { return !m_path.empty(); }
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    std::string operator/(const std::string& name) const { return File(name); }
    // Names of everything in the folder, hidden files included.
    std::set<std::string> Entries() const;

private:
    std::filesystem::path m_path;
};
