#include "platform/core/byte_reader.h"
#include "platform/core/tests/memory_limit.h"
#include "platform/core/tests/test_dir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;

TEST(ByteReader, ReadsLittleEndianAndStopsAtTheEnd)
{
    const uint8_t data[] = {0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 'a', 'b', 0, 'z'};
    ByteReader r(data, sizeof data);
    EXPECT_EQ(r.U32(), 0x04030201u);
    EXPECT_EQ(r.I16(), -1);
    EXPECT_EQ(r.FixedText(4), "ab");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.U16(), 0); // only 0 bytes left
    EXPECT_FALSE(r.ok());
}

TEST(ByteReader, ChecksSeeksSkipsAndSubReaders)
{
    const uint8_t data[] = {1, 2, 3, 4};
    ByteReader r(data, sizeof data);
    EXPECT_TRUE(r.Seek(4));
    EXPECT_FALSE(ByteReader(data, 4).Seek(5));
    ByteReader s(data, 4);
    ByteReader sub = s.Sub(3);
    EXPECT_EQ(sub.size(), 3u);
    EXPECT_EQ(sub.U16(), 0x0201);
    EXPECT_EQ(sub.U16(), 0);
    EXPECT_FALSE(sub.ok());
    EXPECT_TRUE(s.ok());
    EXPECT_FALSE(s.Sub(2).ok());
    EXPECT_FALSE(s.ok());
    // A field without a terminator keeps the whole field and nothing past it.
    const char text[] = {'a', 'b', 'c', 'd'};
    ByteReader t(text, 4);
    EXPECT_EQ(t.FixedText(4), "abcd");
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_FALSE(t.Bytes(out, 4));
    EXPECT_EQ(out[0], 0);
}

TEST(ByteWriter, WritesWhatTheReaderReads)
{
    ByteWriter w;
    w.U32(0xDEADBEEF);
    w.I16(-2);
    w.FixedText("toolongname", 4);
    w.PatchU32(0, 7);
    ByteReader r(w.bytes().data(), w.size());
    EXPECT_EQ(r.U32(), 7u);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.FixedText(4), "too");
}

TEST(ReadWholeFile, AFileLargerThanTheMemoryLeftIsRefused)
{
    if (!testing_support::CanLimitMemory())
        GTEST_SKIP() << "sanitizer builds cannot limit their address space";
    testing_support::TempDir dir;
    const auto path = dir.Write("large.bin", "head");
    std::filesystem::resize_file(path, uint64_t{1} << 30); // 1 GiB of hole
    EXPECT_EXIT(
        {
            testing_support::LimitAddressSpace(256u << 20);
            std::vector<uint8_t> bytes;
            const bool read = ReadWholeFile(path.string(), bytes);
            std::exit(!read && bytes.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
