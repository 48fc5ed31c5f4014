/*
 * Gives a test its own uniquely named scratch folder, writes files into it and reads files back
 * byte for byte.
 */
#pragma once
// A temporary folder removed at the end of a test.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace platform::testing_support {

class TempDir {
public:
    TempDir()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kes-test-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir()
    {
        // With an error code, a failed removal cannot throw out of the destructor, which would end
        // the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& rel, const std::string& contents) const
    {
        auto p = path_ / rel;
        // A path such as "a/b.txt" needs its folder made first, since opening an ofstream creates
        // none.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << contents;
        return p;
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace platform::testing_support
