/*
 * Checks three item kinds whose lines differ from the common pattern: a multi-use item with a
 * variable number of children, a skill item whose older versions hold fewer slots, and a nested
 * item with a very short line. Most checks parse a line, write the record and parse it again.
 */
#include "item_test_support.h"

#include <gtest/gtest.h>

using namespace item_test;
using namespace library;

namespace {

// A version-57 multi-use line with the given children texts after its firing sound.
std::string MultiUseLine(const std::string& children)
{
    // A record without children ends its line at the firing sound, so text appended to it lands
    // where the children begin.
    MultiUseItem m;
    m.id = 300;
    m.firingSound.blobName = "snd";
    return m.Line() + children;
}

} // namespace

TEST(MultiUseItem, ChildrenRunToTheEndOfTheLineUpTo33)
{
    std::string many;
    // Forty children, seven more than a record can hold.
    for (int i = 1; i <= 40; ++i)
        many += ",  " + std::to_string(i) + ",1,2,3,4,1";
    struct Case {
        std::string children;
        // The two counts differ when an id of 0 stands in the middle: for ids 5, 0, 7 the reader
        // keeps both real ones, but ChildCount stops at the 0 and gives 1, so the 7 is not
        // written.
        int stored;
        int written;
    } cases[] = {
        {"", 0, 0},
        {"   \t", 0, 0}, // blanks start no child
        {",  5,1,2,3,4,1,  6,0,0,0,0,2,  7,0,0,0,0,0", 3, 3},
        {",  5,1,2,3,4,1,  0,0,0,0,0,2,  7,0,0,0,0,0", 2, 1}, // the second ends the list
        {",  5,1,2,3,4,1,  6", 2, 2},                         // a short last child
        {many, 33, 33},
    };
    for (const auto& c : cases) {
        auto m = Parse<MultiUseItem>(MultiUseLine(c.children));
        ASSERT_NE(m, nullptr) << c.children;
        EXPECT_EQ(m->firingSound.blobName, "snd");
        int stored = 0; // entries read with an id
        for (const auto& child : m->children)
            if (child.childItemId != 0)
                ++stored;
        EXPECT_EQ(stored, c.stored) << c.children;
        EXPECT_EQ(m->ChildCount(), c.written) << c.children;
        auto back = Parse<MultiUseItem>(m->Line());
        EXPECT_EQ(back->ChildCount(), c.written) << c.children;
        EXPECT_EQ(back->Line(), m->Line());
    }
    auto m = Parse<MultiUseItem>(MultiUseLine(",  5,1,2,3,4,1,  6,-1,-2,-3,-4,2"));
    EXPECT_EQ(m->Line(), MultiUseLine(",  5,1,2,3,4,1,  6,-1,-2,-3,-4,2"));
    EXPECT_EQ(m->children[1].deltaAngle, -4);
    EXPECT_EQ(m->children[1].linkMode, 2);
}

TEST(SkillItem, SlotsBeforeVersion21HoldOneSkill)
{
    // The common part of version 20: a dropped value after maxAllowed, no animation time.
    const std::string head = "16,v20,44,\"n\",\"c\",\"\",\"\",1,2,3,4,5,6,7,8,9,10,b,g,0,0,0,0,0";
    auto s = Parse<SkillItem>(head + ",42");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->version, 20);
    EXPECT_EQ(s->maxAllowed, 7);
    EXPECT_EQ(s->pickupMode, 9);
    EXPECT_EQ(s->sellPrice, 10);
    EXPECT_EQ(s->icon.graphicName, "g");
    EXPECT_EQ(s->skillIds[0], 42);
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(s->skillIds[i], 0);
    for (const auto& logic : s->skillLogics)
        EXPECT_EQ(logic, "");
    // Writing uses the newer layout, in which every slot is a pair of logic text and skill id; the
    // single old skill becomes the first pair.
    const std::string line = s->Line();
    EXPECT_NE(line.find(",  \"\",42,\"\",0,"), std::string::npos);

    SkillItem k;
    // One character more than the slot keeps: 63 come back. The id beside it must not shift.
    k.skillLogics[3] = std::string(64, '1');
    k.skillIds[3] = 9;
    auto back = Parse<SkillItem>(k.Line());
    EXPECT_EQ(back->skillLogics[3], std::string(63, '1'));
    EXPECT_EQ(back->skillIds[3], 9);
}

TEST(NestedItem, WritesOnlyItsShortLine)
{
    NestedItem n;
    n.id = 4000;
    n.name = "More items";
    n.nestedFile = "sub\\more.itm";
    n.weight = 5; // not part of the line
    EXPECT_EQ(n.Line(), "18,v57,4000,\"More items\",\"sub\\more.itm\"");
    // Fields after the file name are ignored, and the weight is not read from them.
    auto back = Parse<NestedItem>(n.Line() + ",99,99");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->nestedFile, "sub\\more.itm");
    EXPECT_EQ(back->weight, 0);
    EXPECT_EQ(back->radarColor, 0x00AF00); // the common part keeps its defaults
    EXPECT_EQ(back->sellPrice, 0);
}
