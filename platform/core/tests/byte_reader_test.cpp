/*
 * Checks the little-endian buffer reader and writer, then the loading of files under a caller's
 * size bound. The buffer tests consume literal arrays field by field until a read runs past the
 * end, which turns ok() false. The file tests build small, sparse and special files in a temporary
 * folder; a refusal there means false, an emptied output, and a reason text where the file was too
 * large or not regular.
 */
#include "platform/core/byte_reader.h"
#include "platform/core/regular_file.h"
#include "platform/core/text_file.h"
#include "platform/testing_core/bytes_read.h"
#include "platform/testing_core/memory_limit.h"
#include "platform/testing_core/test_dir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace platform;

TEST(ByteReader, ReadsLittleEndianAndStopsAtTheEnd)
{
    // The ten bytes split as 4 + 2 + 4. 01 02 03 04 reads as 0x04030201, FF FF as -1, and the text
    // field ends at its zero, so the 'z' behind it is consumed but not returned.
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
    // Sub takes its bytes out of the parent, 3 of the 4 here. The second U16 finds one byte where
    // it needs two, gives 0 and fails the sub-reader alone. The parent then has one byte left, so
    // Sub(2) fails both the reader it returns and the parent.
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
    // The reader is at its end by now. The nines show that a failed Bytes does not leave old data
    // at the start of its destination.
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
    // Offset 0 is the U32 written first; the patch replaces its four bytes without moving the
    // fields after it.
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
    const auto path = testing_support::WriteSparseFile(dir.path() / "large.bin", "head", uint64_t{1} << 30);
    // Within the bound, but not within the memory left.
    EXPECT_TRUE(testing_support::InCappedChild([&] {
        std::vector<uint8_t> bytes;
        std::string refusal;
        // The size, 1 GiB, passes the 2 GiB bound, so it is the allocation that fails. The refusal
        // text stays empty because it is kept for files turned away by the bound or by their kind.
        return !ReadWholeFile(path, bytes, uint64_t{2} << 30, &refusal) && bytes.empty() && refusal.empty();
    }));
}

TEST(ReadWholeFile, AFileLargerThanItsBoundIsRefusedUnread)
{
    testing_support::TempDir dir;
    const auto small = dir.Write("small.txt", "0123456789");
    const auto huge =
        testing_support::WriteSparseFile(dir.path() / "huge.bin", "head", testing_support::kHugeFileBytes);
    struct Case {
        const char* name;
        // Returns true when the reader accepted the file or left something in its output. A plain
        // false therefore proves both a refusal and an emptied output.
        std::function<bool(const std::filesystem::path&, uint64_t, std::string*)> read;
    } cases[] = {
        {"bytes",
         [](const std::filesystem::path& p, uint64_t limit, std::string* refusal) {
             std::vector<uint8_t> bytes{1, 2};
             return ReadWholeFile(p, bytes, limit, refusal) || !bytes.empty();
         }},
        {"text",
         [](const std::filesystem::path& p, uint64_t limit, std::string* refusal) {
             std::string text = "left over";
             return ReadWholeFile(p, text, limit, refusal) || !text.empty();
         }},
        {"lines",
         [](const std::filesystem::path& p, uint64_t limit, std::string* refusal) {
             TextFileReader reader;
             std::string line;
             return reader.Open(p, limit, refusal) || reader.ReadLine(line);
         }},
    };
    for (const auto& c : cases) {
        std::string refusal;
        // The file holds ten bytes, so a limit of 9 refuses it and 10 lets it through: the limit
        // is the largest size still accepted.
        EXPECT_FALSE(c.read(small, 9, &refusal)) << c.name;
        EXPECT_EQ(refusal, "the file is larger than 9 bytes") << c.name;
        refusal.clear();
        EXPECT_TRUE(c.read(small, 10, &refusal)) << c.name; // read: true, and what it read
        EXPECT_EQ(refusal, "") << c.name;
        EXPECT_TRUE(testing_support::InCappedChild([&] {
            std::string why;
            return !c.read(huge, uint64_t{1} << 30, &why) && why == "the file is larger than 1073741824 bytes";
        })) << c.name;
        // A file that is not there is no refusal.
        EXPECT_FALSE(c.read(dir.path() / "none", 100, &refusal)) << c.name;
        EXPECT_EQ(refusal, "") << c.name;
    }
}

// The huge-file checks bound a reader by the bytes it read: the count must move with a read, and
// a count the kernel does not keep must fail those checks, never pass them as nothing read.
TEST(ReadWholeFile, TheBytesReadAreCountedOrTheCheckFails)
{
    testing_support::TempDir dir;
    constexpr uint64_t kMiB = uint64_t{1} << 20;
    const auto mebibyte = dir.Write("mebibyte.bin", std::string(kMiB, 'x'));
    // Has the shape of a kernel count file but no rchar line, the one that tells the bytes read.
    const auto noCount = dir.Write("io", "wchar: 5\nsyscr: 1\n");
    std::vector<uint8_t> bytes;
    const struct {
        const char* what;
        std::filesystem::path counts;
        std::function<void()> work;
        // The measured count must lie from atLeast to atMost. For 1 MiB read that is 1048576 to
        // 1114112, a sixteenth of slack for other reads in the process. Setting both ends to
        // kUnmeasured demands exactly that value.
        uint64_t atLeast;
        uint64_t atMost;
    } cases[] = {
        {"1 MiB read", "/proc/self/io", [&] { ReadWholeFile(mebibyte, bytes, kMiB); }, kMiB, kMiB + (kMiB >> 4)},
        {"nothing read", "/proc/self/io", [] {}, 0, kMiB >> 4},
        {"a kernel that keeps no count", noCount, [&] { ReadWholeFile(mebibyte, bytes, kMiB); },
         testing_support::kUnmeasured, testing_support::kUnmeasured},
        {"no count file at all", dir.path() / "none", [] {}, testing_support::kUnmeasured,
         testing_support::kUnmeasured},
    };
    for (const auto& c : cases) {
        const uint64_t read = testing_support::BytesReadBy(c.work, c.counts.c_str());
        EXPECT_GE(read, c.atLeast) << c.what;
        EXPECT_LE(read, c.atMost) << c.what;
    }
    EXPECT_EQ(bytes.size(), kMiB);
}

TEST(ReadWholeFile, WhatIsNoRegularFileIsRefusedWithoutWaitingOnIt)
{
    testing_support::TempDir dir;
    const auto pipe = dir.path() / "map.pipe";
    // A plain blocking open of a pipe for reading waits until a writer comes, so a reader that
    // opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() / "folder");
    // A device node of our own, where we may make one.
    const auto device = dir.path() / "map.device";
    std::vector<std::filesystem::path> paths{pipe, dir.path() / "folder"};
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
        paths.push_back(device);
    for (const std::filesystem::path& path : paths) {
        std::vector<uint8_t> bytes{1};
        std::string refusal;
        EXPECT_FALSE(ReadWholeFile(path, bytes, 1000, &refusal)) << path;
        EXPECT_TRUE(bytes.empty()) << path;
        EXPECT_EQ(refusal, kNotARegularFile) << path;
        EXPECT_EQ(OpenRegularFileStream(path), nullptr) << path;
        // Nor is it opened to be written: a save in place writes only a regular file.
        refusal.clear();
        EXPECT_EQ(OpenRegularFileToWrite(path, &refusal), -1) << path;
        EXPECT_EQ(refusal, kNotARegularFile) << path;
    }
    // A regular file opens for writing as it is, its contents kept, its writes blocking as usual.
    const auto file = dir.Write("map.bin", "abcdef");
    const int fd = OpenRegularFileToWrite(file);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & (O_ACCMODE | O_NONBLOCK), O_WRONLY);
    // Two bytes written at offset 0 turn "abcdef" into "XYcdef"; truncating would leave "XY" and
    // appending "abcdefXY".
    EXPECT_EQ(::write(fd, "XY", 2), 2);
    ::close(fd);
    EXPECT_EQ(testing_support::ReadAll(file), "XYcdef");
}
