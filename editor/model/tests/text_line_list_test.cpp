/*
 * Checks the sorted line list through its public calls: lines are added by hand or loaded from
 * files in a temporary directory, and Lines copies the result out so that a whole list is compared
 * at once. The last test calls BinarySearch directly with CompareLineNoCase, the pair from which
 * AddLine takes its insertion place.
 */
#include "editor/model/text_line_list.h"
#include "library/sort_search.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace library;
using namespace editor::model;

namespace {

std::vector<std::string> Lines(const TextLineList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.Line(i));
    return out;
}

TEST(TextLineListTest, SortedInsertionWithAndWithoutRepeats)
{
    const struct {
        bool unique;
        std::vector<std::string> added;
        std::vector<std::string> held;
    } cases[] = {
        {false, {"b", "A", "a"}, {"a", "A", "b"}}, // an equal line goes in front of its equals
        {true, {"b", "A", "a"}, {"A", "b"}},
        {false, {"o_trees.blo", "o_Tall.blo", "o_t.blo"}, {"o_t.blo", "o_Tall.blo", "o_trees.blo"}},
        // Letters compare in lower case, so '_' sorts before every letter.
        {true, {"aZb", "a_b", "a[b"}, {"a[b", "a_b", "aZb"}},
    };
    for (const auto& c : cases) {
        // An empty path makes the constructor return before it opens a file, so each case starts
        // with an empty list.
        TextLineList list("", c.unique);
        for (const std::string& line : c.added)
            list.AddLine(line.c_str());
        EXPECT_EQ(Lines(list), c.held);
    }
}

TEST(TextLineListTest, FileLinesLoseTrailingControlAndHighCharacters)
{
    platform::testing_support::TempDir dir;
    // The two spaces after zeta stay, since only codes below 32 and from 128 up are stripped; the
    // lines "\n" and "\x01\n" end up empty and are skipped. The 600 letters are read as 511, then
    // 89 and the line end, and the shorter piece sorts first as a prefix of the longer.
    const auto path = dir.Write("names.txt", "zeta  \t\r\nalpha\x85\n\n\x01\nbeta x\n" + std::string(600, 'q') + "\n");
    TextLineList list(path.string(), false);
    // A line longer than the buffer comes in two pieces.
    EXPECT_EQ(Lines(list),
              (std::vector<std::string>{"alpha", "beta x", std::string(89, 'q'), std::string(511, 'q'), "zeta  "}));
}

TEST(TextLineListTest, ReloadOnlyWhenTheFileChangedUnlessForced)
{
    platform::testing_support::TempDir dir;
    const auto path = dir.Write("names.txt", "one\n");
    TextLineList list(path.string(), true);
    list.AddLine("extra");
    list.Reload(false);
    // The constructor's forced load does not keep the time, so the first reload reads again.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"one"}));
    list.AddLine("extra");
    // The reload before this one stored the file time, so this one returns early and the added
    // line survives.
    list.Reload(false);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"extra", "one"}));
    list.Reload(true);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"one"}));

    TextLineList missing((dir.path() / "none.txt").string(), false);
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_EQ(missing.Line(0), nullptr);
}

TEST(TextLineListTest, CompareLineNoCaseFindsFirstOfEqualLines)
{
    const char* lines[] = {"alpha", "Beta", "beta", "gamma"};
    bool found = false;
    void* at = BinarySearch("BETA", lines, 4, sizeof(char*), CompareLineNoCase, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(static_cast<const char**>(at) - lines, 1);
    // A missing key still yields a place: index 3, in front of "gamma", where "delta" would have
    // to be inserted.
    at = BinarySearch("delta", lines, 4, sizeof(char*), CompareLineNoCase, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(static_cast<const char**>(at) - lines, 3);
}

} // namespace
