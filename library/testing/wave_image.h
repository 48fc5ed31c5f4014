#pragma once
// Builds WAV images laid out the way common recorders and converters write them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wave_image {

struct Chunk {
    Chunk(std::string id, std::vector<uint8_t> body, std::optional<uint32_t> declaredSize = {}, bool pad = true)
        : id(std::move(id))
        , body(std::move(body))
        , declaredSize(declaredSize)
        , pad(pad)
    {
    }

    std::string id;
    std::vector<uint8_t> body;
    std::optional<uint32_t> declaredSize; // a size field that lies about the body
    bool pad = true;                      // the pad byte after an odd body
};

inline void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// A "fmt " body of `size` bytes: 16 is the plain PCM block, 18 adds the extra-size field, longer
// ones carry that many extra bytes.
inline Chunk Fmt(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t size = 16, uint16_t tag = 1)
{
    std::vector<uint8_t> b;
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    Put16(b, tag);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * align);
    Put16(b, align);
    Put16(b, bits);
    if (size >= 18)
        Put16(b, size - 18);
    b.resize(size, 0);
    return Chunk{"fmt ", b};
}

inline Chunk Data(std::vector<uint8_t> bytes)
{
    return Chunk{"data", std::move(bytes)};
}

inline std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks, std::optional<uint32_t> riffSize = {},
                                 const std::string& form = "WAVE")
{
    std::vector<uint8_t> out{'R', 'I', 'F', 'F', 0, 0, 0, 0};
    out.insert(out.end(), form.begin(), form.end());
    for (const Chunk& c : chunks) {
        out.insert(out.end(), c.id.begin(), c.id.end());
        Put32(out, c.declaredSize.value_or(static_cast<uint32_t>(c.body.size())));
        out.insert(out.end(), c.body.begin(), c.body.end());
        if (c.pad && c.body.size() % 2)
            out.push_back(0);
    }
    uint32_t size = riffSize.value_or(static_cast<uint32_t>(out.size() - 8));
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<uint8_t>(size >> (8 * i));
    return out;
}

// The usual layout: a plain format chunk followed by the data.
inline std::vector<uint8_t> Simple(uint16_t channels, uint32_t rate, uint16_t bits, std::vector<uint8_t> data)
{
    return Riff({Fmt(channels, rate, bits), Data(std::move(data))});
}

} // namespace wave_image
