#pragma once
// The bytes a record checksum runs over: the caller's key (four bytes, least significant first)
// and then the record's fields packed in declaration order, each in its own width, texts at
// their full field width padded with zeros.
#include "library/graphic_ref.h"
#include "library/sound_ref.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace propwright::records {

class ChecksumBlock {
public:
    explicit ChecksumBlock(uint32_t key);

    template <std::integral T>
    ChecksumBlock& Add(T value)
    {
        auto v = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    template <std::integral T, size_t N>
    ChecksumBlock& Add(const std::array<T, N>& values)
    {
        for (T v : values)
            Add(v);
        return *this;
    }
    ChecksumBlock& AddText(std::string_view text, size_t width);
    // 58 bytes: two 24-byte names, light permutation, palette offset, hsv, animation time.
    ChecksumBlock& AddGraphic(const library::GraphicRef& ref);
    // 52 bytes: two 24-byte names, simultaneous count, spare.
    ChecksumBlock& AddSound(const library::SoundRef& ref);

    // The CRC-32 of the key and the block.
    uint32_t Crc() const;

private:
    std::vector<uint8_t> bytes_;
};

} // namespace propwright::records
