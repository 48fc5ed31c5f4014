/*
 * Fills skill sets by hand and from files, then checks order, lookup, removal, capacity and the
 * bytes written back. Records go in through Add, or line by line from a file kept under kData or
 * written into a temporary folder made inside the test. A set keeps its records in the order they
 * came and lets ids repeat, so the tests compare whole id lists from Ids and tell twins apart by
 * name. Messages arrive through one shared sink, so a Reports object has to exist before the read
 * whose messages it should catch.
 */
#include "library/skill_set.h"

#include "library/message_sink.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace library;

using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

const std::filesystem::path kData = KES_TEST_DATA;

// Fields that are not passed keep the defaults of a new record, among them version 0 and default
// vehicle -1, so a test sets only what it is about.
std::unique_ptr<SkillRecord> Skill(int32_t id, std::string name, std::string category = "", int32_t price = 0)
{
    auto r = std::make_unique<SkillRecord>();
    r->id = id;
    r->name = std::move(name);
    r->category = std::move(category);
    r->price = price;
    return r;
}

std::vector<int32_t> Ids(const SkillSet& set)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < set.Count(); ++i)
        ids.push_back(set.At(i)->id);
    return ids;
}

// Collects what the library reports while it lives.
class Reports {
public:
    // The sink holds this object's address, so the object must stay where it was built. The
    // destructor clears the sink instead of putting an earlier one back, so two of these should
    // not overlap.
    Reports()
    {
        SetMessageSink([this](const char* text) {
            texts.emplace_back(text);
            return 1;
        });
    }
    ~Reports() { SetMessageSink(nullptr); }
    std::vector<std::string> texts;
};

TEST(SkillSet, Version6FileComesBackByteForByte)
{
    const std::string golden = ReadAll(kData / "skills_v6.rpg");
    // Stops early on an empty text, since two empty files would otherwise compare equal and prove
    // nothing.
    ASSERT_FALSE(golden.empty());

    SkillSet built;
    auto rifle = Skill(12, "Rifle", "Combat", 500);
    rifle->defaultVehicleId = 3;
    rifle->resetSkills = 2;
    rifle->resetInventory = 1;
    rifle->inventoryItemIds[0] = 101;
    rifle->inventoryQuantities[0] = 1;
    rifle->inventoryItemIds[1] = 102;
    rifle->inventoryQuantities[1] = -2;
    rifle->cashAdjustment = 250;
    rifle->logic = "-5003&7";
    rifle->description = "Shoots far, and straight.";
    rifle->thumbnail = {"icons", "rifle", 24, 2, PackHsv(-1, 5, 127), 30};
    built.Add(std::move(rifle));
    auto strength = Skill(-5, "Strength", "Attributes", 100);
    strength->description = "Lifts things.";
    built.Add(std::move(strength));
    // The price here and in the old rifle below are named constants of the record, so the golden
    // file also covers prices that are not plain amounts.
    auto brute = Skill(40, "Brute", "Characters", SkillRecord::kPricePredefined);
    brute->resetSkills = 1;
    brute->logic = "-5002&12";
    brute->thumbnail.blobName = "portraits";
    brute->thumbnail.graphicName = "brute";
    built.Add(std::move(brute));
    auto old = Skill(12, "Rifle (old)", "Combat", SkillRecord::kPriceNotForSale);
    old->description = "Kept: ids may repeat.";
    built.Add(std::move(old));
    // A record with nothing filled in still gets its own line, and the count check below expects
    // it back.
    built.Add(std::make_unique<SkillRecord>());

    TempDir dir;
    ASSERT_TRUE(built.WriteFile(dir.path() / "built.rpg"));
    EXPECT_EQ(ReadAll(dir.path() / "built.rpg"), golden);

    SkillSet read(kData / "skills_v6.rpg");
    ASSERT_EQ(read.Count(), built.Count());
    for (int32_t i = 0; i < read.Count(); ++i) {
        SkillRecord expected = *built.At(i);
        // Equality includes the version. Records built in memory are at 0 while those read from
        // this file are at 6, so the expected copy is raised first.
        expected.version = 6;
        EXPECT_EQ(*read.At(i), expected) << i;
    }
    ASSERT_TRUE(read.WriteFile(dir.path() / "again.rpg"));
    EXPECT_EQ(ReadAll(dir.path() / "again.rpg"), golden);
}

TEST(SkillSet, OlderFileIsUpgradedLineByLine)
{
    // Version 0 to 6 lines, comments, a blank line, an indented line, a capital V and both line
    // ends: every skill line in file order, written back at version 6.
    SkillSet set(kData / "skills_old.rpg");
    // Id 12 stands at both ends of the list: reading neither sorts the skills nor merges equal
    // ids.
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{12, -5, 13, 14, 15, 16, 17, 12}));
    TempDir dir;
    ASSERT_TRUE(set.WriteFile(dir.path() / "upgraded.rpg"));
    EXPECT_EQ(ReadAll(dir.path() / "upgraded.rpg"), ReadAll(kData / "skills_old_as_v6.rpg"));
}

TEST(SkillSet, OnlyLinesStartingWithADigitMinusOrVAreSkills)
{
    struct Case {
        std::string line;
        bool skill;
    } cases[] = {
        {"7,1", true},   {"-3,1", true}, {"v6,8", true}, {"v", true},    {" 7,1", false},  {"\t7", false},
        {"V6,8", false}, {"+7", false},  {"", false},    {"; 7", false}, {"\"7\"", false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SkillSet set(dir.Write("one.rpg", c.line + "\r\n"));
        // The first character alone decides: a bare "v" counts, while " 7,1" fails on its leading
        // blank and "V6,8" on its capital.
        EXPECT_EQ(set.Count(), c.skill ? 1u : 0u) << c.line;
    }
}

TEST(SkillSet, LongLinesArriveInPieces)
{
    // A physical line of more than 8,191 characters is read as pieces of at most 8,191, each
    // a line of its own: here the second piece begins with a digit and is a skill too.
    const std::string first = "v3,1,2,-1,0,\"N\",\"C\",\"L\",\"";
    // The padding brings the first piece to exactly 8191 characters, so the cut falls just before
    // "5,6". The first skill's description is still inside its open quote there and simply ends
    // with the piece.
    std::string line = first + std::string(8191 - first.size(), 'd') + "5,6,\"Second\"";
    TempDir dir;
    SkillSet set(dir.Write("long.rpg", line + "\r\n9,9\r\n"));
    ASSERT_EQ(Ids(set), (std::vector<int32_t>{1, 5, 9}));
    EXPECT_EQ(set.At(0)->description.size(), 8191 - first.size());
    EXPECT_EQ(set.At(1)->name, "Second");
}

// A file read for editing notes the numbers its fields cannot hold (a price beyond 32 bits, a
// default vehicle and a quantity beyond 16) with what each keeps, naming the skill; a reset
// choice the editor does not list is the record's to keep. A file read for look-ups notes nothing.
TEST(SkillSet, AFileReadForEditingNotesTheNumbersItsFieldsCannotHold)
{
    // Item 101 with quantity 70000, then 15 pairs of zeros, make up the 32 inventory numbers a
    // version 6 line needs before its cash field.
    std::string pairs = "101,70000";
    for (int i = 1; i < 16; ++i)
        pairs += ",0,0";
    const std::string line =
        "v6,12,3000000000,70000,9,  0," + pairs + ",250,  \"Rifle\",\"Combat\",\"\",\"\",  ,,0,0,0,0,0,0";
    TempDir dir;
    const auto path = dir.Write("wide.rpg", line + "\r\n");
    Reports reports;
    SkillSet edited;
    std::vector<KeptValue> kept;
    ASSERT_TRUE(edited.ReadFile(path, ReportStream(), &kept));
    EXPECT_EQ(reports.texts, std::vector<std::string>{});
    // Each note holds the field's place in the line, its width in bits, the text read and the
    // value kept. Places count from 1 with the version tag first, so price is 3, the vehicle 4 and
    // the first quantity 8. Values wrap: 3000000000 - 2^32 = -1294967296, and 70000 - 65536 =
    // 4464.
    EXPECT_EQ(kept,
              (std::vector<KeptValue>{{1, "skill", 12, "Rifle", {3, 32, "3000000000", -1294967296}},
                                      {1, "skill", 12, "Rifle", {4, 16, "70000", 4464}},
                                      {1, "skill", 12, "Rifle", {8, 16, "70000", 4464}}}));
    const SkillRecord& skill = *edited.At(0);
    EXPECT_EQ(skill.price, -1294967296);
    EXPECT_EQ(skill.defaultVehicleId, 4464);
    EXPECT_EQ(skill.resetSkills, 9);
    EXPECT_EQ(skill.inventoryQuantities[0], 4464);
}

TEST(SkillSet, DuplicateIdsStayAndTheFirstIsFound)
{
    SkillSet set;
    for (auto [id, name] :
         std::vector<std::pair<int32_t, std::string>>{{5, "a"}, {7, "b"}, {5, "c"}, {-2, "d"}, {5, "e"}})
        set.Add(Skill(id, name));
    EXPECT_EQ(set.FindById(5)->name, "a");
    EXPECT_EQ(set.FindById(99), nullptr);

    struct Case {
        int32_t removed;
        std::vector<int32_t> left;
        std::string firstFive;
    } cases[] = {
        {5, {7, 5, -2, 5}, "c"},
        {99, {7, 5, -2, 5}, "c"},
        {-2, {7, 5, 5}, "c"},
        {5, {7, 5}, "e"},
    };
    // The rows share one set, so each starts from what the row before it left. Removing 5 takes
    // only the first match: "a" goes in the first row, 99 changes nothing, and the last row takes
    // "c", which leaves "e" as the first 5.
    for (const auto& c : cases) {
        set.RemoveById(c.removed);
        EXPECT_EQ(Ids(set), c.left) << c.removed;
        EXPECT_EQ(set.FindById(5)->name, c.firstFive) << c.removed;
    }
}

TEST(SkillSet, LinesBeyondTheCapacityAreDroppedAndCounted)
{
    std::string text;
    for (int i = 0; i < 2003; ++i)
        text += std::to_string(i) + ",1\r\n";
    TempDir dir;
    const auto path = dir.Write("many.rpg", text);
    // Has to come before the set, whose constructor already reads the file and reports the dropped
    // lines.
    Reports reports;
    SkillSet set(path);
    ASSERT_EQ(set.Count(), SkillSet::kCapacity);
    // Ids equal line positions here, so id 1999 at index 1999 shows that the first 2000 lines were
    // kept and the last three dropped.
    EXPECT_EQ(set.At(1999)->id, 1999);
    ASSERT_EQ(reports.texts.size(), 1u);
    EXPECT_EQ(reports.texts[0],
              "The skill file " + path.string() + " holds more than 2000 skills: 3 skill lines were not read.");

    // A full set refuses another record; reading into it drops every line.
    EXPECT_TRUE(set.IsFull());
    EXPECT_EQ(set.Add(Skill(5000, "late")), RecordAddResult::kFull);
    EXPECT_EQ(set.FindById(5000), nullptr);
    // Reading adds to what the set already holds and does not clear it first. With no room left,
    // both lines are counted as dropped and a second message follows.
    set.ReadFile(dir.Write("two.rpg", "1\r\n2\r\n"));
    EXPECT_EQ(set.Count(), SkillSet::kCapacity);
    ASSERT_EQ(reports.texts.size(), 2u);
    EXPECT_NE(reports.texts[1].find(": 2 skill lines were not read."), std::string::npos);

    // One below the capacity takes exactly one more.
    set.RemoveById(0);
    EXPECT_FALSE(set.IsFull());
    EXPECT_EQ(set.Add(Skill(5000, "late")), RecordAddResult::kAdded);
    EXPECT_EQ(set.Add(Skill(5001, "later")), RecordAddResult::kFull);
}

TEST(SkillSet, FilesThatCannotBeUsed)
{
    TempDir dir;
    Reports reports;
    // A missing file gives an empty set without any message, unlike a file with too many skills.
    SkillSet missing(dir.path() / "missing.rpg");
    EXPECT_EQ(missing.Count(), 0u);
    EXPECT_TRUE(reports.texts.empty());

    SkillSet set;
    set.Add(Skill(1, "one"));
    // A folder that does not exist: nothing is created.
    EXPECT_FALSE(set.WriteFile(dir.path() / "no-folder" / "out.rpg"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no-folder"));
    // The target is a folder: it stays one.
    std::filesystem::create_directories(dir.path() / "taken.rpg");
    EXPECT_FALSE(set.WriteFile(dir.path() / "taken.rpg"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken.rpg"));
    // A good write replaces the old file whole.
    const auto path = dir.Write("out.rpg", "old contents that are longer than the new ones\r\n");
    ASSERT_TRUE(set.WriteFile(path));
    EXPECT_EQ(SkillSet(path).Count(), 1u);
    // The old text is longer than the new line, so leftovers from an overwrite in place would show
    // up in this comparison.
    EXPECT_EQ(ReadAll(path), set.At(0)->WriteLine() + "\r\n");
}

TEST(SkillSet, FindByNameIgnoresCaseAndSplitsAtTheFirstColon)
{
    SkillSet set;
    set.Add(Skill(1, "rifle", "COMBAT"));
    set.Add(Skill(2, "Rifle", "Hunting"));
    set.Add(Skill(3, "a:b", "x"));
    set.Add(Skill(4, "b", "x:a"));
    set.Add(Skill(5, "Medic", ""));

    struct Case {
        std::string text;
        int32_t id; // 0 = none
    } cases[] = {
        {"Combat:Rifle", 1},
        {"hunting:RIFLE", 2},
        {"RIFLE", 1},
        {"Combat:Medic", 0},
        {":medic", 5}, // empty category
        {"x:a:b", 3},  // split at the first colon only
        {"B", 4},
        {"rifl", 0},
        {"", 0},
        {"Combat:", 0},
    };
    // Without a colon only the name counts and the first match wins, so "RIFLE" gives 1. With one,
    // both parts must match: "x:a:b" means category "x" and name "a:b", which is 3, and not
    // category "x:a" with name "b", which is 4.
    for (const auto& c : cases) {
        const SkillRecord* found = set.FindByName(c.text);
        EXPECT_EQ(found ? found->id : 0, c.id) << c.text;
    }
}

TEST(SkillSet, LogicOperandsNameSkillsAndAttributeLevels)
{
    SkillSet set;
    set.Add(Skill(17, "skill"));
    set.Add(Skill(-5, "attribute"));
    set.Add(Skill(0, "zero"));
    set.Add(Skill(-2147483, "deepest"));

    struct Case {
        int32_t operand;
        int32_t id; // 99 = none
        int32_t level;
    } cases[] = {
        {-5003, -5, 3}, {17, 17, 0},
        {-5000, -5, 0}, {-5999, -5, 999},
        {-6001, 99, 1}, {-999, 0, 999}, // attribute id 0 is whatever has id 0
        {18, 99, 0},    {INT32_MIN, -2147483, 648},
    };
    // A positive operand is the id itself, at level 0. A negative one is split by 1000, rounding
    // toward zero: -5003 gives id -5 and level 3, and INT32_MIN gives id -2147483 and level 648.
    for (const auto& c : cases) {
        // Starts at a value no row expects, so a lookup that leaves the level unset is noticed.
        // The level is written even when no skill is found: -6001 gives none, but level 1.
        int32_t level = -77;
        const SkillRecord* found = set.FindByLogicOperand(c.operand, &level);
        EXPECT_EQ(found ? found->id : 99, c.id) << c.operand;
        EXPECT_EQ(level, c.level) << c.operand;
        EXPECT_EQ(set.FindByLogicOperand(c.operand), found) << c.operand;
    }
}

TEST(SkillSet, ValidationFindsNothingToReport)
{
    std::ostringstream out;
    SkillSet empty;
    EXPECT_EQ(empty.ValidateAll(out), 1);
    SkillSet set(kData / "skills_old.rpg");
    // This file holds id 12 twice, and validation accepts that without a word.
    EXPECT_EQ(set.ValidateAll(out), 1);
    EXPECT_TRUE(out.str().empty());
}

} // namespace

TEST(SkillSet, RemoveTakesThatRecordWhenItsIdIsHeldTwice)
{
    SkillSet set;
    set.Add(Skill(7, "first"));
    set.Add(Skill(7, "second"));
    SkillRecord outside;
    // Removal goes by address: a record the set does not hold changes nothing, and the set must
    // not try to free this local one. The next call passes the second record with id 7, and
    // "first" has to survive it.
    set.Remove(&outside);
    ASSERT_EQ(set.Count(), 2u);
    set.Remove(set.At(1));
    ASSERT_EQ(set.Count(), 1u);
    EXPECT_EQ(set.At(0)->name, "first");
}
