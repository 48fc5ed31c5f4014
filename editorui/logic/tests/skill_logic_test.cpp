/*
 * Pins down both conversions under the differing rules, by tables of input and exact output run
 * against one small skill set. Blanks at the end of an expected string count, since the
 * conversions write them after most terms. The last two tests go beyond single rows: one checks
 * the cut at each form's limit, the other that text turned to numeric and back is the same text.
 */
#include "editorui/logic/skill_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace library;
using namespace editorui::logic;

namespace {

// Skill 12 "Sword", skill 0 "Riding", attributes -5 "Strength" and -3 "Agility", skill 40
// whose name begins like a special case.
class SkillLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Add(12, "Sword");
        Add(0, "Riding");
        Add(-5, "Strength");
        Add(-3, "Agility");
        Add(40, "Two Hands");
        // The one attribute here with a two-digit id, needed to show that the older rules read
        // such an id whole.
        Add(-12, "Stamina");
    }
    void Add(int id, const char* name)
    {
        auto r = std::make_unique<SkillRecord>();
        r->id = id;
        r->name = name;
        // A refused record fails the test here, rather than later as a puzzling ERROR in some row.
        ASSERT_EQ(skills.Add(std::move(r)), RecordAddResult::kAdded);
    }
    SkillSet skills;
};

struct Case {
    const char* in;
    const char* out;
};

TEST_F(SkillLogicTest, RecordEditorTextToNumeric)
{
    // The long row of brackets tests the cut: each bracket becomes two characters, the pass stops
    // after 32 of them at 64, and the cut to 63 takes the last blank.
    const Case cases[] = {
        {"", ""},
        {"Sword", "12 "},
        {"sWoRd   ", "12 "},
        {"Two Hands", "40 "},
        {"*Experience >= 500", "@500 "},
        {"*Experience", "@ERROR"},
        {"*Experienced>=5", "@5 "},
        {"*experience >= 5", "ERROR "}, // the prefixes keep their case
        {"*Points >= 1 2", "#1 2 "},
        {"*ClassId = 7", "%7"},
        {"*ClassId", "%ERROR"},
        {"Agility >= 5", "-3005 "},
        {"Agility = 5", "-3005 "},
        {"Agility > 5", "-3005 "},
        {"Agility == 0", "-3000 "},
        {"Agility", "-3ERROR "},
        {"Sword >= 3", "12 ERROR"},
        {"Nobody", "ERROR "},
        {">= 4", "ERROR "},
        {"Sword & ( Strength >= 3 | *Experience >= 50 )", "12 & ( -5003 | @50 ) "},
        {"!Sword&Riding", "! 12 & 0 "},
        {"(((((((((((((((((((((((((((((((((((", "( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ("},
    };
    // The input is printed on failure, as the line number alone would not tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(SkillLogicTextToNumeric(c.in, skills, SkillLogicRules::RecordEditor()), c.out) << c.in;
}

TEST_F(SkillLogicTest, RecordEditorNumericToText)
{
    // "-3000" and "-3999" are the two ends of one attribute's range, levels 0 and 999. In "%x" the
    // mark without digits gives the marker, and the x is then dropped.
    const Case cases[] = {
        {"", ""},
        {"12", "Sword "},
        {"12 ERROR", "Sword "},
        {"@500 ", "*Experience >= 500 "},
        {"#07", "*Points >= 07 "},
        {"%7", "*ClassId = 7 "},
        {"@", "ERROR "},
        {"%x", "ERROR "},
        {"-3005", "Agility >= 5 "},
        {"-3000", "Agility >= 0 "},
        {"-3999", "Agility >= 999 "},
        {"-5003", "Strength >= 3 "},
        {"-3ERROR", "ERROR "}, // -3 / 1000 names no attribute
        {"-9005", "ERROR "},
        {"99", "ERROR  "},
        {"0", "Riding "},
        {"12&(-5003|@50)", "Sword & ( Strength >= 3 | *Experience >= 50 ) "},
        {"abc 12 xyz", "Sword "},
        {"12-5", "Sword "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillLogicNumericToText(c.in, skills, SkillLogicRules::RecordEditor()), c.out) << c.in;
}

TEST_F(SkillLogicTest, ConfigEditorKeepsTheOlderRules)
{
    const auto rules = SkillLogicRules::ConfigEditor();
    // "Sword = 3" fails here because '=' does not end a name under these rules, so the whole of it
    // is looked up.
    const Case toNumeric[] = {
        {"Sword & ( Strength >= 3 | *Experience >= 50 )", "12 & ( -5003 | @50 ) "},
        {"Sword >= 3", "12 ERROR"},
        {"Strength", "-5ERROR "},
        {"Sword = 3", "ERROR "},
        {"*ClassId = 7", "ERROR "},
        {"Nobody", "ERROR "},
        {">= 4", ""}, // an empty name adds nothing
    };
    for (const Case& c : toNumeric)
        EXPECT_EQ(SkillLogicTextToNumeric(c.in, skills, rules), c.out) << c.in;
    // "ERROR " comes out empty because its letters and its blank are all skipped. "-120007" loses
    // its last three digits and leaves -120.
    const Case toText[] = {
        {"12&(-5003|@50)", "Sword & ( Strength >= 3 | *Experience >= 50 ) "},
        {"-5ERROR ", "Strength >= -4995 "},
        {"ERROR ", ""},
        {"@", "ERROR "},
        {"99", "ERROR  "},
        {"%7", "ERROR  "},           // no class id here: the sign is skipped and 7 is no skill
        {"-35005", "ERROR "},        // attribute -35 at level 5, which the file lacks
        {"-12007", "Stamina >= 7 "}, // a two-digit id reads back as itself
        {"-120007", "ERROR "},       // -120 is no attribute
        {"12 abc", "Sword "},
    };
    for (const Case& c : toText)
        EXPECT_EQ(SkillLogicNumericToText(c.in, skills, rules), c.out) << c.in;
}

TEST_F(SkillLogicTest, EachFormIsCutToItsFieldWidthLessOne)
{
    // Each "Sword & " turns into the five characters "12 & ", so 40 of them make 200, more than
    // the widest numeric limit of 127.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Sword & ";
    struct Width {
        SkillLogicRules rules;
        size_t numeric;
    };
    for (const Width& w : {Width{SkillLogicRules::RecordEditor(), 63}, Width{SkillLogicRules::LevelEditor(), 127},
                           Width{SkillLogicRules::ConfigEditor(), 63}}) {
        std::string numeric = SkillLogicTextToNumeric(text, skills, w.rules);
        ASSERT_EQ(numeric.size(), w.numeric);
        EXPECT_EQ(numeric.substr(0, 10), "12 & 12 & ");
        // Every bracket gains a blank, so 4000 characters would come out without the limit.
        std::string many(2000, '(');
        EXPECT_EQ(SkillLogicNumericToText(many, skills, w.rules).size(), 999u);
    }
}

TEST_F(SkillLogicTest, ConvertedTextComesBackUnchanged)
{
    // Written without the blanks the conversion puts in, so "12&(" would come back as "12 & ( ".
    // That is why the texts are compared below and not the numerics.
    const char* numerics[] = {"12&(-5003|@50)", "!0|#10&%3", "-3999&-5000", "(12)|(40)"};
    for (auto rules : {SkillLogicRules::RecordEditor(), SkillLogicRules::ConfigEditor()}) {
        for (const char* n : numerics) {
            // Under rules without a class id the 3 after '%' would be looked up as a skill, which
            // the set lacks.
            if (!rules.classId && std::string(n).find('%') != std::string::npos)
                continue;
            std::string text = SkillLogicNumericToText(n, skills, rules);
            // Checked first because a marker could not make the way back: its letters are skipped
            // when numeric is read.
            EXPECT_EQ(text.find("ERROR"), std::string::npos) << n;
            EXPECT_EQ(SkillLogicNumericToText(SkillLogicTextToNumeric(text, skills, rules), skills, rules), text) << n;
        }
    }
}

} // namespace
