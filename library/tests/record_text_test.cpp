#include "library/record_text.h"

#include <gtest/gtest.h>

using namespace library;

TEST(RecordText, TextsLoseWhatWouldBreakTheirLine)
{
    struct Case {
        std::string text;
        size_t width;
        std::string fitted;
    } cases[] = {
        {"say \"hi\"", 32, "say 'hi'"},
        {"two\r\nlines", 32, "two  lines"},
        {std::string("a\0b", 3), 32, "a b"},
        {"abcdef", 4, "abc"},    // cut to the width minus one
        {"ab    cdef", 5, "ab"}, // no trailing blanks left by the cut
        {"tail\n", 0, "tail"},
        {"  lead, kept", 0, "  lead, kept"},
        {std::string(40, 'x'), 0, std::string(40, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitText(c.text, c.width), c.fitted) << c.text;
}

TEST(RecordText, NamesEndAtACommaAndCarryNoOuterBlanks)
{
    struct Case {
        std::string text;
        std::string fitted;
    } cases[] = {
        {"weapons", "weapons"},
        {"a,b", "a"},
        {"  pad  ", "pad"},
        {"\"quoted\"", "'quoted'"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitName(c.text, 24), c.fitted) << c.text;
}

TEST(RecordText, FieldsAreFittedAsTheyAreRead)
{
    RecordLine line("\"Long name here\",  \"tank, heavy\",x");
    EXPECT_EQ(ReadTextField(line, 5), "Long");
    EXPECT_EQ(ReadNameField(line, 24), "tank");
    EXPECT_EQ(ReadNameField(line, 24), "x");
}

TEST(RecordText, OnlyTheFreeTextGivesWayToTheLineLimit)
{
    // A line of a head, a free text and a tail; the text is cut by what the line is too long.
    struct Case {
        size_t textSize;
        size_t tailSize;
        char filler;
        size_t keptText; // characters of the text left
    } cases[] = {
        {100, 20, 'd', 100},                                 // short enough: untouched
        {kMaxRecordLine - 30, 20, 'd', kMaxRecordLine - 30}, // exactly at the limit
        {kMaxRecordLine, 20, 'd', kMaxRecordLine - 30},      // cut by the excess
        {9000, 20, 'd', kMaxRecordLine - 30},
        {9000, 20, ' ', 0}, // a cut that leaves only blanks drops them
    };
    for (const auto& c : cases) {
        const std::string head(10, 'h');
        const std::string tail(c.tailSize, 't');
        std::string line = head + std::string(c.textSize, c.filler) + tail;
        ShortenFreeText(line, head.size(), c.textSize);
        EXPECT_EQ(line, head + std::string(c.keptText, c.filler) + tail) << c.textSize;
    }
    // A text too short to make room leaves the line alone.
    std::string line = "h" + std::string(5, 'd') + std::string(kMaxRecordLine + 10, 't');
    const std::string before = line;
    ShortenFreeText(line, 1, 5);
    EXPECT_EQ(line, before);
}
