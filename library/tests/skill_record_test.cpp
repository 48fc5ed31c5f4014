#include "library/skill_record.h"

#include "library/record_text.h"
#include "library/skill_set.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace library;

namespace {

// n zeros joined by commas: the inventory pairs of a skill that gives nothing.
std::string Zeros(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += i ? ",0" : "0";
    return out;
}

const std::string kNoItems = Zeros(32);
const std::string kNoThumbnail = ",,0,0,0,0,0,0";

TEST(SkillRecord, EveryOlderVersionIsWrittenBackAsVersion6)
{
    struct Case {
        std::string old;
        std::string v6;
    } cases[] = {
        // The oldest lines start with the id; no vehicle means -1.
        {"12,500,\"Rifle\",\"Combat\",\"-5003&7\",\"Shoots far.\"",
         "v6,12,500,-1,0,  0," + kNoItems + ",0,  \"Rifle\",\"Combat\",\"-5003&7\",\"Shoots far.\",  " + kNoThumbnail},
        {"-5,100,\"Strength\",\"Attributes\",\"\",\"Lifts.\"",
         "v6,-5,100,-1,0,  0," + kNoItems + ",0,  \"Strength\",\"Attributes\",\"\",\"Lifts.\",  " + kNoThumbnail},
        {"v1,12,500,\"Rifle\",\"Combat\",\"7\",\"d\"",
         "v6,12,500,-1,0,  0," + kNoItems + ",0,  \"Rifle\",\"Combat\",\"7\",\"d\",  " + kNoThumbnail},
        {"v2,12,500,3,\"Rifle\",\"Combat\",\"7\",\"d\"",
         "v6,12,500,3,0,  0," + kNoItems + ",0,  \"Rifle\",\"Combat\",\"7\",\"d\",  " + kNoThumbnail},
        {"v3,12,500,3,2,\"Rifle\",\"Combat\",\"7\",\"d\"",
         "v6,12,500,3,2,  0," + kNoItems + ",0,  \"Rifle\",\"Combat\",\"7\",\"d\",  " + kNoThumbnail},
        // Version 4 adds the inventory and the cash, version 5 the inventory reset before them.
        {"v4,12,500,3,2,101,1,102,-2," + Zeros(28) + ",250,\"Rifle\",\"Combat\",\"7\",\"d\"",
         "v6,12,500,3,2,  0,101,1,102,-2," + Zeros(28) + ",250,  \"Rifle\",\"Combat\",\"7\",\"d\",  " + kNoThumbnail},
        {"v5,12,500,3,2,1,101,1,102,-2," + Zeros(28) + ",250,\"Rifle\",\"Combat\",\"7\",\"d\"",
         "v6,12,500,3,2,  1,101,1,102,-2," + Zeros(28) + ",250,  \"Rifle\",\"Combat\",\"7\",\"d\",  " + kNoThumbnail},
        {"v6,12,500,3,2,  1,101,1,102,-2," + Zeros(28) +
             ",250,  \"Rifle\",\"Combat\",\"7\",\"d\",  icons,rifle,24,2,-1,5,127,30",
         "v6,12,500,3,2,  1,101,1,102,-2," + Zeros(28) +
             ",250,  \"Rifle\",\"Combat\",\"7\",\"d\",  icons,rifle,24,2,-1,5,127,30"},
        // A later version is read as far as this one knows it.
        {"v7,1,2,3,4,5," + kNoItems + ",6,\"n\",\"c\",\"l\",\"d\",a,b,1,2,3,4,5,6,extra",
         "v6,1,2,3,4,  5," + kNoItems + ",6,  \"n\",\"c\",\"l\",\"d\",  a,b,1,2,3,4,5,6"},
        // A line that ends early reads 0 and empty texts, not the defaults.
        {"v2,12", "v6,12,0,0,0,  0," + kNoItems + ",0,  \"\",\"\",\"\",\"\",  " + kNoThumbnail},
        // A "v" without digits is version 0.
        {"v,1,2", "v6,1,2,-1,0,  0," + kNoItems + ",0,  \"\",\"\",\"\",\"\",  " + kNoThumbnail},
        // Hexadecimal numbers; int16 fields keep their low 16 bits, each colour shift its low 8.
        {"v6,0x10,40000,70000,0,-32769," + kNoItems + ",0,\"\",\"\",\"\",\"\",a,b,0,0,200,0,0,0",
         "v6,16,40000,4464,0,  32767," + kNoItems + ",0,  \"\",\"\",\"\",\"\",  a,b,0,0,-56,0,0,0"},
        // Texts: a quoted comma stays, leading blanks inside quotes stay, a quote inside an unquoted
        // field becomes a single quote, names are cut to their field.
        {"1,2,\"a,b\",\"  cat\",ab\"cd,\"" + std::string(40, 'x') + "\"",
         "v6,1,2,-1,0,  0," + kNoItems + ",0,  \"a,b\",\"  cat\",\"ab'cd\",\"" + std::string(40, 'x') + "\",  " +
             kNoThumbnail},
        {"1,2,\"" + std::string(40, 'n') + "\",\"" + std::string(30, 'c') + "\",\"" + std::string(200, 'l') + "\",\"\"",
         "v6,1,2,-1,0,  0," + kNoItems + ",0,  \"" + std::string(31, 'n') + "\",\"" + std::string(23, 'c') + "\",\"" +
             std::string(127, 'l') + "\",\"\",  " + kNoThumbnail},
    };
    for (const auto& c : cases) {
        SkillRecord record(c.old);
        EXPECT_EQ(record.WriteLine(), c.v6) << c.old;
        // The upgraded line reads back to the same record, now at version 6.
        SkillRecord again(record.WriteLine());
        EXPECT_EQ(again.version, 6) << c.old;
        again.version = record.version;
        EXPECT_EQ(again, record) << c.old;
    }
}

TEST(SkillRecord, FieldsLandInTheirPlaces)
{
    std::string line = "v6,-7,300,9,3,  1";
    for (int i = 0; i < 16; ++i)
        line += "," + std::to_string(200 + i) + "," + std::to_string(-i);
    line += ",-40,  \"Name\",\"Cat\",\"5&-3002\",\"About it\",  blob,gfx,11,12,-3,4,-5,66";
    SkillRecord r(line);
    EXPECT_EQ(r.version, 6);
    EXPECT_EQ(r.id, -7);
    EXPECT_EQ(r.price, 300);
    EXPECT_EQ(r.defaultVehicleId, 9);
    EXPECT_EQ(r.resetSkills, 3);
    EXPECT_EQ(r.resetInventory, 1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(r.inventoryItemIds[i], 200 + i) << i;
        EXPECT_EQ(r.inventoryQuantities[i], -i) << i;
    }
    EXPECT_EQ(r.cashAdjustment, -40);
    EXPECT_EQ(r.name, "Name");
    EXPECT_EQ(r.category, "Cat");
    EXPECT_EQ(r.logic, "5&-3002");
    EXPECT_EQ(r.description, "About it");
    EXPECT_EQ(r.thumbnail.blobName, "blob");
    EXPECT_EQ(r.thumbnail.graphicName, "gfx");
    EXPECT_EQ(r.thumbnail.lightPermutation, 11);
    EXPECT_EQ(r.thumbnail.paletteOffset, 12);
    EXPECT_EQ(r.thumbnail.hsv, PackHsv(-3, 4, -5));
    EXPECT_EQ(r.thumbnail.animationTime, 66);
}

TEST(SkillRecord, NewRecordHasItsDefaults)
{
    SkillRecord r;
    EXPECT_EQ(r.defaultVehicleId, -1);
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(r.WriteLine(), "v6,0,0,-1,0,  0," + kNoItems + ",0,  \"\",\"\",\"\",\"\",  " + kNoThumbnail);
    // A copy has its own description.
    SkillRecord copy = r;
    copy.description = "changed";
    EXPECT_TRUE(r.description.empty());
}

TEST(SkillRecord, WrittenTextsNeverBreakTheLine)
{
    struct Case {
        std::string name, category, logic, description;
        std::string texts; // as they appear in the line
    } cases[] = {
        {"say \"hi\"", "a\r\nb", "1\n", "two\nlines, \"quoted\"",
         "\"say 'hi'\",\"a  b\",\"1\",\"two lines, 'quoted'\""},
        {std::string(35, 'n'), std::string(24, 'c'), "", "tail  \r\n",
         "\"" + std::string(31, 'n') + "\",\"" + std::string(23, 'c') + "\",\"\",\"tail\""},
    };
    for (const auto& c : cases) {
        SkillRecord r;
        r.name = c.name;
        r.category = c.category;
        r.logic = c.logic;
        r.description = c.description;
        EXPECT_EQ(r.WriteLine(), "v6,0,0,-1,0,  0," + kNoItems + ",0,  " + c.texts + ",  " + kNoThumbnail) << c.name;
    }
}

TEST(SkillRecord, OnlyTheDescriptionGivesWayToTheLineLimit)
{
    SkillRecord base;
    base.name = "Name";
    base.thumbnail.blobName = "icons";
    base.thumbnail.graphicName = "thumb";
    base.thumbnail.animationTime = 7;
    const std::string tail = "\",  icons,thumb,0,0,0,0,0,7";
    const size_t room = kMaxRecordLine - base.WriteLine().size();

    struct Case {
        std::string description;
        size_t kept; // characters of the description the line holds
    } cases[] = {
        {std::string(room, 'd'), room},
        {std::string(room + 1, 'd'), room},
        {std::string(20000, 'd'), room},
        // A cut that ends in blanks drops them too, so the line reads back as written.
        {std::string(room - 2, 'd') + "   more", room - 2},
        {std::string(room - 1, 'd'), room - 1},
    };
    for (const auto& c : cases) {
        SkillRecord r = base;
        r.description = c.description;
        const std::string line = r.WriteLine();
        EXPECT_LE(line.size(), kMaxRecordLine) << c.description.size();
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << c.description.size();
        SkillRecord back(line);
        EXPECT_EQ(back.description, c.description.substr(0, c.kept)) << c.description.size();
        EXPECT_EQ(back.thumbnail, r.thumbnail);
        EXPECT_EQ(back.name, "Name");
    }
}

TEST(SkillRecord, ValidatesWithoutAWordAndNamesItsArchive)
{
    SkillSet set;
    SkillRecord r("v6,1,2,3,4,5," + kNoItems + ",6,\"n\",\"c\",\"l\",\"d\",archive,member,1,2,3,4,5,6");
    std::ostringstream out;
    EXPECT_EQ(r.Validate(set, out), 1);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(r.WriteFileNames(), "archive");
}

} // namespace
