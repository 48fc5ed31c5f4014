#include "library/record_text.h"

#include <gtest/gtest.h>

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
        {"abcdef", 4, "abc"},             // cut to the width minus one
        {"ab    cdef", 5, "ab"},          // no trailing blanks left by the cut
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
