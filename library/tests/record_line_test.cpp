#include "library/record_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace library;

namespace {

// Reads a line with a pattern of field kinds: 'i' integer, 't' text; answers each as text.
std::vector<std::string> ReadPattern(std::string_view text, std::string_view pattern, std::string* rest = nullptr)
{
    RecordLine line(text);
    std::vector<std::string> got;
    for (char kind : pattern) {
        if (kind == 'i') {
            got.push_back(std::to_string(ReadCsvInt(line)));
        } else {
            std::string field;
            ReadCsvField(field, line);
            got.push_back(field);
        }
    }
    if (rest)
        *rest = std::string(line.Rest());
    return got;
}

} // namespace

TEST(RecordLine, FieldsAreSplitAtCommasOutsideQuotes)
{
    struct Case {
        std::string text;
        std::string pattern;
        std::vector<std::string> fields;
        std::string rest;
    } cases[] = {
        {"12 , \"a,b\" , x", "iti", {"12", "a,b", "0"}, ""},
        {"12 , \"a,b\" , x", "itt", {"12", "a,b", "x"}, ""},
        // Text between the closing quote and the comma is dropped.
        {"\"abc\"def,7", "ti", {"abc", "7"}, ""},
        // Trailing white space goes also inside quotes; leading blanks inside quotes stay.
        {"\"  ab  \",\"c\t\"", "tt", {"  ab", "c"}, ""},
        // Every kind of white space is skipped in front of a field.
        {" \t\r\n\v\f5,6", "i", {"5"}, "6"},
        // A quote left open runs to the end of the line.
        {"\"abc,def", "tt", {"abc,def", ""}, ""},
        // Missing fields at the end read as 0 and empty text.
        {"1,2", "iiti", {"1", "2", "", "0"}, ""},
        {",,3", "tti", {"", "", "3"}, ""},
        // The line ends at a NUL, as a C string does.
        {std::string("5\0,6", 4), "ii", {"5", "0"}, ""},
        // A double quote after the start of a field is an ordinary character.
        {"ab\"c,d", "tt", {"ab\"c", "d"}, ""},
    };
    for (const auto& c : cases) {
        std::string rest;
        EXPECT_EQ(ReadPattern(c.text, c.pattern, &rest), c.fields) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

// A number wider than 32 bits keeps its low 32 bits, and is noted with the field as read.
TEST(RecordLine, IntegerFields)
{
    struct Case {
        std::string field;
        int32_t value;
        bool fits = true;
    } cases[] = {
        {"0x7f", 127},
        {"0X7F", 127},
        {"0x", 0},
        {"-5", -5},
        {"12abc", 12},
        {"", 0},
        {"1x1F", 31}, // the first character is not looked at
        {"0xg1", 1},  // a character that is no digit counts 0
        {"0xFFFFFFFF", -1},
        {"0x00000000FFFFFFFF", -1},
        {"0x1FFFFFFFF", -1, false}, // wraps at 32 bits
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1, false},
        {"3000000000", -1294967296, false},
        {"-3000000000", 1294967296, false},
        {"99999999999999999999999", -159383553, false},
        {"+7", 7},
        {"- 7", 0},
        {"abc", 0},
        {"x7", 0},
        {"\"42\"", 42},
        {"\" 42\"", 42},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", 2147483647, false},
    };
    for (const auto& c : cases) {
        const std::string text = c.field + ",99";
        NarrowedFields noted;
        RecordLine line(text);
        EXPECT_EQ(ReadCsvInt(line), c.value) << c.field;
        EXPECT_EQ(ReadCsvInt(line), 99) << c.field;
        const std::string read = c.field.starts_with('"') ? c.field.substr(1, c.field.size() - 2) : c.field;
        const std::vector<NarrowedField> expected =
            c.fits ? std::vector<NarrowedField>() : std::vector<NarrowedField>{NarrowedField{1, 32, read, c.value}};
        EXPECT_EQ(noted.Take(), expected) << c.field;
    }
}

// A field narrower than 32 bits keeps the low bits of the number; only a number it changes is
// noted, once even when its field is read twice.
TEST(RecordLine, NarrowFieldsNoteWhatTheyCut)
{
    NarrowedFields noted;
    const std::string text = "70000,-32768,65535,0xFFFF,5000000000,7";
    RecordLine line(text);
    int16_t a = 0, b = 0, c = 0, d = 0, e = 0;
    ReadCsvInt(line, a);
    ReadCsvInt(line, b);
    ReadCsvInt(line, c);
    ReadCsvInt(line, d);
    ReadCsvInt(line, e);
    EXPECT_EQ((std::vector<int>{a, b, c, d, e}), (std::vector<int>{4464, -32768, -1, -1, -3584}));
    EXPECT_EQ(noted.Take(),
              (std::vector<NarrowedField>{
                  {1, 16, "70000", 4464}, {3, 16, "65535", -1}, {4, 16, "0xFFFF", -1}, {5, 16, "5000000000", -3584}}));
    const std::string wide = "5000000000";
    RecordLine first(wide);
    RecordLine again(wide);
    ReadCsvInt(first);
    ReadCsvInt(again, a);
    EXPECT_EQ(noted.Take(), (std::vector<NarrowedField>{{1, 16, "5000000000", -3584}}));
}

TEST(RecordLine, IntegerFieldsCountTheirFirst255Characters)
{
    struct Case {
        std::string field;
        int32_t value;
    } cases[] = {
        {std::string(254, '0') + "7", 7},
        {std::string(255, '0') + "7", 0},
        {"0x" + std::string(252, '0') + "1", 1},
        {"0x" + std::string(253, '0') + "1", 0},
    };
    for (const auto& c : cases) {
        const std::string text = c.field + ",5";
        RecordLine line(text);
        EXPECT_EQ(ReadCsvInt(line), c.value) << c.field.size();
        EXPECT_EQ(ReadCsvInt(line), 5) << c.field.size();
    }
}

TEST(RecordLine, SeparatedFieldsSkipOnlyBlanks)
{
    RecordLine line("  a b ;\t c\t; \"x;y\" ;");
    std::string f;
    ReadSeparatedField(f, line, ';');
    EXPECT_EQ(f, "a b");
    ReadSeparatedField(f, line, ';');
    EXPECT_EQ(f, "\t c\t");
    ReadSeparatedField(f, line, ';');
    EXPECT_EQ(f, "x;y");
    EXPECT_TRUE(line.Empty());
}

TEST(RecordLine, NextCsvFieldLeavesTheLineAlone)
{
    const std::string text = "abc,\"d,e\"z,, x";
    std::string_view cursor = text;
    std::vector<std::pair<std::string, int>> got;
    std::string field;
    for (int more = 1; more;) {
        more = NextCsvField(cursor, field);
        got.emplace_back(field, more);
    }
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"abc", 1}, {"d,e", 1}, {"", 1}, {" x", 0}}));
    EXPECT_EQ(text, "abc,\"d,e\"z,, x");
}

TEST(RecordLine, HasTextIgnoresWhiteSpace)
{
    struct Case {
        std::string text;
        bool hasText;
    } cases[] = {{"", false}, {" \t\r\n", false}, {" ,", true}, {"  0", true}};
    for (const auto& c : cases) {
        RecordLine line(c.text);
        EXPECT_EQ(line.HasText(), c.hasText) << c.text;
    }
}

TEST(RecordLine, VersionFieldStartsTheLine)
{
    struct Case {
        std::string text;
        int32_t version;
        std::string rest; // what the line holds afterwards
    } cases[] = {
        {"v53,7", 53, "7"},      {"v,7", 0, "7"},
        {"v12abc,7", 12, "7"},   {"7,v53", 0, "7,v53"}, // no version field: the line stays as it is
        {" v53,7", 0, " v53,7"},                        // the letter must start the line
        {"V53,7", 0, "V53,7"},   {"", 0, ""},
    };
    for (const auto& c : cases) {
        RecordLine line(c.text);
        EXPECT_EQ(ReadVersionField(line), c.version) << c.text;
        EXPECT_EQ(line.Rest(), c.rest) << c.text;
    }
    // Taken as it stands, the first character is not looked at.
    for (const auto& [field, version] :
         std::vector<std::pair<std::string, int32_t>>{{"v53", 53}, {"x53", 53}, {"53", 3}, {"", 0}, {"v", 0}})
        EXPECT_EQ(VersionOfField(field), version) << field;
}
