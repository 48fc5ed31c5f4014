/*
 * Checks the ten kinds of level object by way of their text lines: a line is parsed into a record,
 * and the record is written again, inspected or summed. Old layouts are compared with the current
 * line they must turn into, which tests reading and writing together. Other tests look at the
 * fields directly, at texts that could break a line, at the archives a record names and at the
 * bytes that go into its checksum.
 */
#include "library/crc32.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/flag_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/nested_lio.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/switch_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/records/warp_lio.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace library;
using namespace propwright::records;

namespace {

// Makes a record through LioSet::CreateRecord, which picks the class by the type code at the start
// of the line. The line is added to the failure message, as the check alone would only say that
// the pointer was null.
std::unique_ptr<LioRecord> Parse(const std::string& line)
{
    auto record = LioSet::CreateRecord(line);
    EXPECT_TRUE(record) << line;
    return record;
}

// The dynamic_cast makes the test fail when the type code led to another class than the one asked
// for. The result refers into the record, so the record has to outlive it.
template <class Kind>
const Kind& As(const std::unique_ptr<LioRecord>& record)
{
    auto* kind = dynamic_cast<const Kind*>(record.get());
    EXPECT_TRUE(kind);
    return *kind;
}

} // namespace

TEST(LioKinds, NewRecordsWriteTheirDefaults)
{
    // The factories use the default constructors, so the lines show the initial values of the
    // members and not what parsing gives. For a sound, -1,1000,0,0,1 are frequency, playOdds,
    // triggerOnEntry, triggerDelay and soundVolume.
    struct Case {
        std::function<std::unique_ptr<LioRecord>()> make;
        std::string line;
    } cases[] = {
        {[] { return std::make_unique<DoorLio>(); },
         "1,v25,0,\"\",0,0,0,0,0,-3,    0,0,0,0, 0,0,0,0, ,,0,0,0,0,0,0,,,0,0,,,0,0"},
        {[] { return std::make_unique<SwitchLio>(); },
         "2,v25,0,\"\",0,0,0,0,0,-3,    0, 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0, \"\",-1,  0,0,0,0,0,0, "
         ",,0,0,0,0,0,0,,,0,0"},
        {[] { return std::make_unique<FlagLio>(); },
         "3,v25,0,\"\",0,0,0,0,0,-3,     0,0,0,  3,1,1,1,0,  0,0,0,  0,0,0,0,  0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, "
         "0,\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0, ,,0,0,0,0,0,0,,,0,0,,,0,0"},
        {[] { return std::make_unique<WarpLio>(); }, "4,v25,0,\"\",0,0,0,0,0,-3,  0,500,0,500,0, 0,0,\"\""},
        {[] { return std::make_unique<HideLio>(); },
         "5,v25,0,\"\",0,0,0,0,0,-3,     0,0,0,0, 0,0,0,32767, -1,-1,0, 0,0,,0,-1, 0,0,-2,0, -1"},
        {[] { return std::make_unique<PortalLio>(); },
         "6,v25,0,\"\",0,0,0,0,0,-3,    -1,0,, 0,0,0,,,0,0,0,0,0,0,,,0,0,0,0,0,0,,,0,0"},
        {[] { return std::make_unique<SoundLio>(); },
         "7,v25,0,\"\",0,0,0,0,0,-3,    -1,1000,0,0,1,  0,1000,-1,  ,,0,0,0,0,0,0,,,0,0"},
        {[] { return std::make_unique<TextLio>(); }, "8,v25,0,\"\",0,0,0,0,0,-3,    0,0,\"\""},
        {[] { return std::make_unique<ParallaxLio>(); }, "9,v25,0,\"\",0,0,0,0,0,-3,    20,40,1,,,0,0,0,0,0,0"},
        {[] { return std::make_unique<NestedLio>(); }, "10,v25,0,\"\",\"\""},
    };
    for (const auto& c : cases) {
        auto record = c.make();
        // A new record has version 0, yet its line says v25: the version tells how a record was
        // read and has no part in how it is written.
        EXPECT_EQ(record->version, 0);
        EXPECT_EQ(record->WriteLine(), c.line);
        // A line written from a new record reads back to the same record.
        EXPECT_EQ(Parse(c.line)->WriteLine(), c.line);
    }
}

// Lines of older versions and the lines they are written back as.
TEST(LioKinds, OlderLinesAreWrittenAtTheCurrentVersion)
{
    // Some rows rest on arithmetic. An int16 field keeps the low 16 bits, so 70000 becomes 4464
    // (70000 - 65536) and 40000 becomes -25536; a byte field turns 200 into -56. In the two hide
    // v21 rows the sign of the value before the quantity decides: with -12 the 3 moves to the last
    // place, where it replaces 77, and the quantity becomes 0; with 12 both the 3 and the 77 stay
    // where they were.
    struct Case {
        const char* why;
        std::string old;
        std::string current;
    } cases[] = {
        {"door v23: no initial and inverse state",
         "1,v23,5,\"Gate\",100,200,32,48,0,-3,  1,2,3,4, 1000,0, blob,gfx,1,2,3,4,5,6, sb,open,2,0, sb,close,1,0",
         "1,v25,5,\"Gate\",100,200,32,48,0,-3,    1,2,3,4, 1000,0,0,0, blob,gfx,1,2,3,4,5,6,sb,open,2,0,sb,close,1,0"},
        {"door v13: no region, relative id or hunt frequency",
         "1,v13,6,\"Old\",10,20, 1,2,3,4, 500,7, b,g,1,2,3,4,5,6, s,o,1,0, s,c,1,0",
         "1,v25,6,\"Old\",10,20,0,0,0,-3,    1,2,3,4, 500,7,0,0, b,g,1,2,3,4,5,6,s,o,1,0,s,c,1,0"},
        {"door v10: two dropped values, graphic without animation time",
         "1,v10,7,\"D\",1,2, 1,2,3,4, 99,98, 500,0, b,g,1,2,3,4,5, s,o,1,0, s,c,1,0",
         "1,v25,7,\"D\",1,2,0,0,0,-3,    1,2,3,4, 500,0,0,0, b,g,1,2,3,4,5,0,s,o,1,0,s,c,1,0"},
        {"door v6: short graphic", "1,v6,8,\"D\",1,2,1,2,3,4,9,9,500,0,b,g,1,2,s,o,1,0,s,c,1,0",
         "1,v25,8,\"D\",1,2,0,0,0,-3,    1,2,3,4, 500,0,0,0, b,g,1,2,0,0,0,0,s,o,1,0,s,c,1,0"},
        {"switch v2: no mode, frequency -1, no overrides",
         "2,v2,9,\"S\",5,6, 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16, 100,200,3,40,50, \"1&2\", b,g,3,4, s,hit,1,0",
         "2,v25,9,\"S\",5,6,0,0,0,-3,    0, 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16, 100,200,3,40,50, \"1&2\",-1,  "
         "0,0,0,0,0,0, b,g,3,4,0,0,0,0,s,hit,1,0"},
        {"switch v11: mode and frequency, no overrides",
         "2,v11,10,\"S2\",5,6,1, 1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0, 10,20,30,40,50,\"\",7, b,g,3,4,5,6,7, s,hit,1,0",
         "2,v25,10,\"S2\",5,6,0,0,0,-3,    1, 1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0, 10,20,30,40,50, \"\",7,  "
         "0,0,0,0,0,0, b,g,3,4,5,6,7,0,s,hit,1,0"},
        {"flag v1: negative old size, default visibilities, every terrain 1",
         "3,v1,11,\"F\",7,8, -5, 1000,2,16, 9,9, 1,0,1, 300,50,64,2, 10,20,30,40, 100,5,6,7,8, \"logic\", "
         "1,2,3,4,5, b,flag,1,2, s,p,1,0, s,d,1,0",
         "3,v25,11,\"F\",7,8,30000,30000,0,-3,     1000,2,16,  3,1,1,1,0,  0,0,0,  1,0,1,300,  50,64,2,10, "
         "20,30,40,100,5, 6,7,8,0,0, 0,\"logic\",1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1, 1,2,3,4,5, "
         "b,flag,1,2,0,0,0,0,s,p,1,0,s,d,1,0"},
        {"flag v15: two dropped values keep the default visibilities",
         "3,v15,12,\"F15\",1,2,40,50, 500,0,8, 2,2, 2,1,0, 10,20,30,1, 1,2,3,4, 5,6,7,8,9, 1, \"\", "
         "0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1, 11,12,13,14,15, b,g,1,2,3,4,5,6, s,p,1,0, s,d,1,0",
         "3,v25,12,\"F15\",1,2,40,50,0,-3,     500,0,8,  3,1,1,1,0,  0,0,0,  2,1,0,10,  20,30,1,1, 2,3,4,5,6, "
         "7,8,9,1,0, 0,\"\",0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1, 11,12,13,14,15, b,g,1,2,3,4,5,6,s,p,1,0,s,d,1,0"},
        {"warp v7: two dropped values for the group, old size", "4,v7,13,\"W\",3,4, 1,64, 8,9, 2,77, 120, \"logic\"",
         "4,v25,13,\"W\",3,4,120,120,0,-3,  1,64,0,500,0, 2,77,\"logic\""},
        {"warp v13: old size kept as it is", "4,v13,14,\"W2\",3,4,1,64,5,3,3005,-7,\"x\"",
         "4,v25,14,\"W2\",3,4,-7,-7,0,-3,  1,64,0,500,5, 3,3005,\"x\""},
        {"hide v13: old size, vehicle frequency moved",
         "5,v13,15,\"H\",1,2, 3,100,200,1, 0,50, 0,32767,-1,-1, -12, -1, 3, 4",
         "5,v25,15,\"H\",1,2,30000,30000,0,-3,     3,100,200,1, 0,50,0,32767, -1,-1,-12, 0,4,,0,3, 0,0,-2,0, -1"},
        {"hide v21: vehicle frequency replaces the assigned one",
         "5,v21,16,\"H21\",1,2,10,10,4, 1,2,3,4,5,6,7,8,9,10,-12,3,0,Hello world,0,77",
         "5,v25,16,\"H21\",1,2,10,10,4,-3,     1,2,3,4, 5,6,7,8, 9,10,-12, 0,0,Hello world,0,3, 0,0,-2,0, -1"},
        {"hide v21: an item keeps its quantity",
         "5,v21,16,\"H21\",1,2,10,10,4, 1,2,3,4,5,6,7,8,9,10,12,3,0,Hello world,0,77",
         "5,v25,16,\"H21\",1,2,10,10,4,-3,     1,2,3,4, 5,6,7,8, 9,10,12, 3,0,Hello world,0,77, 0,0,-2,0, -1"},
        {"portal v3: old size, three dropped values, short graphic",
         "6,v3,17,\"P\",5,5, 64, 2, 7,8,9, b,g,1,2, s,w,1,0",
         "6,v25,17,\"P\",5,5,64,64,0,-3,    2,0,, 0,0,0,b,g,1,2,0,0,0,0,,,0,0,0,0,0,0,s,w,1,0"},
        {"portal v4: damage time", "6,v4,30,\"P4\",5,5,64,2,7,8,9,30,b,g,1,2,s,w,1,0",
         "6,v25,30,\"P4\",5,5,64,64,0,-3,    2,0,, 30,0,0,b,g,1,2,0,0,0,0,,,0,0,0,0,0,0,s,w,1,0"},
        {"portal v5: damage time and one dropped value", "6,v5,31,\"P5\",5,5,64,2,7,8,9,30,99,b,g,1,2,s,w,1,0",
         "6,v25,31,\"P5\",5,5,64,64,0,-3,    2,0,, 30,0,0,b,g,1,2,0,0,0,0,,,0,0,0,0,0,0,s,w,1,0"},
        {"portal v10: damage time and one dropped value", "6,v10,18,\"P10\",5,5,64,2,7,8,9,30,99,b,g,1,2,3,4,5,s,w,1,0",
         "6,v25,18,\"P10\",5,5,64,64,0,-3,    2,0,, 30,0,0,b,g,1,2,3,4,5,0,,,0,0,0,0,0,0,s,w,1,0"},
        {"portal v18: no radar graphic", "6,v18,19,\"P18\",5,5,32,32, 2,4,1&2, 30,10,-5, b,g,1,2,3,4,5,6, s,w,1,0",
         "6,v25,19,\"P18\",5,5,32,32,0,-3,    2,4,1&2, 30,10,-5,b,g,1,2,3,4,5,6,,,0,0,0,0,0,0,s,w,1,0"},
        {"sound v13: negative old size triggers on entry", "7,v13,20,\"S\",1,1, -1,1000, -250, 5, 1, s,amb,2,0",
         "7,v25,20,\"S\",1,1,250,250,0,-3,    -1,1000,1,5,1,  0,1000,-1,  ,,0,0,0,0,0,0,s,amb,2,0"},
        {"sound v13: old size 0 is 600", "7,v13,21,\"S0\",1,1,-1,1000,0,5,1,s,amb,2,0",
         "7,v25,21,\"S0\",1,1,600,600,0,-3,    -1,1000,0,5,1,  0,1000,-1,  ,,0,0,0,0,0,0,s,amb,2,0"},
        {"sound v14: no player counts, frame or graphic", "7,v14,22,\"S14\",1,1,30,40,-1,500,1,-1,0,s,amb,2,0",
         "7,v25,22,\"S14\",1,1,30,40,0,-3,    -1,500,1,-1,0,  0,1000,-1,  ,,0,0,0,0,0,0,s,amb,2,0"},
        {"text v13: old size as its magnitude", "8,v13,23,\"T\",9,9,4,-1,-300,\"Welcome, pilot\"",
         "8,v25,23,\"T\",9,9,300,300,0,-3,    4,-1,\"Welcome, pilot\""},
        {"text v21: relative id but no hunt frequency", "8,v21,26,\"T21\",1,2,3,4,5,0,0,\"m\"",
         "8,v25,26,\"T21\",1,2,3,4,5,-3,    0,0,\"m\""},
        {"parallax v5: graphic read in full", "9,v5,24,\"Px\",0,0,10,30,2,b,g,1,2,3,4,5,6",
         "9,v25,24,\"Px\",0,0,0,0,0,-3,    10,30,2,b,g,1,2,3,4,5,6"},
        {"nested v1", "10,v1,25,\"N\",\"other.lio\"", "10,v25,25,\"N\",\"other.lio\""},
        {"fields keep their width: int16 and byte narrowing, sound spare written as 0",
         "9,v25,27,\"N\",70000,40000,0,0,0,-3,1,2,3,b,g,0,0,200,0,0,0",
         "9,v25,27,\"N\",4464,-25536,0,0,0,-3,    1,2,3,b,g,0,0,-56,0,0,0"},
        {"the sound reference's second value is read and written as 0",
         "7,v25,28,\"S\",0,0,0,0,0,-3,-1,1000,0,0,1,0,1000,-1,,,0,0,0,0,0,0,s,amb,2,5",
         "7,v25,28,\"S\",0,0,0,0,0,-3,    -1,1000,0,0,1,  0,1000,-1,  ,,0,0,0,0,0,0,s,amb,2,0"},
        {"a line that ends early reads 0 and empty text, not the defaults", "4,v25,29,\"W\",1",
         "4,v25,29,\"W\",1,0,0,0,0,0,  0,0,0,0,0, 0,0,\"\""},
        {"a line without a version field reads as version 0", "10,29,\"N\",\"x.lio\"", "10,v25,29,\"N\",\"x.lio\""},
        {"the oldest layout of a kind: no version field", "8,30,\"T0\",5,6,-1,9,40,\"Hi\"",
         "8,v25,30,\"T0\",5,6,40,40,0,-3,    -1,9,\"Hi\""},
    };
    for (const auto& c : cases) {
        // The record is checked with an ASSERT before it is used, and the reason is added to each
        // failure, since the line alone does not say which layout rule it stands for.
        auto record = Parse(c.old);
        ASSERT_TRUE(record) << c.why;
        EXPECT_EQ(record->WriteLine(), c.current) << c.why;
        // The expected line must also read back to itself. That proves the current layout stable,
        // so a file that has been converted once does not change on the next save.
        EXPECT_EQ(Parse(c.current)->WriteLine(), c.current) << c.why;
    }
}

// Looks at the parsed fields themselves, because a written line always has the current layout and
// hides the version and the values that are not written.
TEST(LioKinds, OldLayoutsFillTheFieldsTheyLack)
{
    // The line stops before its graphic and sounds; reads past the end give 0 and empty text, so
    // the fields before them can still be checked.
    auto flag = Parse("3,v1,11,\"F\",7,8,-5,1000,2,16,9,9,1,0,1,300,50,64,2,10,20,30,40,100,5,6,7,8,\"\",1,2,3,4,5");
    EXPECT_EQ(flag->version, 1);
    // The old flag size of -5 is not taken as a magnitude: a negative one here gives 30000 by
    // 30000.
    EXPECT_EQ(flag->width, 30000);
    EXPECT_EQ(flag->height, 30000);
    // Version 1 has no terrain list, and each entry has to become 1, not 0.
    for (int8_t t : As<FlagLio>(flag).terrainDrops)
        EXPECT_EQ(t, 1);
    EXPECT_EQ(As<FlagLio>(flag).nonOwnerShieldPercent, 5);

    // For a sound the old size does keep its magnitude: -250 becomes a width of 250, and the sign
    // becomes triggerOnEntry.
    auto sound = Parse("7,v13,20,\"S\",1,1,-1,1000,-250,5,1,s,amb,2,0");
    EXPECT_EQ(sound->width, 250);
    EXPECT_EQ(As<SoundLio>(sound).triggerOnEntry, 1);
    EXPECT_EQ(As<SoundLio>(sound).sound.soundName, "amb");

    // After -12 come 3,0,msg,0,77. The 3 ends up in assignFrequency in place of 77, and
    // hideQuantity is left at 0.
    auto hide = Parse("5,v21,16,\"H\",1,2,10,10,4,1,2,3,4,5,6,7,8,9,10,-12,3,0,msg,0,77");
    EXPECT_EQ(As<HideLio>(hide).assignFrequency, 3);
    EXPECT_EQ(As<HideLio>(hide).hideQuantity, 0);
    EXPECT_EQ(hide->relativeId, 4);
    // Version 21 has a relative id but no hunt frequency, so the default of -3 stays while the 4
    // is read.
    EXPECT_EQ(hide->huntFrequency, -3);

    // The last number of the open sound is 5. The record keeps it in spare, though WriteLine would
    // put 0 in its place.
    auto door = Parse("1,v25,7,\"D\",1,2,0,0,0,-3,1,2,3,4,5,6,7,8,b,g,1,2,3,4,5,6,s,o,1,5,s,c,1,0");
    EXPECT_EQ(As<DoorLio>(door).openSound.spare, 5);
    // The third to fifth numbers of the graphic, 3, 4 and 5, are packed a byte each with the first
    // on top.
    EXPECT_EQ(As<DoorLio>(door).graphic.hsv, 0x030405);
}

// Quotes, line breaks and commas inside a text would shift or cut the fields of a line, so writing
// replaces or drops them. The member itself may hold anything.
TEST(LioKinds, StoredTextsNeverBreakTheLine)
{
    TextLio text;
    text.id = 3;
    // The name has 32 bytes in the record format and keeps at most 31 characters, so 40 letters
    // are written as 31.
    text.name = std::string(40, 'n');
    // Double quotes become single ones, and the carriage return and the line feed become a space
    // each. The comma stays, because the message is written in quotes.
    text.message = "Say \"hi\",\r\nthen go";
    const std::string line = text.WriteLine();
    EXPECT_EQ(line, "8,v25,3,\"" + std::string(31, 'n') + "\",0,0,0,0,0,-3,    0,0,\"Say 'hi',  then go\"");

    // Texts written without quotes lose what would end their field.
    HideLio hide;
    hide.announceMessage = "Ammo, here";
    PortalLio portal;
    // Three rules meet in one text: the leading space goes, the double quotes become single ones,
    // and the comma ends the text, which leaves '1&2'.
    portal.skillLogic = " \"1&2\",3";
    EXPECT_NE(hide.WriteLine().find(",0,Ammo,0,-1,"), std::string::npos);
    EXPECT_NE(portal.WriteLine().find(",0,'1&2', "), std::string::npos);
    // What was cut on writing must be stable: the shortened line reads and writes back unchanged.
    for (const LioRecord* r : {static_cast<const LioRecord*>(&hide), static_cast<const LioRecord*>(&portal)})
        EXPECT_EQ(Parse(r->WriteLine())->WriteLine(), r->WriteLine());

    // A quoted text read into an unquoted field keeps only what it can write back.
    auto read = Parse("6,v25,1,\"P\",0,0,0,0,0,-3,-1,0,\"a,b\",0,0,0,,,0,0,0,0,0,0,,,0,0,0,0,0,0,,,0,0");
    // The text is cut at its comma on reading already, so the record in memory agrees with the
    // line it will write.
    EXPECT_EQ(As<PortalLio>(read).skillLogic, "a");
    EXPECT_EQ(As<PortalLio>(read).damageIgnoreTime, 0);
}

// Pins the order within each list, the graphic or graphics before the sounds, and that an archive
// named more than once is listed each time.
TEST(LioKinds, FileNamesListTheReferencedArchives)
{
    LioSet set(KES_TEST_DATA "/every_kind.lio");
    // The ten names below are indexed by position in the set, so another count must end the test
    // before the loop.
    ASSERT_EQ(set.Count(), 10);
    // The objects stand in the order of their type codes. Warp, hide and text refer to no archive
    // and give an empty string; a nested object gives the name of the file it includes.
    const char* expected[] = {
        "doors,doors,doors",
        "switches,switches",
        "flags,sounds,sounds",
        "",
        "",
        "portals,portals,sounds",
        "water,ambient",
        "",
        "sky",
        "arena2.lio",
    };
    for (int i = 0; i < set.Count(); ++i)
        EXPECT_EQ(set.At(i)->WriteFileNames(), expected[i]) << i;
}

// Builds the expected checksum by hand from raw bytes, so that a change of width, order or padding
// shows up even when reading and writing still agree with each other. A nested object serves
// because it adds just one field to the common ones.
TEST(LioKinds, ChecksumCoversTheCommonFieldsInTheirWidths)
{
    NestedLio nested;
    // Four different bytes make the byte order visible: the block must begin 4, 3, 2, 1.
    nested.id = 0x01020304;
    nested.name = "abc";
    nested.nestedFile = "n.lio";
    // Set to a value other than 0 so that a version slipping into the sum would be noticed; it is
    // absent from the bytes below.
    nested.version = 25;
    const uint32_t key = 0xA1B2C3D4;
    // Puts the key, lowest byte first, ahead of the block before taking the CRC. The block is
    // taken by value, so the caller's bytes stay as they were.
    auto withKey = [&](std::vector<uint8_t> block) {
        block.insert(block.begin(), {0xD4, 0xC3, 0xB2, 0xA1});
        return Crc32(block.data(), block.size());
    };
    std::vector<uint8_t> common = {4, 3, 2, 1, 'a', 'b', 'c'};
    // Pads the name with zeros to its full 32 bytes after the 4 bytes of the id; a short name
    // counts with its padding.
    common.resize(4 + 32);
    // Five int16 fields at 0 make ten zero bytes. They count here although the line of a nested
    // object does not write them.
    common.insert(common.end(), 10, 0);                    // x, y, width, height, relativeId
    common.insert(common.end(), {0xFD, 0xFF, 0xFF, 0xFF}); // huntFrequency -3
    std::vector<uint8_t> file = {'n', '.', 'l', 'i', 'o'};
    // The file name is a fixed field of 32 bytes as well, filled up with zeros.
    file.resize(32);
    // The key starts both blocks, and the two CRCs are added as unsigned numbers. One CRC over the
    // joined bytes would give another result.
    EXPECT_EQ(nested.Checksum(key), withKey(common) + withKey(file));
}

// Every field that reaches the line also reaches the checksum; the version does not.
TEST(LioKinds, ChecksumChangesWithEveryWrittenField)
{
    // The sample file gives each kind fields to change. Every line is split, altered in one field,
    // joined and parsed again, and its sum is compared with that of the unchanged record.
    LioSet set(KES_TEST_DATA "/every_kind.lio");
    ASSERT_EQ(set.Count(), 10);
    for (int i = 0; i < set.Count(); ++i) {
        const LioRecord& record = *set.At(i);
        const std::string line = record.WriteLine();
        const uint32_t sum = record.Checksum(7);
        // The same record under another key must give another sum.
        EXPECT_NE(sum, record.Checksum(8)) << line;
        auto again = Parse(line);
        // The copy was read as version 25; setting 3 must leave the sum alone, or a record would
        // change its checksum by being saved in the current layout.
        again->version = 3;
        EXPECT_EQ(again->Checksum(7), sum) << line;

        // Change one field at a time: a number by one, a text by one letter.
        std::vector<std::string> fields;
        // Splits at commas outside quotes. The quotes stay part of the field, so that joining the
        // pieces with commas gives the same line again.
        std::string field;
        bool quoted = false;
        for (char c : line) {
            if (c == '"')
                quoted = !quoted;
            if (c == ',' && !quoted) {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        fields.push_back(field);
        // Counts the changes that show in the written line. Without this count the test would pass
        // even if writing dropped fields. Up to four may be missing, and they are added to the
        // count so that nothing is subtracted from an unsigned number.
        size_t written = 0;
        // Starts at the id. Another type code would make another kind of record, and another
        // version would read the rest by a different layout.
        for (size_t f = 2; f < fields.size(); ++f) {
            std::vector<std::string> changed = fields;
            std::string& text = changed[f];
            // A field counts as a number when it has a digit, no quote and nothing but spaces,
            // minus signs and digits. A text such as "1&2" in quotes must not reach stol.
            size_t digits = text.find_first_of("0123456789");
            if (digits != std::string::npos && text.find('"') == std::string::npos &&
                text.find_first_not_of(" -0123456789") == std::string::npos)
                text = std::to_string(std::stol(text) + 1);
            else if (!text.empty() && text.back() == '"')
                text.insert(text.size() - 1, "z");
            else
                text += "z";
            // Joins the fields again with a comma before each but the first.
            std::string changedLine;
            for (size_t k = 0; k < changed.size(); ++k)
                changedLine += (k ? "," : "") + changed[k];
            auto other = Parse(changedLine);
            // A change that does not reach the line asks nothing of the checksum. One that does
            // must alter the sum: a distance of 20 raised to 21, for instance, gives a different
            // line and so needs a different sum.
            if (other->WriteLine() != line) {
                ++written;
                EXPECT_NE(other->Checksum(7), sum) << changedLine;
            }
        }
        // Only the second value of each sound reference is never written.
        EXPECT_GE(written + 4, fields.size() - 2) << line;
    }
}
