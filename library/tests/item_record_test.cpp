/*
 * Checks the text form of item records: default lines, short lines, text fitting, the length
 * limit, the version field and the list of archive names. ItemSet::CreateRecord picks the kind
 * from the type code at the start of a line, and Line writes the record back. What is written must
 * parse to a record that writes the same line again, so text that would break the format is
 * altered on the way out.
 */
#include "item_test_support.h"
#include "library/record_text.h"

#include <gtest/gtest.h>

using namespace item_test;
using namespace library;

TEST(ItemRecord, RecordsWithoutALineWriteTheirDefaults)
{
    const auto expected = DataLines("default_lines.txt");
    // The lines pair with kAllKinds by position. The sizes must match before the loop, which would
    // otherwise index past the shorter list.
    ASSERT_EQ(expected.size(), std::size(kAllKinds));
    for (size_t i = 0; i < expected.size(); ++i) {
        auto record = MakeDefault(kAllKinds[i]);
        EXPECT_EQ(record->Line(), expected[i]) << kAllKinds[i];
    }

    ProjectileItem p;
    EXPECT_EQ(p.sellPrice, 0);
    EXPECT_EQ(p.ItemRecord::radarColor, 0x00AF00); // the projectile has a radar colour of its own
    EXPECT_EQ(p.radarColor, 0);
    EXPECT_EQ(p.prizeBountyPoints, 1);
    EXPECT_EQ(p.fireDelay, 50);
    EXPECT_EQ(p.fireDelayOther, 30);
    EXPECT_EQ(p.maxFireDelay, -1);
    EXPECT_EQ(p.useWhileCarryingBall, 1);
    EXPECT_EQ(p.useWhileCarryingFlag, 1);
    EXPECT_EQ(p.description, "");
    EXPECT_EQ(p.frictionHoriz, 10000);
    EXPECT_EQ(p.bounceHorizSpeedPercent, 1000);
    EXPECT_EQ(p.recoilWeaponDuration, 50);
    EXPECT_EQ(p.damageTypes[ProjectileItem::kEnergyDrain].damageTypeMode, 2);
    EXPECT_EQ(p.damageTypes[0].damageTypeMode, 0);
    EXPECT_EQ(CashItem().cash, 0);
}

// Parsing replaces the constructor's defaults even for fields the line does not reach. For
// example, fireDelay starts at 50 and maxFireDelay at -1 in a new projectile, but both are 0 after
// this line.
TEST(ItemRecord, ALineThatEndsEarlyLeavesZerosNotDefaults)
{
    auto p = Parse<ProjectileItem>("6,v57,5,\"Gun\",\"Weapons\"");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, 5);
    EXPECT_EQ(p->name, "Gun");
    EXPECT_EQ(p->category, "Weapons");
    EXPECT_EQ(p->skillLogic, "");
    const int32_t fields[] = {p->ItemRecord::radarColor,
                              p->prizeBountyPoints,
                              p->fireDelay,
                              p->fireDelayOther,
                              p->maxFireDelay,
                              p->useWhileCarryingBall,
                              p->frictionHoriz,
                              p->recoilWeaponDuration,
                              p->damageTypes[ProjectileItem::kEnergyDrain].damageTypeMode};
    for (int32_t f : fields)
        EXPECT_EQ(f, 0);
    EXPECT_EQ(p->sellPrice, 0);
}

TEST(ItemRecord, TextsAreFittedToTheirFields)
{
    // Each text is longer than its field: 40, 30 and 70 characters come back as 31, 23 and 63.
    // Blanks at the start of a quoted text are part of it.
    auto r = Parse<AmmoItem>("4,v57,2000,\"" + std::string(40, 'n') + "\",\"" + std::string(30, 'c') + "\",\"" +
                             std::string(70, 's') + "\",\"  kept leading blanks\"");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name, std::string(31, 'n'));
    EXPECT_EQ(r->category, std::string(23, 'c'));
    EXPECT_EQ(r->skillLogic, std::string(63, 's'));
    EXPECT_EQ(r->description, "  kept leading blanks");

    // Text set by hand loses what would break the line when it is written.
    AmmoItem a;
    a.name = "The \"big\" one";
    a.description = "two\r\nlines, \"quoted\"";
    a.icon.blobName = "bad,name";
    // Carriage return and line feed each become a blank, which is why two blanks stand between the
    // words below. Double quotes become single ones, while the comma survives because the
    // description is quoted. The blob name is not quoted, so it is cut at its comma and the
    // graphic name beside it stays empty.
    const std::string line = a.Line();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    auto back = Parse<AmmoItem>(line);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name, "The 'big' one");
    EXPECT_EQ(back->description, "two  lines, 'quoted'");
    EXPECT_EQ(back->icon.blobName, "bad");
    EXPECT_EQ(back->icon.graphicName, "");
    EXPECT_EQ(back->Line(), line);
}

TEST(ItemRecord, ALineNeverExceeds8191CharactersTheDescriptionGivesWay)
{
    struct Case {
        std::string description;
        bool shortened;
    } cases[] = {
        {std::string(100, 'd'), false},
        {std::string(9000, 'd'), true},
        {std::string(8000, 'd') + std::string(1000, ' ') + "tail", true}, // the cut lands in blanks
        {std::string(20000, '"'), true},
    };
    for (const auto& c : cases) {
        ProjectileItem p;
        p.id = 77;
        p.description = c.description;
        // This text and the bounce sound are written after the description. Finding them intact
        // shows that the description was shortened in place and the line was not simply cut at its
        // end.
        p.damageEventString = "after the description";
        p.bounceSound.blobName = "lastBlob";
        const std::string line = p.Line();
        EXPECT_LE(line.size(), kMaxRecordLine) << c.description.size();
        auto back = Parse<ProjectileItem>(line);
        ASSERT_NE(back, nullptr);
        // A shortened description must already fit, so that a second write does not shorten it
        // again.
        EXPECT_EQ(back->Line(), line);
        EXPECT_EQ(back->damageEventString, "after the description");
        EXPECT_EQ(back->bounceSound.blobName, "lastBlob");
        if (c.shortened) {
            EXPECT_LT(back->description.size(), c.description.size());
            // The line stays within 1000 characters of the limit, so a description cannot be
            // dropped wholesale to make room.
            EXPECT_GT(line.size(), kMaxRecordLine - 1000);
            // What is left must be the beginning of the fitted text. The raw description would not
            // do for comparison, because its double quotes are written as single ones.
            EXPECT_EQ(FitText(c.description, 0).compare(0, back->description.size(), back->description), 0);
        } else {
            EXPECT_EQ(back->description, c.description);
        }
    }
}

// A field that does not begin with a lower-case v is not taken as the version but read as the id.
// That gives id 40 for "4,40", but 0 for " v12" and "V12", which are not numbers. A nested item
// always takes its second field as the version and skips one character, so "57" gives 7.
TEST(ItemRecord, VersionFieldAndTypeCodeStartTheLine)
{
    struct Case {
        std::string line;
        int version;
        int32_t id;
    } cases[] = {
        {"4,v12,40", 12, 40},  {"4,40", 0, 40},     // no version field: version 0
        {"4, v12,40", 0, 0},                        // the letter must start the field
        {"4,V12,40", 0, 0},    {"18,57,40", 7, 40}, // a nested item takes the number after the first character
        {"18,v57,40", 57, 40}, {"18,,40", 0, 40},
    };
    for (const auto& c : cases) {
        auto r = ItemSet::CreateRecord(c.line);
        ASSERT_NE(r, nullptr) << c.line;
        EXPECT_EQ(r->version, c.version) << c.line;
        EXPECT_EQ(r->id, c.id) << c.line;
    }
    // Unknown type codes, an empty line and a line without a number give no record at all.
    for (const char* line : {"2,v57,1", "99,v57,1", "", "x", "0,v57,1"})
        EXPECT_EQ(ItemSet::CreateRecord(line), nullptr) << line;
}

TEST(ItemRecord, WriteFileNamesNamesEveryArchive)
{
    ProjectileItem p;
    p.icon.blobName = "i";
    p.prefireGraphic.blobName = "pg";
    p.prefireSound.blobName = "ps";
    const char* graphics[] = {"g1", "g2", "g3", "g4", "g5"};
    // Listed in the order in which the names are written: the five graphics come before the three
    // sounds.
    GraphicRef* refs[] = {&p.fireGraphic, &p.projectileGraphic, &p.shadowGraphic, &p.trailGraphic, &p.explosionGraphic};
    for (int i = 0; i < 5; ++i)
        refs[i]->blobName = graphics[i];
    p.firingSound.blobName = "s1";
    p.explosionSound.blobName = "s2";
    p.bounceSound.blobName = "s3";

    MultiUseItem m;
    m.icon.blobName = "i";
    m.firingSound.blobName = "fs";
    RepairItem r;
    r.repairGraphic.blobName = "rg";
    r.repairSound.blobName = "rs";
    ControlItem c;
    c.effectGraphic.blobName = "eg";
    c.fireSound.blobName = "es";
    WarpItem w;
    w.prefireSound.blobName = "ps";
    w.warpGraphic.blobName = "wg";
    w.warpSound.blobName = "ws";
    UpgradeItem u;
    u.icon.blobName = "up";
    NestedItem n;
    n.nestedFile = "sub\\more.itm";

    // Empty names keep their commas, so position tells what a name is for: icon, prefire graphic,
    // prefire sound, then those of the kind itself. Upgrade and nested items write a single name.
    struct Case {
        const ItemRecord* record;
        std::string names;
    } cases[] = {
        {&p, "i,pg,ps,g1,g2,g3,g4,g5,s1,s2,s3"},
        {&m, "i,,,fs"},
        {&r, ",,,rg,rs"},
        {&c, ",,,eg,es"},
        {&w, ",,ps,wg,ws"},
        {&u, "up"},
        {&n, "sub\\more.itm"},
    };
    for (const auto& k : cases) {
        // Old text in the string shows that the call replaces it rather than appending.
        std::string out = "old text";
        k.record->WriteFileNames(out);
        EXPECT_EQ(out, k.names) << k.record->TypeCode();
    }
    EXPECT_EQ(p.IsUsable(), 1);
    EXPECT_EQ(u.IsUsable(), 0);
    EXPECT_EQ(UtilityItem().IsUtility(), 1);
    EXPECT_EQ(p.IsUtility(), 0);
}
