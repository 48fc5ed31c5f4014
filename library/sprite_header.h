#pragma once
// The header of a sprite file (.cfs) in its current layout: the 182 bytes that follow the
// version word. Older versions are converted into it when read.
#include <cstdint>
#include <span>
#include <string>

namespace platform {
class ByteReader;
class ByteWriter;
} // namespace platform

namespace library {

struct SpriteHeader {
    static constexpr size_t kBytes = 182;

    // Compile flags the library acts on.
    static constexpr int32_t kNoPixels = 0x10;  // light and shadow indices only
    static constexpr int32_t kRawFrames = 0x80; // frames stored raw, not run-length coded

    int32_t pixelDataSize = 0;
    int16_t frameCount = 0;    // entries of the frame table, mirrored entries included
    int16_t animationTime = 0; // hundredths of a second
    int16_t frameWidth = 0;    // the cell of one frame
    int16_t frameHeight = 0;
    int16_t rows = 0;
    int16_t columns = 0;
    int16_t lightCount = 0;
    int16_t shadowCount = 0;
    int16_t extraDataBytes = 0;
    int16_t ySortAdjust = 0;
    int32_t compileFlags = 0;
    int16_t blitMode = 0;
    int16_t rowMeaning = 0;
    int16_t reserved1 = 0;
    uint8_t maxSolidIndex = 0;
    uint8_t sortTransform = 0;
    uint8_t userPaletteStart = 0;
    uint8_t userPaletteLength = 0;
    char name[32] = {};
    char info[48] = {};
    uint8_t tintExcludeStart = 0;
    uint8_t tintExcludeLength = 0;
    uint8_t reserved2[60] = {};
    int16_t reserved3 = 0;

    // Byte for byte, as the file holds it.
    static SpriteHeader FromBytes(std::span<const uint8_t, kBytes> bytes);
    void Write(platform::ByteWriter& out) const;
    // The nine counts from frameCount to extraDataBytes, in the order every version holds them.
    void ReadCounts(platform::ByteReader& r);

    std::string Name() const;
    std::string Info() const;
    bool operator==(const SpriteHeader&) const = default;
};

} // namespace library
