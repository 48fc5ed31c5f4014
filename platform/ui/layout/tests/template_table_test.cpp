/*
 * Checks the table lookups and the tests for repeated ids, partly while compiling and partly at
 * run time. The tables at the top serve both: one sound, one using a template id twice, and one
 * whose second template repeats a control id inside itself. The static_asserts stop the build if
 * an answer changes; the TEST cases add plain id lists and missing ids.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/layout/template_table.h"

namespace platform::template_table_test {
namespace {

using namespace dlg;

constexpr ControlSpec kUnique[] = {Label("Name"), Edit(1000, "Name"), Label("Size"), DefButton(1, "OK"),
                                   Button(2, "Cancel")};
// 1000 stands first and last, with a group and another control between, so the repeat is not one
// of neighbours.
constexpr ControlSpec kTwice[] = {Edit(1000, "Name"), Group("Box"), Check(1001, "On"), EndGroup(), Radio(1000, "Off")};
constexpr DialogTemplate kTable[] = {
    {130, "First", 100, 50, kChild, kUnique},
    {131, "Second", 100, 50, kChild, {}},
};
constexpr DialogTemplate kSameId[] = {
    {130, "First", 0, 0, kChild, kUnique},
    {130, "Again", 0, 0, kChild, {}},
};
constexpr DialogTemplate kClashInside[] = {
    {130, "First", 0, 0, kChild, kUnique},
    {132, "Clash", 0, 0, kChild, kTwice},
};

// The checks run while compiling; these answers are what the programs' static_asserts rely on.
static_assert(TemplatesDistinct(kTable));
static_assert(!TemplatesDistinct(kSameId));
static_assert(!TemplatesDistinct(kClashInside));
// Compares addresses: the answer is the table's own entry, not a copy.
static_assert(&TemplateOf<kTable, 131>() == &kTable[1]);

TEST(TemplateTable, IdListsWithARepeatAreNotDistinct)
{
    struct Case {
        std::vector<int> ids;
        bool distinct;
    };
    // In {1, 2, 3, 4, 3} the repeat lies at indexes 2 and 4, away from the start. An empty list
    // counts as distinct.
    const Case cases[] = {
        {{}, true},      {{32771}, true},          {{32771, 32772, 32773}, true}, {{32771, 32772, 32771}, false},
        {{5, 5}, false}, {{1, 2, 3, 4, 3}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdsDistinct(c.ids), c.distinct) << ::testing::PrintToString(c.ids);
    }
}

TEST(TemplateTable, ControlIdsClashOnlyWithinOneTemplateAndLabelsNeverDo)
{
    EXPECT_TRUE(ControlIdsDistinct(kUnique)); // two labels share kNoControlId
    EXPECT_FALSE(ControlIdsDistinct(kTwice));
    // The same control id in two templates is no clash.
    static constexpr ControlSpec kOther[] = {Edit(1000, "Name")};
    constexpr DialogTemplate kTwoTemplates[] = {{1, "A", 0, 0, 0, kUnique}, {2, "B", 0, 0, 0, kOther}};
    EXPECT_TRUE(TemplatesDistinct(kTwoTemplates));
}

TEST(TemplateTable, IndexOfAMissingTemplateIsMinusOne)
{
    EXPECT_EQ(IndexOfTemplate(kTable, 130), 0);
    EXPECT_EQ(IndexOfTemplate(kTable, 131), 1);
    EXPECT_EQ(IndexOfTemplate(kTable, 132), -1);
    // An empty table answers as a missing id does.
    EXPECT_EQ(IndexOfTemplate({}, 130), -1);
    EXPECT_STREQ((TemplateOf<kTable, 130>().caption), "First");
}

} // namespace
} // namespace platform::template_table_test
