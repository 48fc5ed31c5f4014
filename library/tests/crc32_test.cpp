/*
 * Compares the CRC-32 functions with published check values and with a slow bitwise version
 * written here. Crc32 works on memory, FileCrc32 on a whole file, and RecordCrc32 on a block
 * preceded by the four bytes of a key. A file that cannot be read gives 0, the same as an empty
 * one, so a caller cannot tell them apart by the result.
 */
#include "library/crc32.h"

#include "platform/testing_core/test_dir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

using namespace library;

using platform::testing_support::TempDir;

namespace {

// Bit by bit, without the table.
uint32_t SlowCrc32(const std::string& s)
{
    uint32_t crc = 0xFFFFFFFFu;
    // Taken as unsigned char, since a negative char would extend its sign into the upper bits of
    // the remainder.
    for (unsigned char c : s) {
        crc ^= c;
        // The subtraction turns the lowest bit into a mask of all zeros or all ones, so the
        // polynomial is applied only when that bit was 1: a remainder of 1 becomes 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(Crc32, CheckValueAndAgreementWithTheBitwiseForm)
{
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(nullptr, 0), 0u);
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    for (const std::string& s : {std::string("a"), std::string("The quick brown fox"), all, std::string(3000, 'z')})
        EXPECT_EQ(Crc32(s.data(), s.size()), SlowCrc32(s)) << s.size();
}

TEST(FileCrc32, WholeFileOrZero)
{
    TempDir dir;
    EXPECT_EQ(FileCrc32(dir.Write("check.bin", "123456789")), 0xCBF43926u);
    std::string big(100000, 'q');
    EXPECT_EQ(FileCrc32(dir.Write("big.bin", big)), Crc32(big.data(), big.size()));
    EXPECT_EQ(FileCrc32(dir.Write("empty.bin", "")), 0u);
    EXPECT_EQ(FileCrc32(dir.path() / "missing.bin"), 0u);
    EXPECT_EQ(FileCrc32(dir.path()), 0u);
    // Neither waited on nor read.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.bin").c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears, so a plain open would
    // hang the test here.
    EXPECT_EQ(FileCrc32(dir.path() / "pipe.bin"), 0u);
}

} // namespace

TEST(RecordCrc32, IsTheCrcOfTheKeyBytesThenTheBlock)
{
    // Strings with zero bytes need an explicit length, or they would end at the first zero. The
    // literal for 0x04030201 is split because a, b and c are hex digits and would be taken into
    // the \x04 escape.
    struct Case {
        uint32_t key;
        std::string block;
        std::string whole; // the key's bytes, least significant first, then the block
    } cases[] = {
        {0, "abc", std::string("\0\0\0\0abc", 7)},
        {0x04030201u, "abc",
         "\x01\x02\x03\x04"
         "abc"},
        {0xFFFFFFFFu, "", "\xFF\xFF\xFF\xFF"},
        {0x80000000u, std::string(300, '\0'), std::string("\0\0\0\x80", 4) + std::string(300, '\0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordCrc32(c.block.data(), c.block.size(), c.key), SlowCrc32(c.whole)) << c.key;
        EXPECT_EQ(RecordCrc32(c.block.data(), c.block.size(), c.key), Crc32(c.whole.data(), c.whole.size()));
    }
}
