#include "platform/core/byte_reader.h"

#include <exception>
#include <filesystem>
#include <fstream>

namespace platform {

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out)
{
    // A folder opens as a stream but throws on the first read.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    try {
        out.resize(static_cast<size_t>(size));
    } catch (const std::exception&) {
        // No memory for a file this large (bad_alloc or length_error): a refusal, never an abort.
        return false;
    }
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace platform
