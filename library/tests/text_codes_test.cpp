/*
 * Checks the text codings by round trip and by property, so that no coded output of the shift,
 * scramble or hash is written down here. Hexadecimal is the exception, as its digits are fixed.
 * The decoders report failure through their return value and also empty the output, which is why
 * outputs start out filled. AllBytes() feeds most groups, so zero bytes and codes above 127 are
 * covered too.
 */
#include "library/text_codes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace library;

namespace {

std::string AllBytes()
{
    std::string s;
    // The counter is an int because an 8-bit one would wrap at 255 and never end the loop.
    for (int i = 0; i < 256; ++i)
        s.push_back(static_cast<char>(i));
    return s;
}

TEST(Hex, TwoUpperCaseDigitsPerByteAndBack)
{
    const uint8_t bytes[] = {0x00, 0x0F, 0xAB, 0xFF, 0x10};
    EXPECT_EQ(HexEncode(bytes, sizeof bytes), "000FABFF10");
    EXPECT_EQ(HexEncode(nullptr, 0), "");

    std::string all = AllBytes();
    std::vector<uint8_t> back;
    ASSERT_TRUE(HexDecode(HexEncode(all.data(), all.size()), back));
    EXPECT_EQ(std::string(back.begin(), back.end()), all);

    ASSERT_TRUE(HexDecode("abCD", back));
    EXPECT_EQ(back, (std::vector<uint8_t>{0xAB, 0xCD}));
}

TEST(Hex, EveryCharacterIsADigitOfItsValueOrNone)
{
    const std::string lower = "0123456789abcdef", upper = "0123456789ABCDEF";
    for (char c : AllBytes()) {
        // Digits are found in the first string already; 'B' is found only in the second, at 11,
        // and 'G' in neither, which means -1.
        const size_t at = lower.find(c) != std::string::npos ? lower.find(c) : upper.find(c);
        EXPECT_EQ(HexDigitValue(c), at == std::string::npos ? -1 : static_cast<int>(at)) << int(c);
    }
}

TEST(Hex, MalformedTextDecodesToNothing)
{
    // Covers odd lengths, a bad digit in either half of a pair, and the blank and sign that number
    // parsers often accept.
    for (const char* bad : {"0", "ABC", "0G", "G0", " 1", "1-", "zz"}) {
        std::vector<uint8_t> out = {1, 2};
        EXPECT_FALSE(HexDecode(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
}

TEST(ShiftTextCodes, EveryCodeMovesByTheSameAmount)
{
    std::string all = AllBytes();
    std::string shifted = ShiftTextCodes(all);
    ASSERT_EQ(shifted.size(), all.size());
    // Subtraction is cut back to 8 bits, so the sum below wraps as well: with an amount of 3, code
    // 254 would become 1.
    uint8_t amount = static_cast<uint8_t>(static_cast<uint8_t>(shifted[0]) - static_cast<uint8_t>(all[0]));
    EXPECT_NE(amount, 0);
    for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(static_cast<uint8_t>(static_cast<uint8_t>(all[i]) + amount), static_cast<uint8_t>(shifted[i]));
}

TEST(Scramble, LettersRoundTripAndTheKeyRunsOn)
{
    for (std::string text : {std::string(), std::string("a"), std::string("Password 123"), AllBytes()}) {
        std::string letters = ScrambleText(text);
        ASSERT_EQ(letters.size(), text.size() * 2);
        // Sixteen letters in pairs give 16 * 16 = 256 combinations, enough for any byte.
        for (char c : letters)
            ASSERT_TRUE(c >= 'A' && c <= 'P') << c;
        std::string back = "junk";
        ASSERT_TRUE(UnscrambleText(letters, back));
        EXPECT_EQ(back, text);
    }
    // The same character does not give the same letters twice in a row.
    std::string letters = ScrambleText("aaaa");
    std::set<std::string> pairs;
    for (size_t i = 0; i < letters.size(); i += 2)
        pairs.insert(letters.substr(i, 2));
    EXPECT_GT(pairs.size(), 1u);
}

TEST(Scramble, TextNoScrambleGivesIsRefused)
{
    // 'Q' is the first letter past the range, tried in both places; "AB C" has an even length, so
    // only its blank can get it refused.
    for (const char* bad : {"A", "AQ", "QA", "aa", "AB C"}) {
        std::string out = "x";
        EXPECT_FALSE(UnscrambleText(bad, out)) << bad;
        EXPECT_TRUE(out.empty());
    }
}

TEST(HashText, NonNegativeAndPositionDependent)
{
    // The pairs "ab"/"ba" and "abc"/"acb" differ only in order, and 5000 high bytes give a running
    // sum every chance to turn negative.
    std::vector<std::string> texts = {"", "a", "ab", "ba", "abc", "acb", AllBytes(), std::string(5000, '\xFF')};
    std::set<int32_t> hashes;
    for (const std::string& t : texts) {
        int32_t h = HashText(t);
        EXPECT_GE(h, 0);
        EXPECT_EQ(HashText(t), h);
        hashes.insert(h);
    }
    EXPECT_EQ(hashes.size(), texts.size());
}

} // namespace
