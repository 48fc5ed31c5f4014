#include "platform/core/byte_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out)
{
    // A folder opens as a stream but throws on the first read.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace platform
