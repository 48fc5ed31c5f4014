#pragma once
// Checksum blocks built the slow, obvious way for the checksum tests: each field copied from
// memory with its width, texts NUL-padded to their field, and a CRC-32 computed bit by bit.
#include "library/graphic_ref.h"
#include "library/sound_ref.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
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
    Packed& Graphic(const library::GraphicRef& g)
    {
        return Str(g.blobName, 24)
            .Str(g.graphicName, 24)
            .I16(g.lightPermutation)
            .I16(g.paletteOffset)
            .I32(g.hsv)
            .I16(g.animationTime);
    }
    Packed& Sound(const library::SoundRef& s)
    {
        return Str(s.blobName, 24).Str(s.soundName, 24).I16(s.simultaneous).I16(s.spare);
    }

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

// Every record against its blocks: the blocks' sizes per kind, and the record's checksum as the
// sum of the blocks' CRCs for a few keys.
template <class Records, class BlocksOf>
void ExpectChecksumsOfBlocks(const Records& records, BlocksOf blocksOf, const std::map<int, std::vector<size_t>>& sizes)
{
    ASSERT_EQ(records.size(), sizes.size());
    for (const auto& r : records) {
        ASSERT_NE(r, nullptr);
        const std::vector<Packed> blocks = blocksOf(*r);
        std::vector<size_t> got;
        for (const auto& b : blocks)
            got.push_back(b.Size());
        EXPECT_EQ(got, sizes.at(r->TypeCode())) << r->TypeCode();
        for (uint32_t key : {0u, 1u, 0x9E3779B9u, 0xFFFFFFFFu}) {
            std::vector<int32_t> crcs;
            for (const auto& b : blocks)
                crcs.push_back(b.Crc(key));
            EXPECT_EQ(r->Checksum(key), Sum(crcs)) << r->TypeCode() << " key " << key;
        }
    }
}

// One field changed in a copy of the record of a kind, and whether the checksum must follow.
template <class Record>
struct ChecksumChange {
    int kind;
    const char* what;
    std::function<void(Record&)> change;
    bool changes;
};

// `copyOf` makes a record of the same kind from a record's line.
template <class Records, class Record, class CopyOf>
void ExpectChecksumChanges(const Records& records, const std::vector<ChecksumChange<Record>>& cases, CopyOf copyOf)
{
    for (const auto& c : cases) {
        int seen = 0;
        for (const auto& r : records) {
            if (r->TypeCode() != c.kind)
                continue;
            ++seen;
            auto copy = copyOf(r->Line());
            const int32_t before = copy->Checksum(77);
            c.change(*copy);
            EXPECT_EQ(copy->Checksum(77) != before, c.changes) << c.what;
        }
        EXPECT_EQ(seen, 1) << c.what;
    }
}

} // namespace packed_test
