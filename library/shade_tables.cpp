/*
 * Fills the shared g_shadeTables, through which 16-bit pixels are lit or darkened by table reads
 * instead of arithmetic. InitShadeTables sets the pixel format, builds the ramp and darken tables,
 * then points the level and palette-index entries into them. Those entries own nothing, so the two
 * arrays must exist before them and are refilled in place. A later SetRampColor therefore shows
 * through the existing pointers at once.
 */
#include "library/shade_tables.h"

#include "library/palette_cache.h"
#include "library/pixel_format.h"
#include "library/sprite_draw_state.h"

#include <algorithm>

namespace library {

ShadeTables g_shadeTables;

namespace {

int g_initCount = 0;

constexpr uint32_t kRampColors[ShadeTables::kRamps] = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};

} // namespace

void InitShadeTables(int pixelFormat)
{
    // A later call just raises the count, so its pixelFormat is ignored while the tables are in
    // use.
    if (g_initCount++ > 0)
        return;
    SetLibraryPixelFormat(pixelFormat);
    ShadeTables& t = g_shadeTables;
    std::fill(&t.indexTables[0], &t.indexTables[0] + 256, nullptr);
    std::fill(&t.levels[0][0], &t.levels[0][0] + ShadeTables::kLevels * ShadeTables::kRampSteps, nullptr);
    ClearPaletteCache();
    ResetSpriteDrawState();

    t.ramps = std::make_unique<ShadeTable[]>(ShadeTables::kRamps * ShadeTables::kRampSteps);
    // Cleared so that SetRampColor builds even a colour it held before, since the pixel format may
    // have changed.
    std::fill(std::begin(t.rampBuilt), std::end(t.rampBuilt), false);
    for (int r = 0; r < ShadeTables::kRamps; ++r)
        SetRampColor(r, kRampColors[r]);
    BuildDarkenTables();
    BuildShadeLevels();
    for (int k = 0; k < ShadeTables::kDarkenTables; ++k)
        t.indexTables[ShadeTables::kFirstShadowIndex + k] = &t.darken[k];
    // Level 0 is the white ramp at full intensity, so index 216 + k starts with ramp table k.
    for (int k = 0; k < ShadeTables::kRampSteps; ++k)
        t.indexTables[ShadeTables::kFirstLightIndex + k] = t.levels[0][k];
    t.currentLevel = 0;
}

void FreeShadeTables()
{
    if (g_initCount == 0 || --g_initCount > 0)
        return;
    ShadeTables& t = g_shadeTables;
    std::fill(&t.indexTables[0], &t.indexTables[0] + 256, nullptr);
    std::fill(&t.levels[0][0], &t.levels[0][0] + ShadeTables::kLevels * ShadeTables::kRampSteps, nullptr);
    t.ramps.reset();
    t.darken.reset();
    std::fill(std::begin(t.rampBuilt), std::end(t.rampBuilt), false);
    ClearPaletteCache();
}

void SetRampColor(int ramp, uint32_t rgb)
{
    ShadeTables& t = g_shadeTables;
    if (!t.ramps || ramp < 0 || ramp >= ShadeTables::kRamps)
        return;
    if (t.rampBuilt[ramp] && t.rampColors[ramp] == rgb)
        return;
    t.rampBuilt[ramp] = true;
    t.rampColors[ramp] = rgb;
    const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    for (uint32_t i = 0; i < ShadeTables::kRampSteps; ++i) {
        uint32_t scaled = (r * (i + 1) / 32) << 16 | (g * (i + 1) / 32) << 8 | b * (i + 1) / 32;
        BuildRampTable(t.ramps[ramp * ShadeTables::kRampSteps + i], scaled);
    }
}

void BuildRampTable(ShadeTable& table, uint32_t rgb)
{
    const int format = LibraryPixelFormat();
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // A channel of 255 adds 255 * 80 >> 8 = 79; red standing alone is raised to 118 below.
    int addR = r * 80 >> 8;
    const int addG = g * 80 >> 8, addB = b * 80 >> 8;
    const int lum = static_cast<int>(Luminance(r, g, b) * 0.1875);
    // A pure red ramp would look weak beside the others.
    if (addG == 0 && addB == 0)
        addR = addR * 3 / 2;
    // The index is the pixel without its low five bits, and blue is packed as 0 so that Shade can
    // OR in the low table's part.
    for (int i = 0; i < 2048; ++i) {
        int r8, g8, b8;
        UnpackRgb(format, static_cast<uint16_t>(i << 5), r8, g8, b8);
        table.high[i] =
            PackRgb(format, std::min(255, r8 + r8 * lum / 256 + addR), std::min(255, g8 + g8 * lum / 256 + addG), 0);
    }
    for (int j = 0; j < 256; ++j) {
        // The mask drops the green bits that share this index byte: 0x1F and 0xFF both give 248.
        int b8 = (j << 3) & 0xFF;
        table.low[j] = static_cast<uint16_t>(std::min(255, b8 + b8 * lum / 256 + addB) >> 3);
    }
}

void BuildDarkenTables()
{
    ShadeTables& t = g_shadeTables;
    const int format = LibraryPixelFormat();
    // Refilled in place: the per-index pointers may already point here.
    if (!t.darken)
        t.darken = std::make_unique<ShadeTable[]>(ShadeTables::kDarkenTables);
    for (int k = 0; k < ShadeTables::kDarkenTables; ++k) {
        // At k = 7, n is 544, so a blue of 248 becomes 175 and is stored as 21.
        const int n = 768 - 32 * k;
        ShadeTable& table = t.darken[k];
        for (int i = 0; i < 2048; ++i) {
            int r8, g8, b8;
            UnpackRgb(format, static_cast<uint16_t>(i << 5), r8, g8, b8);
            table.high[i] = PackRgb(format, r8 * n / 768, g8 * n / 768, 0);
        }
        for (int j = 0; j < 256; ++j)
            table.low[j] = static_cast<uint16_t>((((j << 3) & 0xFF) * n / 768) >> 3);
    }
}

void BuildShadeLevels()
{
    ShadeTables& t = g_shadeTables;
    if (!t.ramps)
        return;
    for (int r = 0; r < ShadeTables::kRamps; ++r) {
        for (int s = 0; s < 24; ++s) {
            // In thousandths: s = 0 gives 1000 and keeps k, s = 12 gives 500 and maps k = 31 to
            // 15, s = 23 gives 41 and maps it to 1.
            const int step = (768000 - 32000 * s) / 768;
            for (int k = 0; k < ShadeTables::kRampSteps; ++k)
                t.levels[r * 24 + s][k] = t.Ramp(r, k * step / 1000);
        }
    }
}

} // namespace library
