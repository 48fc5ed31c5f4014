/*
 * Checks how names written in another letter case or with backslashes are matched to real files,
 * and how wildcards, member names and extensions are read. The lookup tests create files in a
 * temporary folder and compare the paths found; the rest run on strings alone, without touching
 * the disk.
 */
#include "platform/core/path_resolver.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>
#include <utility>

using namespace platform;
using platform::testing_support::TempDir;

TEST(PathResolver, MatchesEveryComponentIgnoringCase)
{
    TempDir dir;
    dir.Write("Data/Sprites/Hero.CFS", "x");
    std::filesystem::path found;
    // Folder names are matched without regard to case too, and the path handed back carries the
    // spelling on disk, not the one asked for.
    ASSERT_TRUE(FindFile(dir.path(), "data\\SPRITES\\hero.cfs", &found));
    EXPECT_EQ(found, dir.path() / "Data" / "Sprites" / "Hero.CFS");
    EXPECT_FALSE(FindFile(dir.path(), "data/sprites/villain.cfs", nullptr));
    // A name that matches nothing keeps its spelling, so callers know where it would be created.
    EXPECT_EQ(ResolvePath(dir.path(), "data/new.cfs"), dir.path() / "Data" / "new.cfs");
}

TEST(PathResolver, ExactMatchWinsOverOtherCase)
{
    TempDir dir;
    // Needs a file system that tells case apart; elsewhere both names would mean one file.
    dir.Write("a.txt", "lower");
    dir.Write("A.txt", "upper");
    EXPECT_EQ(ResolvePath(dir.path(), "A.txt"), dir.path() / "A.txt");
    EXPECT_EQ(ResolvePath(dir.path(), "a.txt"), dir.path() / "a.txt");
}

TEST(PathResolver, WildcardListingIsSortedIgnoringCase)
{
    TempDir dir;
    for (const char* n : {"o_zeta.blo", "O_Alpha.BLO", "o_beta.blo", "other.blo", "o_x.txt"})
        dir.Write(n, "");
    // The folder's name fits both patterns below, yet it is not counted, because the listing
    // returns files. "o_*.blo" gives 3, and "*.blo" gives 4 by adding other.blo.
    std::filesystem::create_directories(dir.path() / "o_dir.blo");
    auto list = ListFiles(dir.path(), "o_*.blo");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].filename(), "O_Alpha.BLO");
    EXPECT_EQ(list[1].filename(), "o_beta.blo");
    EXPECT_EQ(list[2].filename(), "o_zeta.blo");
    EXPECT_EQ(ListFiles(dir.path(), "*.blo").size(), 4u);
}

TEST(PathResolver, WildcardCases)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.blo", "a.BLO", true},
        {"*.blo", "a.blox", false},
        {"o_*.blo", "O_x.blo", true},
        {"o_*.blo", "x_o.blo", false},
        {"?.cfs", "a.cfs", true},
        {"?.cfs", "ab.cfs", false},
        {"*", "", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(PathResolver, MemberNamesThatWouldLeaveTheirFolderAreRefused)
{
    // Two dots in a row refuse a name even in its middle, as in "x..y", while a single leading dot
    // is allowed.
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"hero.cfs", true}, {"", false},     {".", false},    {"..", false},     {"../x", false},
        {"a/b", false},     {"a\\b", false}, {"x..y", false}, {".hidden", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeMemberName(c.name), c.safe) << c.name;
}

TEST(PathResolver, ExtensionComesFromTheLastComponentOnly)
{
    EXPECT_EQ(LastComponentExtension("/home/me/my.folder/archive"), "");
    EXPECT_EQ(LastComponentExtension("/home/me/my.folder/archive.blo"), "blo");
    // The backslash ends the folder part here, so the dot in "a.b" belongs to a folder and "name"
    // has no extension.
    EXPECT_EQ(LastComponentExtension("C:\\a.b\\name"), "");
}

TEST(PathWithExtensionTest, OnlyTheFileNamesExtensionIsReplaced)
{
    // Of several extensions the last one goes: "m.old.map" becomes "m.old.lvl". A name without one
    // gets the new extension added.
    const std::pair<const char*, const char*> cases[] = {
        {"/maps/m.map", "/maps/m.lvl"}, {"/maps.v2/m.map", "/maps.v2/m.lvl"},     {"/maps.v2/m", "/maps.v2/m.lvl"},
        {"m.old.map", "m.old.lvl"},     {"C:\\maps.v2\\m", "C:\\maps.v2\\m.lvl"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(PathWithExtension(path, ".lvl"), expected) << path;
    EXPECT_EQ(PathWithExtension("/maps/m.map", ".bmp"), "/maps/m.bmp");
}
