/*
 * Checks how a graphic reference is read from a comma-separated record line, packed and written
 * back. Reading takes only the fields of the chosen form and leaves the rest of the line for the
 * next reader, while writing gives the full form whatever was read.
 */
#include "library/graphic_ref.h"

#include <gtest/gtest.h>

using namespace library;

TEST(GraphicRef, ReadsEachFormAndWritesTheFullForm)
{
    struct Case {
        std::string text;
        // The full form takes eight fields, the one without animation time seven and the short one
        // four; the fields not taken are set to 0.
        GraphicRefForm form;
        std::string written;
        std::string rest;
    } cases[] = {
        {"blob,gfx1,3,4,-1,2,5,7,9", GraphicRefForm::kFull, "blob,gfx1,3,4,-1,2,5,7", "9"},
        {"blob,gfx1,3,4,-1,2,5,7,9", GraphicRefForm::kNoAnimationTime, "blob,gfx1,3,4,-1,2,5,0", "7,9"},
        {"blob,gfx1,3,4,-1,2,5,7,9", GraphicRefForm::kShort, "blob,gfx1,3,4,0,0,0,0", "-1,2,5,7,9"},
        // Each shift keeps its low 8 bits; the int16 fields their low 16 bits.
        {",,70000,40000,255,200,-129,65535", GraphicRefForm::kFull, ",,4464,-25536,-1,-56,127,-1", ""},
        // A line that ends early leaves zeros and empty names.
        {"b", GraphicRefForm::kFull, "b,,0,0,0,0,0,0", ""},
        // Names are cut to 23 characters.
        {"abcdefghijklmnopqrstuvwxyz,g,1,2,3,4,5,6", GraphicRefForm::kFull, "abcdefghijklmnopqrstuvw,g,1,2,3,4,5,6",
         ""},
    };
    for (const auto& c : cases) {
        RecordLine line(c.text);
        GraphicRef ref;
        ref.animationTime = 99; // every form sets every field
        ref.hsv = 99;
        ReadGraphicRef(ref, line, c.form);
        EXPECT_EQ(FormatGraphicRef(ref), c.written) << c.text;
        EXPECT_EQ(line.Rest(), c.rest) << c.text;
    }
}

// Hue goes to bits 16-23, saturation to 8-15 and value to 0-7, each cut to its low byte, with the
// top byte left 0: (-128, 127, -1) gives 80, 7F, FF. Hues -1 and 255 therefore pack alike.
TEST(GraphicRef, HsvIsPackedAsThreeSignedBytes)
{
    struct Case {
        int hue, saturation, value;
        int32_t packed;
    } cases[] = {
        {-1, 0, 0, 0x00FF0000},
        {255, 0, 0, 0x00FF0000},
        {1, 2, 3, 0x00010203},
        {-128, 127, -1, 0x00807FFF},
        {0x1234, 0x5678, 0x9ABC, 0x003478BC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackHsv(c.hue, c.saturation, c.value), c.packed) << c.hue << "," << c.saturation << "," << c.value;

    RecordLine line("b,g,0,0,-1,0,0,0");
    GraphicRef ref;
    ReadGraphicRef(ref, line, GraphicRefForm::kFull);
    EXPECT_EQ(ref.hsv, 0x00FF0000);
}

TEST(GraphicRef, WrittenNamesNeverBreakTheLine)
{
    GraphicRef ref;
    ref.blobName = "my,blob";
    ref.graphicName = " \"g\" ";
    ref.hsv = static_cast<int32_t>(0xFF80017Fu); // bits 24-31 are not written
    // The blob name ends at its comma, which would otherwise start a new field. The graphic name
    // loses its outer blanks and its double quotes become single ones. The bytes 80, 01 and 7F
    // come out signed, as -128, 1 and 127.
    EXPECT_EQ(FormatGraphicRef(ref), "my,'g',0,0,-128,1,127,0");
}
