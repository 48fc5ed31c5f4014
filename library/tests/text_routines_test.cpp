/*
 * Runs the plain text helpers over tables of inputs and expected results. Searching returns a
 * pointer into the searched text, replacing and collapsing edit a string in place, joining writes
 * into a caller's buffer, and wrapping returns a list of lines. The rows sit mostly on the
 * borders: empty texts, exact fits, and matches that start inside a failed one.
 */
#include "library/text_routines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace library;

namespace {

TEST(FindNoCase, FirstPositionIgnoringCase)
{
    struct Case {
        const char* text;
        const char* pattern;
        // In "aAb" the pattern "ab" fails at 0 on its second letter, and the search must resume at
        // 1, not after the letters already compared.
        int position; // -1: not found
    } cases[] = {
        {"Hello World", "WORLD", 6}, {"Hello World", "", 0}, {"", "", 0},      {"", "a", -1},
        {"abc", "abcd", -1},         {"aAb", "ab", 1},       {"xyz", "Q", -1}, {"ABAB", "bab", 1},
        {"key_T", "_t", 3},          {"aaab", "AAB", 1},     {"end", "D", 2},
    };
    for (const Case& c : cases) {
        const char* at = FindNoCase(c.text, c.pattern);
        const char* expected = c.position < 0 ? nullptr : c.text + c.position;
        EXPECT_EQ(at, expected) << c.text << " / " << c.pattern;
    }
}

TEST(ReplaceFirst, OnlyTheFirstExactCaseOccurrence)
{
    // An empty pattern matches at the front, so "-" is inserted before "abc". The other rows cover
    // results that grow, shrink or keep their length.
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"a.bmp b.bmp", ".bmp", ".cfs", "a.cfs b.bmp"},
        {"short", "o", "ooooo", "shooooort"},
        {"longer text", "longer ", "", "text"},
        {"Case", "case", "X", "Case"},
        {"abc", "", "-", "-abc"},
        {"abc", "abc", "xyz", "xyz"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceFirst(text, c.pattern, c.replacement);
        EXPECT_EQ(text, c.result) << c.text;
    }
}

TEST(CollapseBlanks, LeadingRunsAndTrailingBlanks)
{
    // Only the space character counts as a blank. A tab stays and splits a run, so the blanks on
    // either side of it are collapsed separately.
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"  a  b ", "a b"}, {"value   with   blanks ", "value with blanks"},
        {"", ""},           {"    ", ""},
        {"a", "a"},         {"a b", "a b"},
        {"a\t b", "a\t b"}, {"a \t  b", "a \t b"},
        {"x   ", "x"},      {" \t ", "\t"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        CollapseBlanks(text);
        EXPECT_EQ(text, c.result) << '"' << c.text << '"';
    }
}

TEST(ConcatTexts, JoinsWithinTheCapacity)
{
    // Capacity includes the terminator: 7 holds all six letters, 6 leaves room for five, and 1 for
    // the terminator alone.
    struct Case {
        size_t capacity;
        const char* result;
    } cases[] = {{20, "abcdef"}, {7, "abcdef"}, {6, "abcde"}, {4, "abc"}, {3, "ab"}, {1, ""}};
    for (const Case& c : cases) {
        char out[20];
        // The filler reveals a write past the capacity, since the byte just behind it must still
        // be '#'.
        std::fill(std::begin(out), std::end(out), '#');
        EXPECT_EQ(ConcatTexts(out, c.capacity, "abc", "def"), out);
        EXPECT_STREQ(out, c.result) << c.capacity;
        if (c.capacity < sizeof out) {
            EXPECT_EQ(out[c.capacity], '#') << c.capacity;
        }
    }
}

TEST(WordWrap, BreaksAtABlankWithinTenCharacters)
{
    using Lines = std::vector<std::string>;
    // A break at a blank drops that blank. With width 9, "one two three four" breaks at index 7;
    // the remaining "three four" is 10 long, one too many, and breaks again. In "hello world" the
    // blank sits exactly at the width and is still used. Width 0 is treated like 1, so each line
    // takes at least one character.
    struct Case {
        const char* text;
        int width;
        Lines lines;
    } cases[] = {
        {"short", 10, {"short"}},
        {"", 10, {""}},
        {"exactly10!", 10, {"exactly10!"}},
        {"hello world", 5, {"hello", "world"}},
        {"one two three four", 9, {"one two", "three", "four"}},
        // No blank within reach: cut at the width.
        {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
        // The blank is 11 characters back: out of reach.
        {"a bcdefghijklmnopqrstuv", 12, {"a bcdefghijk", "lmnopqrstuv"}},
        // Exactly 10 back: in reach.
        {"ab cdefghijklmnopqrstuv", 12, {"ab", "cdefghijklmn", "opqrstuv"}},
        {"abc", 0, {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordWrap(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

} // namespace
