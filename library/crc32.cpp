#include "library/crc32.h"

#include <array>
#include <fstream>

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
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return 0;
    // Block by block: a file of any size is summed without being held in memory.
    std::ifstream in(path, std::ios::binary);
    char block[65536];
    uint32_t crc = 0xFFFFFFFFu;
    bool any = false;
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        crc = Update(crc, block, static_cast<size_t>(in.gcount()));
        any = true;
    }
    return any && !in.bad() ? crc ^ 0xFFFFFFFFu : 0;
}

} // namespace library
