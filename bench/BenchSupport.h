#pragma once
// What the benchmarks share: wall-clock milliseconds, the shell words of their own paths and
// a private temporary folder that goes when the benchmark ends.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace BenchSupport {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// A path of the benchmark's own for the shell (the benchmarks make them; none holds a quote).
inline std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

class CBenchFolder {
public:
    // A new folder "<temp>/<prefix>-XXXXXX"; empty when it could not be made.
    explicit CBenchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~CBenchFolder() {
        std::error_code error;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, error);
    }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace BenchSupport
