#include "library/blob_archive.h"
#include "library/testing/blob_fixture.h"
#include "platform/testing_core/test_dir.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <time.h>

using namespace library;

using platform::testing_support::TempDir;

namespace {

std::string ReadStream(std::FILE* f, int32_t length)
{
    std::string s(static_cast<size_t>(length), '\0');
    EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    return s;
}

std::string Load(BlobArchive& a, const std::string& name)
{
    std::vector<uint8_t> out;
    if (!a.LoadMember(name, out))
        return "<none>";
    return std::string(out.begin(), out.end());
}

} // namespace

TEST(BlobArchive, PathAndLooseFolderComeFromTheLastComponent)
{
    struct Case {
        const char* given;
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"sprites", "sprites.blo", "sprites"},
        {"data\\art.blo", "data\\art.blo", "data\\art"},
        {"c:\\my.files\\art", "c:\\my.files\\art.blo", "c:\\my.files\\art"},
        {"dir.v2/art", "dir.v2/art.blo", "dir.v2/art"},
        {"packs/a.b.blo", "packs/a.b.blo", "packs/a.b"},
    };
    for (const Case& c : cases) {
        BlobArchive a(c.given, true);
        EXPECT_EQ(a.Path(), c.path) << c.given;
        EXPECT_EQ(a.Folder(), c.folder) << c.given;
        EXPECT_TRUE(a.Entries().empty());
    }
}

TEST(BlobArchive, FindsMembersOfEveryDirectoryVersionIgnoringCase)
{
    TempDir dir;
    // Version 1 with a 13-character name (the longest its 14-byte field holds), version 2 as the
    // archive editor writes it, and an unknown version read with the 40-byte layout.
    for (int32_t version : {1, 2, 7}) {
        std::vector<FixtureMember> members = {
            {"thirteenchars", "first member"},
            {"b.wav", "second"},
            {"THIRTEENCHARS", "duplicate name, never reached"},
            {"empty.cfs", ""},
        };
        std::string name = "v";
        name += std::to_string(version);
        auto file = dir.Write(name + ".blo", BuildArchive(version, members));
        BlobArchive a(file.string(), false);
        SCOPED_TRACE(version);
        ASSERT_EQ(a.Entries().size(), 4u);
        EXPECT_EQ(a.Entries()[1].name, "b.wav");
        EXPECT_TRUE(a.HasMember("ThirteenChars"));
        EXPECT_EQ(a.MemberSize("thirteenCHARS"), 12);
        // Two loads in a row give each member whole.
        EXPECT_EQ(Load(a, "THIRTEENCHARS"), "first member");
        EXPECT_EQ(Load(a, "B.WAV"), "second");
        EXPECT_EQ(Load(a, "empty.cfs"), "");
        EXPECT_EQ(a.TotalMemberBytes(), 12 + 6 + 29 + 0);

        int32_t length = -5;
        std::FILE* f = a.OpenMember("b.wav", &length);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(ReadStream(f, length), "second");

        EXPECT_FALSE(a.HasMember("missing"));
        EXPECT_EQ(a.MemberSize("missing"), -1);
        EXPECT_EQ(a.OpenMember("missing", &length), nullptr);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(Load(a, "missing"), "<none>");
    }
}

TEST(BlobArchive, OpensTheArchiveFileIgnoringCase)
{
    TempDir dir;
    dir.Write("Sprites.BLO", BuildArchive(2, {{"a.cfs", "xyz"}}));
    BlobArchive a((dir.path() / "sprites").string(), false);
    EXPECT_EQ(Load(a, "a.cfs"), "xyz");
}

TEST(BlobArchive, ArchivesWithoutMembersAnswerNothing)
{
    TempDir dir;
    auto empty = dir.Write("empty.blo", BuildArchive(2, {}));
    for (const std::string& path : {empty.string(), (dir.path() / "absent").string()}) {
        BlobArchive a(path, false);
        int32_t length = 3;
        EXPECT_EQ(a.OpenMember("a.cfs", &length), nullptr);
        EXPECT_EQ(length, 0);
        EXPECT_FALSE(a.HasMember("a.cfs"));
        EXPECT_EQ(a.MemberSize("a.cfs"), -1);
        EXPECT_EQ(a.TotalMemberBytes(), 0);
    }
}

TEST(BlobArchive, LooseFilesTakeThePlaceOfMembers)
{
    TempDir dir;
    auto archive = dir.Write("art.blo", BuildArchive(2, {{"hero.cfs", "member"}, {"other.cfs", "12"}}));
    dir.Write("art/HERO.cfs", "loose file, longer");
    dir.Write("art/only-loose.wav", "loose");

    BlobArchive on(archive.string(), true);
    int32_t length = 0;
    std::FILE* f = on.OpenMember("hero.cfs", &length);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadStream(f, length), "loose file, longer");
    EXPECT_EQ(on.MemberSize("hero.cfs"), 6);
    EXPECT_TRUE(on.HasMember("only-loose.wav"));
    EXPECT_EQ(on.MemberSize("only-loose.wav"), -1);
    // The next member moves on from the loose stream.
    EXPECT_EQ(Load(on, "other.cfs"), "12");
    EXPECT_EQ(Load(on, "only-loose.wav"), "loose");

    BlobArchive off(archive.string(), false);
    EXPECT_EQ(Load(off, "hero.cfs"), "member");
    EXPECT_FALSE(off.HasMember("only-loose.wav"));

    // Loose files still work when the archive itself is missing.
    dir.Write("gone/hero.cfs", "loose only");
    BlobArchive missing((dir.path() / "gone").string(), true);
    EXPECT_TRUE(missing.Entries().empty());
    EXPECT_EQ(Load(missing, "hero.cfs"), "loose only");
}

TEST(BlobArchive, MemberNamesNeverLeaveTheLooseFolder)
{
    TempDir dir;
    auto archive = dir.Write("art.blo", BuildArchive(2, {{"../secret.txt", "member data"}}));
    dir.Write("secret.txt", "outside the folder");
    dir.Write("art/sub/x.cfs", "in a subfolder");
    dir.Write("art/..x.cfs", "dotted");
    BlobArchive a(archive.string(), true);
    // Such names reach the directory, never the file system.
    EXPECT_EQ(Load(a, "../secret.txt"), "member data");
    for (const char* name : {"..\\secret.txt", "sub/x.cfs", "sub\\x.cfs", "..x.cfs", "..", ""}) {
        EXPECT_FALSE(a.HasMember(name)) << name;
        EXPECT_EQ(Load(a, name), "<none>") << name;
    }
}

TEST(BlobArchive, MalformedDirectoriesLeaveTheArchiveEmpty)
{
    TempDir dir;
    std::string good = BuildArchive(1, {{"a.cfs", "abc"}});
    std::string bad = good;
    PutI32At(bad, 4, 1000);
    auto file = dir.Write("bad.blo", bad);
    BlobArchive a(file.string(), false);
    EXPECT_TRUE(a.Entries().empty());
    EXPECT_FALSE(a.HasMember("a.cfs"));
    EXPECT_EQ(Load(a, "a.cfs"), "<none>");
}

// Another program saves the archive while it is open here: the next member read sees the new
// directory, whether the save kept the file (in place, through a second hard link) or put another
// in its place, and however little the size or the time moved: a save in place that puts the
// modification time back to the nanosecond still moves the inode change time.
TEST(BlobArchive, AnArchiveChangedOnDiskHasItsDirectoryReadAgain)
{
    const std::string before = BuildArchive(2, {{"a.cfs", "aaaa"}, {"b.wav", "bbbbbb"}});
    // The same size, the members in other places.
    const std::string sameSize = BuildArchive(2, {{"a.cfs", "bbbbbb"}, {"b.wav", "AAAA"}});
    const std::string larger = BuildArchive(2, {{"0.cfs", "0"}, {"a.cfs", "XY"}, {"b.wav", "zz"}});
    ASSERT_EQ(before.size(), sameSize.size());
    constexpr long kTimeLeft = -1;
    struct Case {
        const char* what;
        std::string after;
        bool inPlace;
        long laterBy; // nanoseconds past the old modification time it is set to; kTimeLeft: not set
        std::string a, b;
    } cases[] = {
        {"in place, larger", larger, true, kTimeLeft, "XY", "zz"},
        {"in place, the same size, a nanosecond later", sameSize, true, 1, "bbbbbb", "AAAA"},
        {"in place, the same size and time: only the inode change time moved", sameSize, true, 0, "bbbbbb", "AAAA"},
        {"replaced, the same size and time", sameSize, false, 0, "bbbbbb", "AAAA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto path = dir.Write("art.blo", before);
        const auto other = dir.path() / "other.blo";
        std::filesystem::create_hard_link(path, other);
        struct stat old {};
        ASSERT_EQ(::stat(path.c_str(), &old), 0);

        BlobArchive archive(path.string(), false);
        EXPECT_EQ(Load(archive, "a.cfs"), "aaaa");
        // The inode times come from a clock that moves in ticks: the save comes a tick later than
        // the file, as it would in use.
        for (timespec now{}; ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 &&
             (now.tv_sec < old.st_ctim.tv_sec ||
              (now.tv_sec == old.st_ctim.tv_sec && now.tv_nsec <= old.st_ctim.tv_nsec));)
            ::sched_yield();
        if (c.inPlace) {
            std::ofstream(other, std::ios::binary | std::ios::trunc) << c.after;
        } else {
            dir.Write("new.blo", c.after);
            std::filesystem::rename(dir.path() / "new.blo", path);
        }
        if (c.laterBy != kTimeLeft) {
            timespec times[2] = {old.st_atim, old.st_mtim};
            times[1].tv_nsec += c.laterBy;
            if (times[1].tv_nsec >= 1000000000) {
                times[1].tv_nsec -= 1000000000;
                ++times[1].tv_sec;
            }
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
            struct stat now {};
            ASSERT_EQ(::stat(path.c_str(), &now), 0);
            EXPECT_EQ(now.st_size, old.st_size);
            EXPECT_EQ(now.st_mtim.tv_sec, times[1].tv_sec);
            EXPECT_EQ(now.st_mtim.tv_nsec, times[1].tv_nsec);
        }
        EXPECT_EQ(Load(archive, "a.cfs"), c.a);
        EXPECT_EQ(Load(archive, "b.wav"), c.b);
        int32_t length = 0;
        std::FILE* f = archive.OpenMember("a.cfs", &length);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(ReadStream(f, length), c.a);
    }
}
