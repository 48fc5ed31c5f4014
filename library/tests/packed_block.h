#pragma once
// Checksum blocks built the slow, obvious way for the checksum tests: each field copied from
// memory with its width, texts NUL-padded to their field, and a CRC-32 computed bit by bit.
#include "library/graphic_ref.h"
#include "library/sound_ref.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace packed_test {

static_assert(std::endian::native == std::endian::little, "blocks are copied from little-endian memory");

class Packed {
public:
    Packed& I16(int16_t v) { return Raw(&v, 2); }
    Packed& I32(int32_t v) { return Raw(&v, 4); }
    // `text` must already be what the record's line holds.
    Packed& Str(const std::string& text, size_t width)
    {
        std::vector<char> field(width, '\0');
        std::memcpy(field.data(), text.data(), text.size() < width ? text.size() : width - 1);
        return Raw(field.data(), width);
    }
    Packed& Graphic(const GraphicRef& g)
    {
        return Str(g.blobName, 24).Str(g.graphicName, 24).I16(g.lightPermutation).I16(g.paletteOffset).I32(g.hsv).I16(
            g.animationTime);
    }
    Packed& Sound(const SoundRef& s) { return Str(s.blobName, 24).Str(s.soundName, 24).I16(s.simultaneous).I16(s.spare); }

    size_t Size() const { return bytes_.size(); }
    // CRC-32 of the key's four bytes, least significant first, then the block; bit by bit.
    int32_t Crc(uint32_t key) const
    {
        std::vector<uint8_t> all(4);
        std::memcpy(all.data(), &key, 4);
        all.insert(all.end(), bytes_.begin(), bytes_.end());
        uint32_t crc = 0xFFFFFFFFu;
        for (uint8_t b : all) {
            crc ^= b;
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return static_cast<int32_t>(~crc);
    }

private:
    Packed& Raw(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
        return *this;
    }

    std::vector<uint8_t> bytes_;
};

// Block checksums added the way the records add them: 32-bit wrap-around.
inline int32_t Sum(const std::vector<int32_t>& parts)
{
    uint32_t sum = 0;
    for (int32_t p : parts)
        sum += static_cast<uint32_t>(p);
    return static_cast<int32_t>(sum);
}

} // namespace packed_test
