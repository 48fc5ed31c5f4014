#pragma once
// One placed sprite object of a level: 17 packed little-endian bytes, the same in memory, in
// map, level and object defaults files. After x and y come three 32-bit words of bit fields
// (bytes 4-7: sprite and animation; 8-11: timing, layer and flags; 12-15: tint and shading)
// and the palette offset.
#include <array>
#include <cstddef>
#include <cstdint>

namespace levels {

class LevelObjectRecord {
public:
    static constexpr size_t kSize = 17;

    std::array<uint8_t, kSize> bytes{};

    int16_t X() const { return static_cast<int16_t>(Read16(0)); }
    int16_t Y() const { return static_cast<int16_t>(Read16(2)); }
    void SetX(int16_t x) { Write16(0, static_cast<uint16_t>(x)); }
    void SetY(int16_t y) { Write16(2, static_cast<uint16_t>(y)); }

    // The three words whole.
    uint32_t SpriteWord() const { return Read32(4); }
    uint32_t ShadeWord() const { return Read32(12); }
    void SetSpriteWord(uint32_t w) { Write32(4, w); }
    void SetTimingWord(uint32_t w) { Write32(8, w); }
    void SetShadeWord(uint32_t w) { Write32(12, w); }

    // Bytes 4-7.
    uint32_t SpriteIndex() const { return Bits(4, 0, 13); }
    uint32_t AnimationRow() const { return Bits(4, 13, 7); }
    // 0 still; 1-800 centiseconds per pass; 801-1023 (value - 800) x 100 centiseconds.
    uint32_t AnimationTime() const { return Bits(4, 20, 10); }
    uint32_t DrawMode() const { return Bits(4, 30, 2); }
    void SetSpriteIndex(uint32_t v) { SetBits(4, 0, 13, v); }
    void SetAnimationRow(uint32_t v) { SetBits(4, 13, 7, v); }
    void SetAnimationTime(uint32_t v) { SetBits(4, 20, 10, v); }
    void SetDrawMode(uint32_t v) { SetBits(4, 30, 2, v); }

    // Bytes 8-11.
    uint32_t AnimationPhase() const { return Bits(8, 0, 13); } // 0 = use x + y
    // A height in pixels when the height flag is set, else the cycle pause in centiseconds.
    uint32_t HeightOrPause() const { return Bits(8, 13, 13); }
    uint32_t DrawLayer() const { return Bits(8, 26, 3); }
    uint32_t DetailLevel() const { return Bits(8, 29, 2); }
    bool SeeThrough() const { return Bits(8, 31, 1) != 0; }
    void SetAnimationPhase(uint32_t v) { SetBits(8, 0, 13, v); }
    void SetHeightOrPause(uint32_t v) { SetBits(8, 13, 13, v); }
    void SetDrawLayer(uint32_t v) { SetBits(8, 26, 3, v); }
    void SetDetailLevel(uint32_t v) { SetBits(8, 29, 2, v); }
    void SetSeeThrough(bool on) { SetBits(8, 31, 1, on ? 1 : 0); }

    // Bytes 12-15. Bits 0-22 together are the tint key the sprite drawer takes.
    int8_t ValueShift() const { return static_cast<int8_t>(Bits(12, 0, 8)); }
    int8_t SaturationShift() const { return static_cast<int8_t>(Bits(12, 8, 8)); }
    uint32_t HueShift() const { return Bits(12, 16, 7); }
    uint32_t TintKey() const { return Bits(12, 0, 23); }
    // Light colour (ramp 0-3) x 24 + intensity 0-23.
    uint32_t ShadingLevel() const { return Bits(12, 23, 7); }
    bool HeightFlag() const { return Bits(12, 30, 1) != 0; }
    void SetValueShift(int8_t v) { SetBits(12, 0, 8, static_cast<uint8_t>(v)); }
    void SetSaturationShift(int8_t v) { SetBits(12, 8, 8, static_cast<uint8_t>(v)); }
    void SetHueShift(uint32_t v) { SetBits(12, 16, 7, v); }
    void SetTintKey(uint32_t v) { SetBits(12, 0, 23, v); }
    void SetShadingLevel(uint32_t v) { SetBits(12, 23, 7, v); }
    void SetHeightFlag(bool on) { SetBits(12, 30, 1, on ? 1 : 0); }

    uint8_t PaletteOffset() const { return bytes[16]; }
    void SetPaletteOffset(uint8_t v) { bytes[16] = v; }

    bool operator==(const LevelObjectRecord&) const = default;

private:
    uint16_t Read16(size_t at) const { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }
    void Write16(size_t at, uint16_t v)
    {
        bytes[at] = static_cast<uint8_t>(v);
        bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    uint32_t Read32(size_t at) const
    {
        return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
            static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    }
    void Write32(size_t at, uint32_t v)
    {
        for (size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    uint32_t Bits(size_t word, unsigned shift, unsigned width) const { return (Read32(word) >> shift) & Mask(width); }
    // Values wider than the field keep their low bits.
    void SetBits(size_t word, unsigned shift, unsigned width, uint32_t v)
    {
        const uint32_t mask = Mask(width) << shift;
        Write32(word, (Read32(word) & ~mask) | ((v << shift) & mask));
    }
    static constexpr uint32_t Mask(unsigned width) { return width >= 32 ? ~0u : (1u << width) - 1; }
};

static_assert(sizeof(LevelObjectRecord) == LevelObjectRecord::kSize);

} // namespace levels
