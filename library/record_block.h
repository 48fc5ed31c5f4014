#pragma once
// A record's fields packed for its checksum: in the order they are added, each in its own width,
// little-endian, without gaps. A text field takes its full width: the text as the record's line
// holds it, then zeros. A graphic reference packs as 58 bytes, a sound reference as 52.
#include "library/graphic_ref.h"
#include "library/sound_ref.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace library {

class RecordBlock {
public:
    // A text field of `width` bytes.
    struct Text {
        std::string_view text;
        size_t width;
    };

    template <class... T>
    RecordBlock& Add(const T&... values)
    {
        (Put(values), ...);
        return *this;
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // RecordCrc32 of the block with the key, as the signed value records answer.
    int32_t Checksum(uint32_t key) const;

private:
    template <std::integral T>
    void Put(T value)
    {
        const auto bits = static_cast<uint64_t>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    template <std::integral T, size_t N>
    void Put(const std::array<T, N>& values)
    {
        for (T value : values)
            Put(value);
    }
    void Put(const Text& text);
    void Put(const GraphicRef& ref);
    void Put(const SoundRef& ref);
    void PutName(std::string_view name, size_t width);
    void PutFitted(const std::string& fitted, size_t width);

    std::vector<uint8_t> bytes_;
};

// A kind's checksum is its own block's added to its base's, wrapping at 32 bits.
inline int32_t AddChecksums(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace library
