/*
 * Pins down the default values of a map header and its layout as bytes. One test compares the
 * defaults field by field; the other sets distinctive values, converts them to bytes, checks
 * chosen offsets and converts back. The offsets are needed because a round trip alone would also
 * pass with a field misplaced the same way in both directions.
 */
#include "editor/model/map_header.h"

#include <gtest/gtest.h>

using namespace editor::model;

namespace {

TEST(MapHeaderTest, NewMapDefaults)
{
    const MapHeader h = MapHeader::Defaults();
    EXPECT_EQ(h.version, 0);
    EXPECT_EQ(h.usedWidth, 0);
    EXPECT_EQ(h.objectCount, 0);
    const int16_t high[32] = {0,  1024, 1024, 1024, 1024, 1024, 16,  16,  16,  16,  16,   32,   32,   32,   32,   32,
                              64, 64,   64,   64,   64,   128,  128, 128, 128, 128, 1024, 1024, 1024, 1024, 1024, 1024};
    for (int v = 0; v < 32; ++v) {
        EXPECT_EQ(h.lowHeight[v], 0) << v;
        EXPECT_EQ(h.highHeight[v], high[v]) << v;
    }
    EXPECT_EQ(h.lights[0].Rgb(), 0xFFFFFFu);
    EXPECT_EQ(h.lights[1].Rgb(), 0xFF0000u);
    EXPECT_EQ(h.lights[2].Rgb(), 0x00FF00u);
    EXPECT_EQ(h.lights[3].Rgb(), 0x0000FFu);
}

TEST(MapHeaderTest, BytesAtTheirOffsets)
{
    MapHeader h = MapHeader::Defaults();
    h.version = 9;
    h.usedWidth = 0x102;
    h.usedTop = -3;
    h.objectCount = 70000;
    h.lowHeight[31] = -2;
    h.lights[1] = LightColor{1, 2, 3, 4};
    h.reserved.back() = 0x77;
    const auto bytes = h.ToBytes();
    // Numbers are stored low byte first: 0x102 gives 2 at offset 4 and 1 at 5, and 70,000
    // (0x11170) gives 0x70, 0x11, 0x01 from 20 on.
    const struct {
        size_t offset;
        uint8_t value;
    } cases[] = {
        {0, 9},     {4, 0x02},       {5, 0x01},      {16, 0xFD},     {19, 0xFF}, {20, 0x70}, {21, 0x11},
        {22, 0x01}, {24 + 62, 0xFE}, {88 + 2, 0x00}, {88 + 3, 0x04}, // high height of value 1 is 1,024
        {152, 255}, {156, 1},        {157, 2},       {158, 3},       {159, 4},   {167, 0},   {4167, 0x77},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bytes[c.offset], c.value) << c.offset;
    EXPECT_EQ(MapHeader::FromBytes(bytes), h);
}

} // namespace
