#pragma once
// The library-wide tables through which the sprite blitter lights or darkens destination pixels
// for a sprite's light and shadow indices.
#include <cstdint>
#include <memory>

namespace library {

// Shades one 16-bit pixel with two reads: the high part carries red and green, the low part
// blue (only the low 5 bits of its index matter).
struct ShadeTable {
    uint16_t high[2048];
    uint16_t low[256];

    uint16_t Shade(uint16_t pixel) const { return high[pixel >> 5] | low[pixel & 0xFF]; }
};

struct ShadeTables {
    static constexpr int kRamps = 4; // white, red, green, blue
    static constexpr int kRampSteps = 32;
    static constexpr int kDarkenTables = 8;
    static constexpr int kLevels = 96; // ramp x 24 + intensity step
    static constexpr int kFirstLightIndex = 216;
    static constexpr int kFirstShadowIndex = 248;

    std::unique_ptr<ShadeTable[]> ramps;  // kRamps x kRampSteps, ramp after ramp
    std::unique_ptr<ShadeTable[]> darken; // table k scales by (768 - 32k) / 768
    const ShadeTable* levels[kLevels][kRampSteps] = {};
    // Per palette index: the table its pixels shade through (null for 0-215).
    const ShadeTable* indexTables[256] = {};
    int32_t currentLevel = 0; // the level now in indexTables 216-247
    // The colour each ramp was last built for, so that setting it again costs nothing.
    uint32_t rampColors[kRamps] = {};
    bool rampBuilt[kRamps] = {};

    const ShadeTable* Ramp(int ramp, int step) const { return &ramps[ramp * kRampSteps + step]; }
};

extern ShadeTables g_shadeTables;

// Builds the tables and empties the palette cache for the display's pixel format; the sprite
// drawing state starts afresh (ResetSpriteDrawState). Calls are counted: only the first builds
// and only the matching last FreeShadeTables frees, so a second owner neither leaks nor pulls
// palettes from under live sprites.
void InitShadeTables(int pixelFormat);
void FreeShadeTables();

// Rebuilds one ramp (0-3) for a colour 0x00RRGGBB: table i from the colour scaled by (i + 1) / 32.
// A ramp that already has the colour stays as it is.
void SetRampColor(int ramp, uint32_t rgb);
void BuildRampTable(ShadeTable& table, uint32_t rgb);
void BuildDarkenTables();
void BuildShadeLevels();

} // namespace library
