#include "platform/core/byte_reader.h"

#include <exception>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

template <class Buffer>
bool ReadBounded(const std::filesystem::path& path, Buffer& out, uint64_t limit, std::string* refusal)
{
    out.clear();
    // A folder opens as a stream but throws on the first read.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    if (static_cast<uint64_t>(size) > limit) {
        if (refusal)
            *refusal = "the file is larger than " + std::to_string(limit) + " bytes";
        return false;
    }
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

} // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit, std::string* refusal)
{
    return ReadBounded(path, out, limit, refusal);
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, uint64_t limit, std::string* refusal)
{
    return ReadBounded(path, out, limit, refusal);
}

} // namespace platform
