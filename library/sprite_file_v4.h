#pragma once
// Sprite files of version 4: the version word, a 127-byte header, then the body that versions
// 4 and 5 share (palette, extra data, frame table, pixel data).
#include "library/sprite_frame.h"
#include "library/sprite_header.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {
class ByteWriter;
}

namespace library {

class SpriteFileV4 {
public:
    static constexpr size_t kHeaderBytes = 127;

    // The header after the version word: name cut to 15 and info to 47 characters.
    static void WriteHeader(platform::ByteWriter& out, const SpriteHeader& header);
    static void WriteBody(platform::ByteWriter& out, std::span<const uint8_t, 1024> palette,
                          std::span<const uint8_t> extra, std::span<const SpriteFrame> frames,
                          std::span<const uint8_t> pixels);
    static std::vector<uint8_t> Build(const SpriteHeader& header, std::span<const uint8_t, 1024> palette,
                                      std::span<const uint8_t> extra, std::span<const SpriteFrame> frames,
                                      std::span<const uint8_t> pixels);
};

} // namespace library
