#include "platform/core/byte_reader.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/regular_file.h"

namespace platform {

namespace {

// Opens a regular file no larger than `limit`; -1 when refused (then `refusal` says why) or not
// opened. `size` is its length.
int OpenBounded(const std::filesystem::path& path, uint64_t limit, uint64_t& size, std::string* refusal)
{
    const int fd = OpenRegularFile(path, refusal);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0) {
        ::close(fd);
        return -1;
    }
    size = static_cast<uint64_t>(st.st_size);
    if (size > limit) {
        ::close(fd);
        if (refusal)
            *refusal = "the file is larger than " + std::to_string(limit) + " bytes";
        return -1;
    }
    return fd;
}

// Reads on from `fd` until `out` holds `size` bytes; false when there is no memory for them, on an
// error, or when the file was cut while it was read.
template <class Buffer>
bool ReadUpTo(int fd, Buffer& out, uint64_t size)
{
    size_t done = out.size();
    try {
        out.resize(static_cast<size_t>(size));
    } catch (const std::exception&) {
        // No memory for a file this large (bad_alloc or length_error): a refusal, never an abort.
        return false;
    }
    while (done < out.size()) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

// Reads the file's first `headBytes` bytes (all of it when it is shorter), then on as far as
// `extent` answers for them (to the end with `toTheEnd`, once `check` accepts what the head
// promised), never past its end. A file shorter than its head promises is refused with the head
// read alone.
template <class Buffer, class Extent>
bool ReadBounded(const std::filesystem::path& path, Buffer& out, uint64_t limit, std::string* refusal,
                 uint64_t headBytes, const Extent& extent, bool toTheEnd, const PromisedBytesCheck& check = {})
{
    out.clear();
    uint64_t size = 0;
    const int fd = OpenBounded(path, limit, size, refusal);
    if (fd < 0)
        return false;
    Closer closer{fd};
    const uint64_t head = std::min(size, headBytes);
    if (!ReadUpTo(fd, out, head)) {
        out.clear();
        return false;
    }
    const uint64_t promised =
        extent(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(out.data()), out.size()));
    if (promised > size) {
        if (refusal)
            *refusal = "the file holds " + std::to_string(size) + " bytes, fewer than the " + std::to_string(promised) +
                " its head promises";
        return false;
    }
    if (promised == 0 || (!toTheEnd && promised <= head))
        return true;
    if (check) {
        if (!ReadUpTo(fd, out, std::max(head, promised))) {
            out.clear();
            return false;
        }
        const std::string wrong =
            check(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(out.data()), out.size()), size);
        if (!wrong.empty()) {
            if (refusal)
                *refusal = wrong;
            return false;
        }
    }
    if (!ReadUpTo(fd, out, toTheEnd ? size : promised)) {
        out.clear();
        return false;
    }
    return true;
}

constexpr auto kWhole = [](const auto&) { return uint64_t{0}; };

} // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit, std::string* refusal)
{
    return ReadBounded(path, out, limit, refusal, UINT64_MAX, kWhole, false);
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, uint64_t limit, std::string* refusal)
{
    return ReadBounded(path, out, limit, refusal, UINT64_MAX, kWhole, false);
}

bool ReadFileExtent(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit, size_t headBytes,
                    const std::function<uint64_t(std::span<const uint8_t> head)>& extent, std::string* refusal)
{
    return ReadBounded(path, out, limit, refusal, headBytes, extent, false);
}

bool ReadFileAfterHead(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit, size_t headBytes,
                       const std::function<uint64_t(std::span<const uint8_t> head)>& needed, std::string* refusal,
                       const PromisedBytesCheck& check)
{
    return ReadBounded(path, out, limit, refusal, headBytes, needed, true, check);
}

} // namespace platform
