/*
 * Checks the lookup tables that map a 16-bit destination pixel to its lightened or darkened
 * colour, and the pointers by which palette indices 216 to 255 and the shade levels reach them.
 * The tables and the palette cache are global and exist for one pixel format at a time. Most tests
 * hold them through ScopedShadeTables, while the last calls InitShadeTables and FreeShadeTables
 * itself to follow the owner count and what becomes of a palette still in use.
 */
#include "library/palette_cache.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/testing/colour_fixture.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace library;

namespace {

uint16_t Rgb(int format, int r, int g, int b)
{
    // Packing drops the low bits of each channel, so expected colours go through it too and are
    // compared at the precision of the format.
    return PackRgb(format, r, g, b);
}

} // namespace

TEST(ShadeTables, InitPointsTheLightAndShadowIndicesAtTheirTables)
{
    ScopedShadeTables tables(kPixelFormat565);
    const ShadeTables& t = g_shadeTables;
    // Indices below 216 have no table; 216 to 247 take the 32 steps of ramp 0, and 248 to 255 the
    // eight darkening tables.
    for (int i = 0; i < 216; ++i)
        EXPECT_EQ(t.indexTables[i], nullptr) << i;
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(t.indexTables[216 + k], t.Ramp(0, k)) << k;
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(t.indexTables[248 + k], &t.darken[k]) << k;
    EXPECT_EQ(t.currentLevel, 0);
    EXPECT_EQ(LibraryPixelFormat(), kPixelFormat565);
}

TEST(ShadeTables, DarkeningTablesScaleEveryChannel)
{
    for (int format : {kPixelFormat555, kPixelFormat565}) {
        ScopedShadeTables tables(format);
        const ShadeTable* darken = g_shadeTables.darken.get();
        const uint16_t mask = format == kPixelFormat555 ? 0x7FFF : 0xFFFF;
        // Table 0 changes nothing except that 555 loses its unused bit 15. The counter is wider
        // than 16 bits because a uint16_t could never pass 0xFFFF and end the loop.
        for (uint32_t p = 0; p <= 0xFFFF; ++p)
            ASSERT_EQ(darken[0].Shade(static_cast<uint16_t>(p)), p & mask) << format << " " << p;

        // Table 7 keeps 544/768 of each channel.
        struct Case {
            int r, g, b;
            int er, eg, eb;
        };
        // A channel is scaled from its packed value: 255 is held as 248 in five bits, giving 248 *
        // 544 / 768 = 175, but as 252 in the six bits of 565 green, giving 178.
        const Case cases[] = {
            {255, 255, 255, 175, format == kPixelFormat555 ? 175 : 178, 175},
            {96, 0, 200, 68, 0, 141},
            {0, 64, 8, 0, 45, 5},
        };
        for (const Case& c : cases)
            EXPECT_EQ(darken[7].Shade(Rgb(format, c.r, c.g, c.b)), Rgb(format, c.er, c.eg, c.eb))
                << format << " " << c.r << "," << c.g << "," << c.b;
    }
}

TEST(ShadeTables, RampsAddTheirColourAndBrightenInProportion)
{
    for (int format : {kPixelFormat555, kPixelFormat565}) {
        ScopedShadeTables tables(format);
        const ShadeTables& t = g_shadeTables;
        struct Case {
            int ramp, step;
            int r, g, b;    // destination
            int er, eg, eb; // shaded, before packing
        };
        const Case cases[] = {
            // White table 31 adds 79 to each channel of black.
            {0, 31, 0, 0, 0, 79, 79, 79},
            // ... and brightens a colour by lum / 256 of itself (lum = 47): 64 + 11 + 79.
            {0, 31, 64, 64, 64, 154, 154, 154},
            // White table 0: colour 7 adds 2; lum 1.
            {0, 0, 0, 0, 0, 2, 2, 2},
            // Red adds half as much again, since green and blue add nothing: 79 * 3 / 2.
            {1, 31, 0, 0, 0, 118, 0, 0},
            {2, 31, 0, 0, 0, 0, 79, 0},
            {3, 31, 0, 0, 0, 0, 0, 79},
            // Channels saturate.
            {0, 31, 248, 248, 248, 255, 255, 255},
        };
        // The sum is limited to 255 per channel before packing: 248 + 45 + 79 is 372 and becomes
        // 255, rather than spilling into the next channel.
        for (const Case& c : cases) {
            uint16_t unpackedDest = Rgb(format, c.r, c.g, c.b);
            int r, g, b;
            UnpackRgb(format, unpackedDest, r, g, b);
            EXPECT_EQ(t.Ramp(c.ramp, c.step)->Shade(unpackedDest), Rgb(format, c.er, c.eg, c.eb))
                << format << " ramp " << c.ramp << " step " << c.step << " dest " << c.r;
        }
    }
}

TEST(ShadeTables, BitFifteenNeverReachesAFiveFiveFiveResult)
{
    ScopedShadeTables tables(kPixelFormat555);
    for (int index = 216; index < 256; ++index) {
        const ShadeTable* table = g_shadeTables.indexTables[index];
        // Samples every seventh pixel value, and asks for the same result with bit 15 set, so a
        // stray top bit in the destination has no effect.
        for (uint32_t p = 0; p < 0x8000; p += 7) {
            uint16_t shaded = table->Shade(static_cast<uint16_t>(p));
            ASSERT_EQ(shaded & 0x8000, 0) << index;
            ASSERT_EQ(table->Shade(static_cast<uint16_t>(p | 0x8000)), shaded) << index;
        }
    }
}

TEST(ShadeTables, ShadeLevelsCompressTheLightIndicesOntoFainterTables)
{
    ScopedShadeTables tables(kPixelFormat565);
    const ShadeTables& t = g_shadeTables;
    struct Case {
        int level, k;
        int ramp, table;
    };
    // In these cases each ramp spans 24 levels: 24 starts ramp 1, 48 ramp 2, and 95 is the last of
    // ramp 3. The first level of a span uses table k unchanged; by the last, even k = 31 reaches
    // only table 1.
    const Case cases[] = {
        {0, 0, 0, 0},    {0, 31, 0, 31},  {1, 31, 0, 29}, {1, 1, 0, 0},   {23, 31, 0, 1},  {23, 24, 0, 0},
        {24, 31, 1, 31}, {25, 31, 1, 29}, {48, 5, 2, 5},  {95, 31, 3, 1}, {12, 31, 0, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.levels[c.level][c.k], t.Ramp(c.ramp, c.table)) << c.level << " " << c.k;
}

TEST(ShadeTables, SetRampColorRebuildsOneRamp)
{
    ScopedShadeTables tables(kPixelFormat565);
    const ShadeTables& t = g_shadeTables;
    // Level 24 is the first of ramp 1, so this is the table for step 31 of the ramp about to be
    // rebuilt.
    const ShadeTable* levelPointer = t.levels[24][31];
    SetRampColor(1, 0xFFFFFF);
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(std::memcmp(t.Ramp(1, k), t.Ramp(0, k), sizeof(ShadeTable)), 0) << k;
    // The levels keep pointing at the rebuilt tables.
    EXPECT_EQ(t.levels[24][31], levelPointer);
    // The rebuild writes into the same memory, so pointers taken earlier stay valid and now give
    // grey 79 instead of red 118.
    EXPECT_EQ(levelPointer->Shade(0), Rgb(kPixelFormat565, 79, 79, 79));
    SetRampColor(4, 0x123456); // no such ramp: nothing
    SetRampColor(-1, 0x123456);
    EXPECT_EQ(t.Ramp(3, 31)->Shade(0), Rgb(kPixelFormat565, 0, 0, 79));
}

TEST(ShadeTables, InitAndFreeAreCounted)
{
    InitShadeTables(kPixelFormat565);
    const auto palette = TestPalette(3);
    PaletteEntry* held = AcquirePalette(palette, 0);
    // Kept to show later that the entry's colours survive the tables being freed.
    const uint16_t firstColour = held->Base()[255];

    // A second owner: no rebuild, the cache and its entries stay, the first format holds.
    InitShadeTables(kPixelFormat555);
    EXPECT_EQ(LibraryPixelFormat(), kPixelFormat565);
    EXPECT_EQ(AcquirePalette(palette, 0), held);
    // Equal palette contents share one entry, so each AcquirePalette needs its own ReleasePalette.
    EXPECT_EQ(held->refCount, 2);
    ReleasePalette(held);
    FreeShadeTables();
    EXPECT_NE(g_shadeTables.indexTables[216], nullptr);
    EXPECT_EQ(g_paletteCache.slots[held->slot], held);

    // The last owner frees the tables; a palette still held stays valid until released.
    FreeShadeTables();
    EXPECT_EQ(g_shadeTables.indexTables[216], nullptr);
    EXPECT_EQ(g_shadeTables.indexTables[255], nullptr);
    EXPECT_FALSE(g_shadeTables.ramps);
    // Freeing the tables detaches the entry: its slot becomes -1 and the cache forgets it, but the
    // memory stays with whoever still holds a reference.
    EXPECT_EQ(held->slot, -1);
    EXPECT_EQ(g_paletteCache.slots[0], nullptr);
    EXPECT_EQ(held->Base()[255], firstColour);

    // A fresh start in another format builds again; the old entry is never shared.
    {
        ScopedShadeTables again(kPixelFormat555);
        EXPECT_EQ(LibraryPixelFormat(), kPixelFormat555);
        PaletteEntry* fresh = AcquirePalette(palette, 0);
        // The detached entry holds 565 colours, so the same palette gets a new entry in the now
        // empty slot 0.
        EXPECT_NE(fresh, held);
        EXPECT_EQ(fresh->slot, 0);
        ReleasePalette(fresh);
    }
    // Released only after the cache has been rebuilt and freed again, which a detached entry must
    // withstand.
    ReleasePalette(held);
    FreeShadeTables(); // unbalanced: ignored
    EXPECT_EQ(g_shadeTables.indexTables[216], nullptr);
}
