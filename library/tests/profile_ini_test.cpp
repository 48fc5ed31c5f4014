/*
 * Checks reading and writing of single keys in an INI file, mostly by comparing the whole file
 * afterwards. A read is not free of side effects: when the key is missing, it returns the default
 * and also stores it, so the order of calls decides what the file holds. Each test works in its
 * own temporary directory.
 */
#include "library/profile_ini.h"

#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

using namespace library;

using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

TEST(ProfileIni, WrittenNumbersReadBack)
{
    TempDir dir;
    auto ini = dir.path() / "tool.ini";
    for (int32_t value : {0, 1, -1, 2147483647, -2147483647 - 1, 640}) {
        ASSERT_TRUE(WriteProfileInt(ini, "Settings", "Width", value));
        // The default 99 is none of the written values, so a lost write can't pass for a good one.
        EXPECT_EQ(ReadProfileInt(ini, "Settings", "Width", 99), value);
    }
    // Six writes leave one line: a key that exists is replaced, not added again.
    EXPECT_EQ(ReadAll(ini), "[Settings]\r\nWidth=640\r\n");
}

TEST(ProfileIni, MissingKeyGivesAndWritesTheDefault)
{
    TempDir dir;
    auto ini = dir.path() / "tool.ini";
    EXPECT_EQ(ReadProfileInt(ini, "Settings", "Height", 480), 480);
    EXPECT_EQ(ReadProfileString(ini, "Paths", "Help", "TuneloftHelp.cfg"), "TuneloftHelp.cfg");
    EXPECT_EQ(ReadAll(ini), "[Settings]\r\nHeight=480\r\n[Paths]\r\nHelp=TuneloftHelp.cfg\r\n");
    // Present now: the stored value wins over another default.
    EXPECT_EQ(ReadProfileInt(ini, "Settings", "Height", 1), 480);
    EXPECT_EQ(ReadProfileString(ini, "Paths", "Help", "other"), "TuneloftHelp.cfg");
}

TEST(ProfileIni, NamesIgnoreCaseAndOtherLinesStay)
{
    TempDir dir;
    auto ini = dir.Write("tool.ini",
                         "; settings of the tool\n"
                         "[Settings]\n"
                         "  width = 12abc \n"
                         "\n"
                         "[Other]\n"
                         "Width=5\n");
    // The number stops at the first character that is no digit, while the text below keeps "12abc"
    // without the blanks around it.
    EXPECT_EQ(ReadProfileInt(ini, "SETTINGS", "WIDTH", 0), 12);
    EXPECT_EQ(ReadProfileString(ini, "settings", "Width", ""), "12abc");
    EXPECT_EQ(ReadProfileInt(ini, "other", "width", 0), 5);

    ASSERT_TRUE(WriteProfileInt(ini, "settings", "Depth", 3));
    ASSERT_TRUE(WriteProfileInt(ini, "Settings", "WIDTH", 7));
    // The new key goes in before the blank line that ends its section. The replaced line takes the
    // caller's spelling, the section header keeps its own, and all line ends become CR LF.
    EXPECT_EQ(ReadAll(ini),
              "; settings of the tool\r\n"
              "[Settings]\r\n"
              "WIDTH=7\r\n"
              "Depth=3\r\n"
              "\r\n"
              "[Other]\r\n"
              "Width=5\r\n");
}

TEST(ProfileIni, CommentAndValuelessLinesAreNotKeys)
{
    TempDir dir;
    auto ini = dir.Write("tool.ini", "[S]\r\n;Key=1\r\nKey\r\n");
    EXPECT_EQ(ReadProfileInt(ini, "S", "Key", 9), 9);
    EXPECT_EQ(ReadAll(ini), "[S]\r\n;Key=1\r\nKey\r\nKey=9\r\n");
}

TEST(ProfileIni, UnwritableFileReportsFailure)
{
    TempDir dir;
    EXPECT_FALSE(WriteProfileInt(dir.path() / "missing" / "tool.ini", "S", "K", 1));
    // The default comes back even though it can't be stored.
    EXPECT_EQ(ReadProfileInt(dir.path() / "missing" / "tool.ini", "S", "K", 4), 4);
}

} // namespace
