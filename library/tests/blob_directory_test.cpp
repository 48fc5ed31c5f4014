/*
 * Tests the two ways to get an archive's entries: ParseBlobDirectory works on bytes in memory and
 * ReadBlobDirectory on an open file. The refusal cases spoil a field, cut the data or exceed a
 * limit, and expect false with an empty entry list. An archive is an 8-byte header of version and
 * count, then the entries, then the members' bytes. EntryAt(version, n) gives where entry n
 * starts, so with n equal to the count it gives the end of the directory.
 */
#include "library/blob_archive.h"
#include "library/blob_directory.h"
#include "library/testing/blob_fixture.h"
#include "platform/testing_core/memory_limit.h"
#include "platform/testing_core/test_dir.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace library;

namespace {

// Passes the length of the bytes as the file size, so directory and members are judged against the
// same end.
bool Parse(const std::string& bytes, bool strict, std::vector<BlobEntry>& entries)
{
    std::vector<uint8_t> b = AsBytes(bytes);
    return ParseBlobDirectory(b, b.size(), strict, entries);
}

} // namespace

TEST(ParseBlobDirectory, ReadsBothEntryLayouts)
{
    for (int32_t version : {1, 2}) {
        // Thirteen characters and a terminator exactly fill the 14-byte name field of version 1.
        std::string s = BuildArchive(version, {{"abcdefghijklm", "12345"}, {"x.wav", ""}});
        std::vector<BlobEntry> entries;
        ASSERT_TRUE(Parse(s, true, entries)) << version;
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].name, "abcdefghijklm");
        EXPECT_EQ(entries[0].offset, static_cast<int32_t>(EntryAt(version, 2)));
        EXPECT_EQ(entries[0].length, 5);
        EXPECT_EQ(entries[1].name, "x.wav");
        // Members are packed in order, so the empty second one starts right at the end of the
        // file. That offset is still accepted.
        EXPECT_EQ(entries[1].offset, entries[0].offset + 5);
        EXPECT_EQ(entries[1].length, 0);
    }
}

TEST(ParseBlobDirectory, RefusesWhatTheFileCannotHold)
{
    struct Case {
        const char* what;
        int32_t version;
        std::function<void(std::string&)> spoil;
    };
    // The added offsets are fields within an entry. Version 1 has a 14-byte name, the offset at 14
    // and the length at 18; version 2 has a 32-byte name, the offset at 32 and the length at 36.
    // "Member past the end" raises the last length from 3 to 4, one byte too many.
    const Case cases[] = {
        {"negative count", 2, [](std::string& s) { PutI32At(s, 4, -1); }},
        {"count past the file", 2, [](std::string& s) { PutI32At(s, 4, 3); }},
        {"huge count", 1, [](std::string& s) { PutI32At(s, 4, 0x7FFFFFFF); }},
        {"v1 name without terminator", 1, [](std::string& s) { s.replace(EntryAt(1, 1), 14, "fourteenchars!"); }},
        {"v2 name without terminator", 2, [](std::string& s) { s.replace(EntryAt(2, 1), 32, std::string(32, 'n')); }},
        {"member past the end", 2, [](std::string& s) { PutI32At(s, EntryAt(2, 1) + 36, 4); }},
        {"offset past the end", 1, [](std::string& s) { PutI32At(s, EntryAt(1, 0) + 14, 0x7FFFFFF0); }},
        {"negative offset", 2, [](std::string& s) { PutI32At(s, EntryAt(2, 0) + 32, -8); }},
        {"negative length", 1, [](std::string& s) { PutI32At(s, EntryAt(1, 1) + 18, -1); }},
        {"truncated directory", 2, [](std::string& s) { s.resize(EntryAt(2, 1) + 10); }},
        {"truncated header", 2, [](std::string& s) { s.resize(6); }},
    };
    for (const Case& c : cases) {
        std::string s = BuildArchive(c.version, {{"a.cfs", "aaaa"}, {"b.cfs", "bbb"}});
        std::vector<BlobEntry> sound;
        // The archive parses before it is spoiled, so the refusal below is due to the spoiled
        // field alone.
        ASSERT_TRUE(Parse(s, false, sound)) << c.what;
        c.spoil(s);
        for (bool strict : {false, true}) {
            // Starts with entries from the good parse, so the emptiness check proves that a
            // refusal clears the list.
            std::vector<BlobEntry> entries = sound;
            EXPECT_FALSE(Parse(s, strict, entries)) << c.what << " strict " << strict;
            EXPECT_TRUE(entries.empty()) << c.what;
        }
    }
}

TEST(ParseBlobDirectory, StrictModeAcceptsVersionsOneAndTwoOnly)
{
    for (int32_t version : {0, 3, -1, 100}) {
        std::string s = BuildArchive(version, {{"a.cfs", "data"}});
        std::vector<BlobEntry> entries;
        EXPECT_FALSE(Parse(s, true, entries)) << version;
        EXPECT_TRUE(entries.empty());
        // Without strict the same bytes are read with the version 2 layout.
        ASSERT_TRUE(Parse(s, false, entries)) << version;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].length, 4);
    }
}

TEST(ParseBlobDirectory, ChecksMembersAgainstTheWholeFileNotJustTheDirectory)
{
    // The editors' scans read only the directory; members are checked against the file size.
    std::string s = BuildArchive(2, {{"a.cfs", "0123456789"}});
    // Keeps the 8 + 40 = 48 bytes of header and entry and drops the 10 bytes of the member, which
    // ends at 58.
    std::vector<uint8_t> dirOnly(s.begin(), s.begin() + static_cast<long>(EntryAt(2, 1)));
    std::vector<BlobEntry> entries;
    EXPECT_TRUE(ParseBlobDirectory(dirOnly, s.size(), true, entries));
    EXPECT_FALSE(ParseBlobDirectory(dirOnly, s.size() - 1, true, entries));
    // A file of 47 bytes could not hold the 48 bytes of directory passed in.
    EXPECT_FALSE(ParseBlobDirectory(dirOnly, dirOnly.size() - 1, true, entries));
}

TEST(ParseBlobDirectory, ShortMembersAreKeptOnlyWhenAsked)
{
    const std::string s = BuildArchive(2, {{"a.cfs", "aaaa"}, {"b.wav", "bbbbbb"}});
    struct Case {
        const char* what;
        uint64_t fileSize; // the directory's bytes stay whole
        int32_t secondOffset;
        bool kept;
    };
    // The directory ends at 88, the first member fills 88 to 92 and the second 92 to 98. A member
    // may run past the end but may not start past it: a start at 92 is kept for file sizes 97 and
    // 92, and refused for 90.
    const Case cases[] = {
        {"the last member cut short", s.size() - 1, static_cast<int32_t>(EntryAt(2, 2) + 4), true},
        {"the file ends where the last member starts", EntryAt(2, 2) + 4, static_cast<int32_t>(EntryAt(2, 2) + 4),
         true},
        {"a member that starts past the end", s.size(), static_cast<int32_t>(s.size() + 1), false},
        {"the first cut short, the second past the end", EntryAt(2, 2) + 2, static_cast<int32_t>(EntryAt(2, 2) + 4),
         false},
    };
    for (const Case& c : cases) {
        std::string spoilt = s;
        PutI32At(spoilt, EntryAt(2, 1) + 32, c.secondOffset);
        spoilt.resize(std::min<size_t>(spoilt.size(), c.fileSize));
        std::vector<uint8_t> b = AsBytes(spoilt);
        std::vector<BlobEntry> entries;
        EXPECT_FALSE(ParseBlobDirectory(b, c.fileSize, true, entries)) << c.what;
        EXPECT_EQ(ParseBlobDirectory(b, c.fileSize, true, entries, true), c.kept) << c.what;
        if (c.kept) {
            ASSERT_EQ(entries.size(), 2u) << c.what;
            EXPECT_EQ(entries[1].offset, c.secondOffset);
            // The entry keeps the length the directory states, even when the file holds fewer
            // bytes or none of them.
            EXPECT_EQ(entries[1].length, 6);
        }
    }
    // A directory cut short is never kept.
    std::vector<uint8_t> b = AsBytes(s);
    std::vector<BlobEntry> entries;
    // 87 bytes, one less than the two entries need.
    EXPECT_FALSE(ParseBlobDirectory(std::span(b).first(EntryAt(2, 2) - 1), EntryAt(2, 2) - 1, true, entries, true));
}

TEST(ReadBlobDirectory, ArchivesLargerThanTheirOffsetsReachAreRefused)
{
    platform::testing_support::TempDir dir;
    const std::string one = BuildArchive(2, {{"a.cfs", ""}});
    struct Case {
        const char* what;
        std::filesystem::path path;
        bool read;
    };
    // Entries of 40 bytes make 0x7FFFFFFF of them about 86 GB, so that file is long enough for its
    // count and the size limit has to refuse it. A signed 32-bit offset reaches 0x7FFFFFFF, the
    // last byte of a 2 GiB file.
    const Case cases[] = {
        {"0x7FFFFFFF members in 86 GB", WriteHugeDirectoryArchive(dir.path() / "huge.blo"), false},
        {"one member, 1 byte past 2 GiB", WriteSparseFile(dir.path() / "past.blo", one, kMaxBlobArchiveBytes + 1),
         false},
        {"one member, 2 GiB", WriteSparseFile(dir.path() / "edge.blo", one, kMaxBlobArchiveBytes), true},
    };
    for (const Case& c : cases) {
        std::FILE* f = std::fopen(c.path.c_str(), "rb");
        ASSERT_NE(f, nullptr) << c.what;
        std::vector<BlobEntry> entries;
        EXPECT_EQ(ReadBlobDirectory(f, false, entries), c.read) << c.what;
        EXPECT_EQ(entries.size(), c.read ? 1u : 0u) << c.what;
        std::fclose(f);

        // BlobArchive shows the same refusal as an archive without entries.
        BlobArchive archive(c.path.string(), false);
        EXPECT_EQ(archive.Entries().size(), c.read ? 1u : 0u) << c.what;
    }
}

TEST(ReadBlobDirectory, ADirectoryTooLargeForTheMemoryLeftIsRefused)
{
    if (!platform::testing_support::CanLimitMemory())
        GTEST_SKIP() << "sanitizer builds cannot limit their address space";
    platform::testing_support::TempDir dir;
    // 1 GiB of directory: empty members named "", each one sound.
    const uint64_t size = uint64_t{1} << 30;
    std::string header;
    PutI32(header, 2);
    // (2^30 - 8) / 40 = 26,843,545 entries. The rest of the file reads as zeros: empty name,
    // offset 0, length 0.
    PutI32(header, static_cast<int32_t>((size - 8) / 40));
    const auto path = WriteSparseFile(dir.path() / "wide.blo", header, size);
    // Runs in a child process, so the 256 MiB limit does not outlast this check. Exit code 0 needs
    // the file opened, the read refused and the list empty; an escaping allocation failure would
    // end the child another way.
    EXPECT_EXIT(
        {
            platform::testing_support::LimitAddressSpace(256u << 20);
            std::FILE* f = std::fopen(path.c_str(), "rb");
            std::vector<BlobEntry> entries;
            const bool read = f && ReadBlobDirectory(f, true, entries);
            std::exit(f && !read && entries.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ReadBlobDirectory, ReadsOnlyTheDirectoryOfAnOpenFile)
{
    platform::testing_support::TempDir dir;
    auto good = dir.Write("good.blo", BuildArchive(1, {{"a.cfs", "abc"}, {"b.cfs", "de"}}));
    std::string bad = BuildArchive(1, {{"a.cfs", "abc"}});
    // Claims two entries where one is present, and the 3 bytes after it cannot hold another.
    PutI32At(bad, 4, 2);
    auto spoilt = dir.Write("bad.blo", bad);

    std::vector<BlobEntry> entries;
    std::FILE* f = std::fopen(good.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(ReadBlobDirectory(f, true, entries));
    // The stream stops at the end of the directory, before the members' bytes.
    EXPECT_EQ(std::ftell(f), static_cast<long>(EntryAt(1, 2)));
    std::fclose(f);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "b.cfs");

    f = std::fopen(spoilt.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(ReadBlobDirectory(f, false, entries));
    EXPECT_TRUE(entries.empty());
    std::fclose(f);
    // A null stream is refused like a bad file, so the result of a failed fopen may be passed in.
    EXPECT_FALSE(ReadBlobDirectory(nullptr, false, entries));
}
