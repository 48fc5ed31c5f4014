/*
 * Checks that the text reader and writer agree on line ends, on the cutting of long lines, and on
 * a saved file reading back as the lines written.
 */
#include "platform/core/text_file.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

TEST(TextFile, ReadsEitherLineEnd)
{
    // The empty line between two line ends is kept, and the last line needs no line end to count.
    auto lines = SplitLines("a\r\nb\nc\r\n\r\nd");
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

TEST(TextFile, LongLinesArriveInPiecesOf8191)
{
    struct Case {
        size_t length;
        std::vector<size_t> pieces;
    } cases[] = {
        {9000, {8191, 809}},
        {8190, {8190}},    // newline fits in the same read
        {8191, {8191, 0}}, // newline arrives as a read of its own
        {16382, {8191, 8191, 0}},
    };
    // Each case reads one long line and a short one after it. For 16382, twice 8191, the second
    // piece is full as well, so the newline comes as a third, empty piece.
    for (const auto& c : cases) {
        std::string text(c.length, '1');
        text += "\r\nnext\r\n";
        auto lines = SplitLines(text);
        ASSERT_EQ(lines.size(), c.pieces.size() + 1) << c.length;
        for (size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ(lines[i].size(), c.pieces[i]) << c.length << " piece " << i;
        EXPECT_EQ(lines.back(), "next");
    }
}

TEST(TextFile, WritesCrLfAndSavesSafely)
{
    TempDir dir;
    TextFileWriter w;
    w.WriteLine("one");
    // The bare LF after two gains a CR; the CR-LF after three stays as it is.
    w.Write("two\nthree\r\n");
    auto path = dir.path() / "out.txt";
    ASSERT_TRUE(w.Save(path));
    EXPECT_EQ(ReadAll(path), "one\r\ntwo\r\nthree\r\n");
    TextFileReader r;
    ASSERT_TRUE(r.Open(path, 64));
    std::string line;
    std::vector<std::string> got;
    while (r.ReadLine(line))
        got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three"}));
}

TEST(TextFile, AFolderIsNotAFile)
{
    TempDir dir;
    TextFileReader r;
    EXPECT_FALSE(r.Open(dir.path(), 64));
    EXPECT_FALSE(r.Open(dir.path() / "missing.txt", 64));
}
