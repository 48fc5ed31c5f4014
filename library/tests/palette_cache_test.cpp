/*
 * Checks the shared palette cache: equal colours with an equal brightness key share one counted
 * entry, and the last release empties its slot. All tests work on the one g_paletteCache, so each
 * gives back what it acquired, and the slot numbers and marks expected here assume an empty cache
 * at the start. The shade tables are set up for a pixel format before a palette is acquired.
 */
#include "library/palette_cache.h"
#include "library/pixel_format.h"
#include "library/testing/colour_fixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace library;

TEST(PaletteCache, SharesEqualPalettesAndReusesFreedSlots)
{
    ScopedShadeTables tables(kPixelFormat565);
    const auto a = TestPalette(1);
    auto b = a;
    b[200] ^= 0x080000; // one colour differs

    PaletteEntry* first = AcquirePalette(a, 0);
    PaletteEntry* second = AcquirePalette(a, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->refCount, 2);
    PaletteEntry* other = AcquirePalette(b, 0);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->slot, 1);
    // Another brightness key is another entry.
    PaletteEntry* keyed = AcquirePalette(a, 250);
    EXPECT_NE(keyed, first);
    EXPECT_EQ(g_paletteCache.highWater, 3);

    // `first` and `second` are one pointer counted twice, so the slot stays filled until the
    // second release.
    ReleasePalette(first);
    EXPECT_EQ(g_paletteCache.slots[0], first);
    ReleasePalette(second);
    EXPECT_EQ(g_paletteCache.slots[0], nullptr);
    ReleasePalette(other);
    // Two free slots: the last one met in the scan is taken; the mark never falls.
    PaletteEntry* next = AcquirePalette(TestPalette(9), 0);
    EXPECT_EQ(next->slot, 1);
    EXPECT_EQ(g_paletteCache.highWater, 3);
    ReleasePalette(next);
    ReleasePalette(keyed);
}

TEST(PaletteCache, AFullCacheSharesTheFirstEntry)
{
    ScopedShadeTables tables(kPixelFormat555);
    std::vector<PaletteEntry*> held;
    for (int i = 0; i < PaletteCache::kCapacity; ++i)
        held.push_back(AcquirePalette(TestPalette(static_cast<uint32_t>(i)), 0));
    EXPECT_EQ(g_paletteCache.highWater, PaletteCache::kCapacity);
    EXPECT_EQ(held.back()->slot, PaletteCache::kCapacity - 1);

    // Every slot is held, so this request gets entry 0 although it asks for key 1. The count rises
    // to 2, and the borrowed entry must be released like any other.
    PaletteEntry* extra = AcquirePalette(TestPalette(5000), 1);
    EXPECT_EQ(extra, held[0]);
    EXPECT_EQ(held[0]->refCount, 2);
    ReleasePalette(extra);
    EXPECT_EQ(g_paletteCache.slots[0], held[0]);
    EXPECT_EQ(held[0]->refCount, 1);
    for (PaletteEntry* e : held)
        ReleasePalette(e);
}

TEST(PaletteCache, AdjustedHalfFollowsBrightnessTintAndGreyscale)
{
    for (int format : {kPixelFormat555, kPixelFormat565}) {
        ScopedShadeTables tables(format);
        std::array<uint32_t, 256> colours{};
        colours[1] = 100 << 16 | 50 << 8 | 200;
        colours[2] = 0xFF0000;
        PaletteEntry* e = AcquirePalette(colours, 0);
        // The defaults leave the colours as they are.
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(e->Adjusted()[i], e->Base()[i]);

        // Expected values start from the channels as stored in 16 bits, because packing has
        // already dropped low bits of the original colour.
        int r, g, b;
        UnpackRgb(format, e->Base()[1], r, g, b);
        struct Case {
            int32_t brightness;
            uint32_t tint;
            int greyscale;
            uint16_t expected;
        };
        const int grey = static_cast<int>(Luminance(r, g, b));
        const Case cases[] = {
            // Anything above 2000 per mille is 2000: doubled, capped at 255.
            {2500, 0, 0, PackRgb(format, 2 * r, 2 * g, 255)},
            {2000, 0, 0, PackRgb(format, 2 * r, 2 * g, 255)},
            {500, 0, 0, PackRgb(format, r / 2, g / 2, b / 2)},
            {1000, 0x102030, 0, PackRgb(format, r + 0x10, g + 0x20, std::min(255, b + 0x30))},
            {1000, 0, 1, PackRgb(format, grey, grey, grey)},
        };
        for (const Case& c : cases) {
            // `e` was acquired before this call, so the checks show that new settings reach
            // entries already held and change only the adjusted half.
            SetPaletteAdjust(c.brightness, c.tint, c.greyscale);
            EXPECT_EQ(e->Adjusted()[1], c.expected) << format << " " << c.brightness << " " << c.tint;
            EXPECT_EQ(e->Base()[1], PackRgb(format, r, g, b));
        }
        // Back to neutral, which later steps rely on: the keyed entry below adds its 1000 to this
        // 1000, and the resulting 2000 doubles each channel, with blue capped at 255. The next
        // format's first loop also expects unadjusted colours.
        SetPaletteAdjust(1000, 0, 0);
        EXPECT_EQ(e->Adjusted()[2], e->Base()[2]);

        // An entry's own key adds to the brightness.
        PaletteEntry* keyed = AcquirePalette(colours, 1000);
        EXPECT_EQ(keyed->Adjusted()[1], PackRgb(format, 2 * r, 2 * g, 255));
        ReleasePalette(keyed);
        ReleasePalette(e);
    }
}
