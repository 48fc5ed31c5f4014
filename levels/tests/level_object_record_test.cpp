/*
 * Pins down the bit layout of the 17-byte object record, the upgrade of 14-byte old records to it,
 * and the table that turns old physics codes into current ones. The field test drives each setter
 * and getter from a table of masks and compares the raw bytes through Word, so a matching mistake
 * in a setter and its getter still shows. The upgrade test then builds on that layout by checking
 * bytes and fields together.
 */
#include "levels/level_object_record.h"
#include "levels/old_level_object_record.h"
#include "levels/physics_remap.h"

#include <gtest/gtest.h>

#include <functional>

using namespace levels;

namespace {

// Joins four bytes, lowest first. The top byte is cast before its shift because a byte is promoted
// to a signed int, where 0x80 << 24 would not fit.
uint32_t Word(const LevelObjectRecord& r, size_t at)
{
    return r.bytes[at] | r.bytes[at + 1] << 8 | r.bytes[at + 2] << 16 | static_cast<uint32_t>(r.bytes[at + 3]) << 24;
}

} // namespace

// Each field, set to all ones, covers exactly its bits; a wider value keeps its low bits.
TEST(LevelObjectRecord, FieldsSitInTheirBits)
{
    using Set = std::function<void(LevelObjectRecord&, uint32_t)>;
    using Get = std::function<uint32_t(const LevelObjectRecord&)>;
    // The word member is the byte offset of the 32-bit word holding the field: 4, 8 or 12. In the
    // first two words the masks fill all 32 bits without overlap. In the third the tint key covers
    // the same 23 bits as the three shifts, so setting one changes the other. The signed shifts
    // are read through uint8_t, so that -1 compares as 0xFF and not as 0xFFFFFFFF.
    struct Case {
        const char* name;
        Set set;
        Get get;
        size_t word;
        uint32_t mask;
    } cases[] = {
        {"sprite index", [](auto& r, uint32_t v) { r.SetSpriteIndex(v); }, [](auto& r) { return r.SpriteIndex(); }, 4,
         0x00001FFF},
        {"animation row", [](auto& r, uint32_t v) { r.SetAnimationRow(v); }, [](auto& r) { return r.AnimationRow(); },
         4, 0x000FE000},
        {"animation time", [](auto& r, uint32_t v) { r.SetAnimationTime(v); },
         [](auto& r) { return r.AnimationTime(); }, 4, 0x3FF00000},
        {"draw mode", [](auto& r, uint32_t v) { r.SetDrawMode(v); }, [](auto& r) { return r.DrawMode(); }, 4,
         0xC0000000},
        {"animation phase", [](auto& r, uint32_t v) { r.SetAnimationPhase(v); },
         [](auto& r) { return r.AnimationPhase(); }, 8, 0x00001FFF},
        {"height or pause", [](auto& r, uint32_t v) { r.SetHeightOrPause(v); },
         [](auto& r) { return r.HeightOrPause(); }, 8, 0x03FFE000},
        {"draw layer", [](auto& r, uint32_t v) { r.SetDrawLayer(v); }, [](auto& r) { return r.DrawLayer(); }, 8,
         0x1C000000},
        {"detail level", [](auto& r, uint32_t v) { r.SetDetailLevel(v); }, [](auto& r) { return r.DetailLevel(); }, 8,
         0x60000000},
        {"see-through", [](auto& r, uint32_t v) { r.SetSeeThrough(v != 0); },
         [](auto& r) { return uint32_t(r.SeeThrough()); }, 8, 0x80000000},
        {"value shift", [](auto& r, uint32_t v) { r.SetValueShift(int8_t(v)); },
         [](auto& r) { return uint32_t(uint8_t(r.ValueShift())); }, 12, 0x000000FF},
        {"saturation shift", [](auto& r, uint32_t v) { r.SetSaturationShift(int8_t(v)); },
         [](auto& r) { return uint32_t(uint8_t(r.SaturationShift())); }, 12, 0x0000FF00},
        {"hue shift", [](auto& r, uint32_t v) { r.SetHueShift(v); }, [](auto& r) { return r.HueShift(); }, 12,
         0x007F0000},
        {"tint key", [](auto& r, uint32_t v) { r.SetTintKey(v); }, [](auto& r) { return r.TintKey(); }, 12, 0x007FFFFF},
        {"shading level", [](auto& r, uint32_t v) { r.SetShadingLevel(v); }, [](auto& r) { return r.ShadingLevel(); },
         12, 0x3F800000},
        {"height flag", [](auto& r, uint32_t v) { r.SetHeightFlag(v != 0); },
         [](auto& r) { return uint32_t(r.HeightFlag()); }, 12, 0x40000000},
    };
    for (const auto& c : cases) {
        LevelObjectRecord r;
        c.set(r, 0xFFFFFFFF);
        // This also needs a new record to start as zeros, since a stray bit in the word would
        // break the equality.
        EXPECT_EQ(Word(r, c.word), c.mask) << c.name;
        // Moves the mask down to bit 0 to get the largest value of the field: 0x000FE000 >> 13 is
        // 0x7F. The mask must not be 0, for which the count of trailing zeros is undefined.
        const uint32_t ones = c.mask >> __builtin_ctz(c.mask);
        EXPECT_EQ(c.get(r), ones) << c.name;
        // Clearing the field from all ones leaves every other bit of the record set.
        LevelObjectRecord full;
        full.bytes.fill(0xFF);
        c.set(full, 0);
        EXPECT_EQ(Word(full, c.word), ~c.mask) << c.name;
        // Position and palette offset lie outside the three words, so they show whether a setter
        // writes beyond its own.
        EXPECT_EQ(full.X(), -1) << c.name;
        EXPECT_EQ(full.PaletteOffset(), 0xFF) << c.name;
        // A value wider than a numeric field keeps its low bits.
        if (ones > 1) {
            // The value is one bit wider than the field: for a maximum of 0x7F it passes 0xFF,
            // whose extra bit must not spill into the next field. One-bit flags are skipped
            // because their setters take a bool.
            LevelObjectRecord wide;
            c.set(wide, (ones << 1) | 1);
            EXPECT_EQ(c.get(wide), ones) << c.name;
            EXPECT_EQ(Word(wide, c.word), c.mask) << c.name;
        }
    }
}

TEST(LevelObjectRecord, PositionAndPaletteAreLittleEndian)
{
    // Signed -2 is 0xFFFE and is stored as FE, FF. The shade word puts 0x44 in byte 12 and 0x33 in
    // byte 13, which are the value and saturation shifts. The palette offset is byte 16, the last
    // of the record.
    LevelObjectRecord r;
    r.SetX(-2);
    r.SetY(0x1234);
    r.SetPaletteOffset(0xAB);
    r.SetShadeWord(0x11223344);
    EXPECT_EQ(r.bytes[0], 0xFE);
    EXPECT_EQ(r.bytes[1], 0xFF);
    EXPECT_EQ(r.bytes[2], 0x34);
    EXPECT_EQ(r.bytes[3], 0x12);
    EXPECT_EQ(r.bytes[12], 0x44);
    EXPECT_EQ(r.bytes[15], 0x11);
    EXPECT_EQ(r.bytes[16], 0xAB);
    EXPECT_EQ(r.X(), -2);
    EXPECT_EQ(r.SaturationShift(), 0x33);
    EXPECT_EQ(r.ValueShift(), 0x44);
}

TEST(LevelObjectRecord, OldRecordsUpgradeWithoutTintOrHeight)
{
    // The last old byte gives the shading level through its low seven bits: 0x85 becomes 0x05 and
    // 0xFF becomes 0x7F. The byte before it is the palette offset.
    struct Case {
        std::array<uint8_t, 14> old;
        uint32_t shading;
    } cases[] = {
        {{0x10, 0x00, 0x20, 0x80, 1, 2, 3, 4, 5, 6, 7, 8, 0x99, 0x85}, 0x05},
        {{0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF}, 0x7F},
    };
    for (const auto& c : cases) {
        OldLevelObjectRecord old;
        old.bytes = c.old;
        LevelObjectRecord r;
        r.bytes.fill(0xEE); // every byte is written
        UpgradeOldLevelObject(r, old);
        for (size_t i = 0; i < 12; ++i)
            EXPECT_EQ(r.bytes[i], c.old[i]) << i;
        // Comparing the whole word also shows that the top bit is clear. Shading level 5 gives 5
        // << 23, or 0x02800000.
        EXPECT_EQ(r.ShadeWord(), c.shading << 23);
        EXPECT_EQ(r.TintKey(), 0u);
        EXPECT_FALSE(r.HeightFlag());
        EXPECT_EQ(r.PaletteOffset(), c.old[12]);
    }
}

TEST(PhysicsRemap, OldCodesBecomeTheCurrentOnes)
{
    // The position in the table is the old code. Codes 6 to 9 and 22 to 25 both lead to 26 to 29,
    // and 17 to 21 move down to 6 to 10, so the mapping cannot be reversed. Codes 10 to 16 and 26
    // to 31 become 0.
    const uint8_t expected[32] = {0, 1, 2, 3, 4, 5,  26, 27, 28, 29, 0, 0, 0, 0, 0, 0,
                                  0, 6, 7, 8, 9, 10, 26, 27, 28, 29, 0, 0, 0, 0, 0, 0};
    for (uint8_t code = 0; code < 32; ++code)
        EXPECT_EQ(RemapOldPhysics(code), expected[code]) << int(code);
    // A value beyond the five-bit codes must also give 0, and not read past a table of 32.
    EXPECT_EQ(RemapOldPhysics(255), 0);
}
