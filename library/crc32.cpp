#include "library/crc32.h"

#include "platform/core/regular_file.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace library {

namespace {

constexpr std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

uint32_t Update(uint32_t crc, const void* data, size_t length)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < length; ++i)
        crc = kTable[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

} // namespace

uint32_t Crc32(const void* data, size_t length)
{
    return Update(0xFFFFFFFFu, data, length) ^ 0xFFFFFFFFu;
}

uint32_t RecordCrc32(const void* block, size_t length, uint32_t key)
{
    const uint8_t keyBytes[4] = {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8),
                                 static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 24)};
    return Update(Update(0xFFFFFFFFu, keyBytes, sizeof keyBytes), block, length) ^ 0xFFFFFFFFu;
}

uint32_t FileCrc32(const std::filesystem::path& path)
{
    // Only a regular file is summed, and what was opened is what is read: no pipe is waited on.
    const int fd = platform::OpenRegularFile(path);
    if (fd < 0)
        return 0;
    // Block by block: a file of any size is summed without being held in memory.
    char block[65536];
    uint32_t crc = 0xFFFFFFFFu;
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return 0;
        }
        if (n == 0)
            break;
        crc = Update(crc, block, static_cast<size_t>(n));
        any = true;
    }
    ::close(fd);
    return any ? crc ^ 0xFFFFFFFFu : 0;
}

} // namespace library
