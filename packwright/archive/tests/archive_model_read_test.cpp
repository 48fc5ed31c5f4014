/*
 * Checks how ArchiveModel reads blob archives of versions 1 and 2, from bytes through ReadArchive
 * or from disk through OnOpenDocument. Most inputs start as a well-formed image from BuildArchive,
 * whose header, directory entries or length are then altered at offsets computed with EntryAt. The
 * outcomes fall into three groups: a full read, a read with zeros filled in and a message, and a
 * refusal that leaves the model as it was. Damage is reported through prompts.errors, while an
 * unknown version, short members and lack of memory go to prompts.messages.
 */
#include "packwright/archive/tests/doc_fixture.h"

#include "library/blob_directory.h"
#include "platform/testing_core/bytes_read.h"
#include "platform/testing_core/memory_limit.h"

#include <cstdlib>
#include <sys/stat.h>
#include <functional>

using namespace library;
using namespace packwright::archive;

namespace packwright::archive {

using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

const std::string kUnknownVersion =
    "This is an unknown blob file version. You need to update your Packwright to open it.";
// The refusal of a damaged archive names it and says why.
std::string Damaged(const std::filesystem::path& path, const std::string& reason)
{
    return "The blob file " + path.string() + " is damaged and was not read: " + reason + ".";
}
const std::string kUnreadable = "This blob file could not be read into memory.";
const std::string kShortMembers = "This blob file ends too soon. The missing end of these files was filled with zeros:";

// Opens a file of these bytes; the prompts keep what was shown.
bool OpenBytes(ArchiveModel& doc, const std::string& bytes, ScriptedPrompts& prompts, const TempDir& dir)
{
    // Going through a real file sets the path name too, and a second call with the same dir
    // overwrites the first file.
    return doc.OnOpenDocument(dir.Write("in.blo", bytes), prompts);
}

// The archive of a.cfs "aaaa" and b.wav "bbbbbb", data in that order, spoilt.
std::string Spoilt(int32_t version, const std::function<void(std::string&)>& spoil)
{
    // In version 2 the entries start at 8 and 48 and the data at 88, so a.cfs fills 88 to 91,
    // b.wav 92 to 97, and the file has 98 bytes. In version 1 the entries start at 8 and 30, the
    // data at 52, and the file has 62 bytes. EntryAt(version, 2) is therefore the first data byte.
    std::string s = BuildArchive(version, {{"a.cfs", "aaaa"}, {"b.wav", "bbbbbb"}});
    spoil(s);
    return s;
}

} // namespace

TEST(ArchiveModelRead, VersionOneIsSortedAndSavedAsVersionTwo)
{
    TempDir dir;
    ArchiveModel doc;
    ScriptedPrompts prompts;
    ASSERT_TRUE(OpenBytes(doc, BuildArchive(1, {{"b.cfs", "BBBB"}, {"a.wav", "AA"}}), prompts, dir));
    EXPECT_TRUE(prompts.Quiet());
    EXPECT_EQ(Dump(doc), "a.wav=AA|b.cfs=BBBB|");
    EXPECT_EQ(doc.Version(), 1);
    EXPECT_EQ(doc.Count(), 2);
    // Sorting the members on reading does not count as a change to the document.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), dir.path() / "in.blo");
    // Offsets as read: the data followed two 22-byte entries, b's first.
    EXPECT_EQ(doc.Members()[0].offset, 8 + 2 * 22 + 4);
    EXPECT_EQ(doc.Members()[1].offset, 8 + 2 * 22);

    ASSERT_TRUE(doc.OnSaveDocument(dir.path() / "out.blo", prompts));
    const std::string saved = ReadAll(dir.path() / "out.blo");
    EXPECT_EQ(saved, BuildArchive(2, {{"a.wav", "AA"}, {"b.cfs", "BBBB"}}));
    // Saving writes the data in list order and updates the offsets in the model: two 40-byte
    // entries end at 8 + 80 = 88, and the two bytes of a.wav put b.cfs at 90.
    EXPECT_EQ(doc.Members()[0].offset, 88);
    EXPECT_EQ(doc.Members()[1].offset, 90);
    EXPECT_EQ(doc.Version(), 1); // the version read stays the document's
}

TEST(ArchiveModelRead, ListOrderComparesNameBytes)
{
    // The list strings pin a stable sort on raw bytes: no case folding, no locale, and \xE9 (233)
    // after 'z' (122), which a signed char comparison would put first.
    struct Case {
        const char* what;
        std::vector<FixtureMember> file;
        std::string list;
    } cases[] = {
        {"case differs: two members, capital first", {{"a.cfs", "2"}, {"A.cfs", "1"}}, "A.cfs=1|a.cfs=2|"},
        {"equal names keep file order", {{"x.cfs", "1"}, {"w.cfs", "0"}, {"x.cfs", "2"}}, "w.cfs=0|x.cfs=1|x.cfs=2|"},
        {"a prefix sorts first", {{"ab.cfs", "2"}, {"ab", "1"}}, "ab=1|ab.cfs=2|"},
        {"bytes compare unsigned",
         {{"\xE9t\xE9.wav", "3"}, {"zoo.wav", "2"}, {"Zoo.wav", "1"}},
         "Zoo.wav=1|zoo.wav=2|\xE9t\xE9.wav=3|"},
        {"digits before letters", {{"b1", "3"}, {"10", "2"}, {"1", "1"}}, "1=1|10=2|b1=3|"},
    };
    for (const Case& c : cases) {
        for (int32_t version : {1, 2}) {
            ArchiveModel doc;
            ScriptedPrompts prompts;
            ASSERT_TRUE(doc.ReadArchive(AsBytes(BuildArchive(version, c.file)), prompts)) << c.what;
            EXPECT_EQ(Dump(doc), c.list) << c.what << " v" << version;
        }
    }
}

TEST(ArchiveModelRead, LongestNamesOfEachVersion)
{
    // One byte of each name field is kept for the terminator, which leaves 13 of 14 in version 1
    // and 31 of 32 in version 2. An empty name is accepted on reading and sorts first.
    const std::string n13(13, 'm'), n31(31, 'n');
    ArchiveModel doc;
    ScriptedPrompts prompts;
    ASSERT_TRUE(doc.ReadArchive(AsBytes(BuildArchive(1, {{n13, "x"}, {"", "e"}})), prompts));
    EXPECT_EQ(Dump(doc), "=e|" + n13 + "=x|");
    // Reading into the same model again replaces its members, so the dump below holds the new one
    // alone.
    ASSERT_TRUE(doc.ReadArchive(AsBytes(BuildArchive(2, {{n31, "y"}})), prompts));
    EXPECT_EQ(Dump(doc), n31 + "=y|");
    EXPECT_TRUE(prompts.Quiet());
}

TEST(ArchiveModelRead, MembersMayShareData)
{
    // Two entries over the same bytes: legal, and no more data than the file holds.
    std::string s = BuildArchive(2, {{"one", "shared"}, {"two", ""}});
    // In a version 2 entry the data offset sits at byte 32 and the size at byte 36. The second
    // entry is pointed at 88, where "shared" starts, and given its 6 bytes; the members then add
    // up to 12 bytes, well within the 94 of the file.
    PutI32At(s, EntryAt(2, 1) + 32, static_cast<int32_t>(EntryAt(2, 2)));
    PutI32At(s, EntryAt(2, 1) + 36, 6);
    ArchiveModel doc;
    ScriptedPrompts prompts;
    ASSERT_TRUE(doc.ReadArchive(AsBytes(s), prompts));
    EXPECT_EQ(Dump(doc), "one=shared|two=shared|");
}

TEST(ArchiveModelRead, UnknownVersionIsRefusedWithItsMessage)
{
    for (int32_t version : {0, 3, -1, 0x7FFFFFFF}) {
        std::string s = BuildArchive(2, {{"a.cfs", "data"}});
        PutI32At(s, 0, version);
        ArchiveModel doc;
        ScriptedPrompts prompts;
        EXPECT_FALSE(doc.ReadArchive(AsBytes(s), prompts)) << version;
        EXPECT_EQ(prompts.messages, std::vector<std::string>{kUnknownVersion}) << version;
        EXPECT_EQ(doc.Count(), 0);
        // Version 0 together with a count of 0 is the state of a model that has read nothing.
        EXPECT_EQ(doc.Version(), 0);
    }
}

TEST(ArchiveModelRead, DamagedArchivesAreRefusedWhole)
{
    struct Case {
        const char* what;
        int32_t version;
        std::function<void(std::string&)> spoil;
        std::string reason;
    };
    // A directory is refused if it cannot fit: count 9 needs 8 + 9 * 40 = 368 bytes out of 98, and
    // the huge count would overflow 32-bit arithmetic. A member is refused if its offset is
    // negative or beyond the end, its size is negative, or its size exceeds the whole file, as 200
    // does against 98; that last case names the member. Cutting the version 1 file to 55 bytes
    // leaves b.wav starting at 56, outside it.
    const Case cases[] = {
        {"empty file", 2, [](std::string& s) { s.clear(); }, "the file ends inside its header"},
        {"header cut to 7 bytes", 2, [](std::string& s) { s.resize(7); }, "the file ends inside its header"},
        {"header only, count 2", 1, [](std::string& s) { s.resize(8); }, "the file ends inside its directory"},
        {"directory cut inside an entry", 2, [](std::string& s) { s.resize(EntryAt(2, 1) + 20); },
         "the file ends inside its directory"},
        {"v1 directory cut inside an entry", 1, [](std::string& s) { s.resize(EntryAt(1, 1) + 5); },
         "the file ends inside its directory"},
        {"count past the file", 2, [](std::string& s) { PutI32At(s, 4, 9); }, "the file ends inside its directory"},
        {"huge count", 2, [](std::string& s) { PutI32At(s, 4, 0x7FFFFFFF); }, "the file ends inside its directory"},
        {"negative count", 1, [](std::string& s) { PutI32At(s, 4, -2); }, "its member count is negative"},
        {"the last member longer than the file", 2, [](std::string& s) { PutI32At(s, EntryAt(2, 1) + 36, 200); },
         "its member b.wav lies past the end of the file"},
        {"the first member longer than the file", 1, [](std::string& s) { PutI32At(s, EntryAt(1, 0) + 18, 300); },
         "its member a.cfs lies past the end of the file"},
        {"a member past the end of a cut file", 1, [](std::string& s) { s.resize(EntryAt(1, 2) + 3); },
         "a member lies outside the file"},
        {"offset far past the end", 2, [](std::string& s) { PutI32At(s, EntryAt(2, 0) + 32, 0x7FFFFF00); },
         "a member lies outside the file"},
        {"negative offset", 1, [](std::string& s) { PutI32At(s, EntryAt(1, 0) + 14, -4); },
         "a member lies outside the file"},
        {"negative size", 2, [](std::string& s) { PutI32At(s, EntryAt(2, 1) + 36, -1); },
         "a member lies outside the file"},
        {"v2 name without terminator", 2, [](std::string& s) { s.replace(EntryAt(2, 0), 32, std::string(32, 'n')); },
         "a member name has no end"},
        {"v1 name without terminator", 1, [](std::string& s) { s.replace(EntryAt(1, 1), 14, std::string(14, 'n')); },
         "a member name has no end"},
    };
    for (const Case& c : cases) {
        ArchiveModel doc;
        ScriptedPrompts prompts;
        // The bytes come from memory here; the path serves to name the archive in the error text.
        EXPECT_FALSE(doc.ReadArchive(AsBytes(Spoilt(c.version, c.spoil)), prompts, "/blobs/in.blo")) << c.what;
        EXPECT_EQ(prompts.errors, std::vector<std::string>{Damaged("/blobs/in.blo", c.reason)}) << c.what;
        EXPECT_TRUE(prompts.messages.empty()) << c.what;
        EXPECT_EQ(doc.Count(), 0) << c.what;
        EXPECT_EQ(doc.Version(), 0) << c.what;
    }
}

TEST(ArchiveModelRead, MembersTheFileEndsInsideKeepWhatWasReadAndAreNamed)
{
    const std::string head = kShortMembers + std::string("\n");
    struct Case {
        const char* what;
        int32_t version;
        std::function<void(std::string&)> spoil;
        std::string list;
        std::string message;
    };
    // A member that starts no later than the end of the file and is no longer than the file is
    // kept and padded with zeros. In the first case 60 of 62 bytes remain, so b.wav at 56 has four
    // real bytes and two zeros. In the second the file ends at 92, exactly where b.wav starts, and
    // all six are zeros. In the third a.cfs claims 88 to 99 of a 98-byte file, so it takes in the
    // bytes of b.wav, gets two zeros, and b.wav still reads in full.
    const Case cases[] = {
        {"the last member cut by two bytes", 1, [](std::string& s) { s.resize(s.size() - 2); },
         "a.cfs=aaaa|b.wav=bbbb" + std::string(2, '\0') + "|", head + "b.wav"},
        {"the file ends where the last member starts", 2, [](std::string& s) { s.resize(EntryAt(2, 2) + 4); },
         "a.cfs=aaaa|b.wav=" + std::string(6, '\0') + "|", head + "b.wav"},
        {"a member whose length runs past the end over the next", 2,
         [](std::string& s) { PutI32At(s, EntryAt(2, 0) + 36, 12); },
         "a.cfs=aaaabbbbbb" + std::string(2, '\0') + "|b.wav=bbbbbb|", head + "a.cfs"},
    };
    for (const Case& c : cases) {
        ArchiveModel doc;
        ScriptedPrompts prompts;
        ASSERT_TRUE(doc.ReadArchive(AsBytes(Spoilt(c.version, c.spoil)), prompts)) << c.what;
        EXPECT_EQ(Dump(doc), c.list) << c.what;
        EXPECT_EQ(prompts.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(doc.Version(), c.version) << c.what;
        // Padding with zeros does not mark the document as modified.
        EXPECT_FALSE(doc.IsModified()) << c.what;
    }

    // Twenty names at most, then how many more: 25 members of one byte at the very end.
    std::vector<FixtureMember> members;
    for (int i = 0; i < 25; ++i)
        members.push_back({"m" + std::string(1, static_cast<char>('a' + i)), "x"});
    std::string s = BuildArchive(2, members);
    // Cutting at 8 + 25 * 40 = 1008 drops all the data. Each entry is then pointed at 1008, the
    // end of the file, which is still a valid start, so all 25 members are short by their single
    // byte.
    s.resize(EntryAt(2, 25));
    for (size_t i = 0; i < 25; ++i)
        PutI32At(s, EntryAt(2, i) + 32, static_cast<int32_t>(s.size()));
    ArchiveModel doc;
    ScriptedPrompts prompts;
    ASSERT_TRUE(doc.ReadArchive(AsBytes(s), prompts));
    EXPECT_EQ(doc.Count(), 25);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const std::string& text = prompts.messages[0];
    EXPECT_EQ(text.substr(0, head.size() + 5), head + "ma\nmb");
    // The names run from ma to my. The twentieth is mt, which leaves five to be counted, and mu
    // must not appear.
    EXPECT_NE(text.find("\nmt\n... and 5 more."), std::string::npos) << text;
    EXPECT_EQ(text.find("mu"), std::string::npos);
}

TEST(ArchiveModelRead, AShortArchiveOpensAndSavesItsZeros)
{
    TempDir dir;
    std::string s = BuildArchive(2, {{"a.cfs", "aaaa"}, {"b.wav", "bbbbbb"}});
    s.pop_back();
    ArchiveModel doc;
    ScriptedPrompts prompts;
    ASSERT_TRUE(OpenBytes(doc, s, prompts, dir));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{kShortMembers + std::string("\nb.wav")});
    EXPECT_EQ(doc.PathName(), dir.path() / "in.blo");
    ASSERT_TRUE(doc.OnSaveDocument(dir.path() / "out.blo", prompts));
    // The saved archive is whole again: the zero that stood in for the lost byte is written as
    // ordinary data, so reading it back would find nothing short.
    EXPECT_EQ(ReadAll(dir.path() / "out.blo"),
              BuildArchive(2, {{"a.cfs", "aaaa"}, {"b.wav", std::string("bbbbb\0", 6)}}));
}

// A head the file cannot hold refuses the file before the rest is read: in a child whose memory
// would not hold the file, on sparse files, having read no more than a head.
TEST(ArchiveModelRead, ArchivesWhoseHeadsTheFileCannotHoldAreRefusedUnread)
{
    TempDir dir;
    const uint64_t gib = uint64_t{1} << 30;
    auto head = [](int32_t version, int32_t count) {
        std::string s;
        PutI32(s, version);
        PutI32(s, count);
        return s;
    };
    // A directory whose one member lies at `offset` with `length` bytes.
    auto member = [](int32_t offset, int32_t length) {
        std::string s = BuildArchive(2, {{"a.cfs", ""}});
        PutI32At(s, EntryAt(2, 0) + 32, offset);
        PutI32At(s, EntryAt(2, 0) + 36, length);
        return s;
    };
    // Each file fails on its head alone. For count.blo the directory would need 8 + 2147483647 *
    // 40 = 85899345888 bytes, a sum that has to be made in 64 bits. In member.blo the offset
    // already lies beyond 1 GiB, so that error wins over the excessive length; in length.blo the
    // offset 100 is inside, so the length is blamed and the member named. One of error and message
    // is filled in each case and selects the list to check.
    const struct Case {
        std::filesystem::path path;
        std::string error; // empty for a message
        std::string message;
    } cases[] = {
        {WriteHugeDirectoryArchive(dir.path() / "huge.blo"), "the file is larger than 2147483648 bytes", ""},
        {WriteSparseFile(dir.path() / "past.blo", BuildArchive(2, {{"a.cfs", ""}}), kMaxBlobArchiveBytes + 1),
         "the file is larger than 2147483648 bytes", ""},
        {WriteSparseFile(dir.path() / "count.blo", head(2, 0x7FFFFFFF), gib),
         "the file holds 1073741824 bytes, fewer than the 85899345888 its head promises", ""},
        {WriteSparseFile(dir.path() / "negative.blo", head(2, -1), gib), "its member count is negative", ""},
        {WriteSparseFile(dir.path() / "version.blo", head(7, 1), gib), "",
         "This is an unknown blob file version. You need to update your Packwright to open it."},
        {WriteSparseFile(dir.path() / "member.blo", member(0x7FFFFFF0, 0x7FFFFFFF), gib),
         "a member lies outside the file", ""},
        {WriteSparseFile(dir.path() / "length.blo", member(100, 0x7FFFFFFF), gib),
         "its member a.cfs lies past the end of the file", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(platform::testing_support::InCappedChild([&] {
            ArchiveModel doc;
            ScriptedPrompts prompts;
            bool opened = true;
            const uint64_t bytes =
                platform::testing_support::BytesReadBy([&] { opened = doc.OnOpenDocument(c.path, prompts); });
            const bool refused = !opened && doc.Count() == 0 && doc.PathName().empty();
            const bool said = c.error.empty()
                ? prompts.errors.empty() && prompts.messages == std::vector<std::string>{c.message}
                : prompts.messages.empty() && prompts.errors == std::vector<std::string>{Damaged(c.path, c.error)};
            // The checks are folded into one returned value because a failed EXPECT inside a child
            // process would not reach the results of the parent.
            return refused && said && bytes <= platform::testing_support::kHeadReadBound;
        })) << c.path;
    }
}

TEST(ArchiveModelRead, AnArchiveTheMemoryCannotHoldIsRefusedWithAMessage)
{
    if (!platform::testing_support::CanLimitMemory())
        GTEST_SKIP() << "sanitizer builds cannot limit their address space";
    TempDir dir;
    // The head is valid and promises no members, so the checks on it pass and the refusal has to
    // come from trying to hold 1 GiB under a limit of 256 MiB.
    const auto path = WriteSparseFile(dir.path() / "large.blo", BuildArchive(2, {}), uint64_t{1} << 30);
    // The limit is set in the child that EXPECT_EXIT starts, which keeps it away from the other
    // tests. The parent sees just the exit code, so both conditions are packed into it.
    EXPECT_EXIT(
        {
            platform::testing_support::LimitAddressSpace(256u << 20);
            ArchiveModel doc;
            ScriptedPrompts prompts;
            const bool opened = doc.OnOpenDocument(path, prompts);
            std::exit(!opened && prompts.messages == std::vector<std::string>{kUnreadable} ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ArchiveModelRead, OverlappingMembersCannotOutgrowTheFile)
{
    // 200 entries over one 4 KiB block would ask for 800 KiB from a file of 12 KiB.
    std::vector<FixtureMember> members(200, FixtureMember{"x", ""});
    members[0].data = std::string(4096, 'd');
    std::string s = BuildArchive(2, members);
    // Entry 0 already owns the block at 8 + 200 * 40 = 8008; the other 199 are pointed at it. Each
    // member fits on its own, so a check per member would pass them all. The sum of sizes, 200 *
    // 4096 = 819200 against a file of 12104 bytes, is what gets the archive refused.
    for (size_t i = 1; i < members.size(); ++i) {
        PutI32At(s, EntryAt(2, i) + 32, static_cast<int32_t>(EntryAt(2, members.size())));
        PutI32At(s, EntryAt(2, i) + 36, 4096);
    }
    ArchiveModel doc;
    ScriptedPrompts prompts;
    EXPECT_FALSE(doc.ReadArchive(AsBytes(s), prompts, "x.blo"));
    EXPECT_EQ(prompts.errors,
              std::vector<std::string>{Damaged("x.blo", "its members share more data than the file holds")});
    EXPECT_EQ(doc.Count(), 0);
}

TEST(ArchiveModelRead, FailedOpenLeavesTheArchiveAsItWas)
{
    TempDir dir;
    const std::string bad = BuildArchive(3, {{"a.cfs", "a"}});
    const auto badPath = dir.Write("bad.blo", bad);
    // The messages field counts messages and errors together. It is 0 where the path cannot be
    // read as a regular file, since the model then returns false without a prompt of its own.
    struct Case {
        const char* what;
        std::filesystem::path path;
        size_t messages;
    } cases[] = {
        {"unknown version", badPath, 1},
        {"damaged", dir.Write("short.blo", std::string("\x02\0\0\0", 4)), 1},
        {"missing file (the framework reports it)", dir.path() / "missing.blo", 0},
        {"a folder", dir.path(), 0},
        {"a named pipe", dir.path() / "pipe.blo", 0},
    };
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // model that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.blo").c_str(), 0600), 0);
    for (const Case& c : cases) {
        ArchiveModel doc;
        RecordingView view;
        doc.SetView(&view);
        ScriptedPrompts prompts;
        const auto good = dir.Write("good.blo", BuildArchive(2, {{"k.cfs", "kept"}}));
        ASSERT_TRUE(doc.OnOpenDocument(good, prompts));
        // The flag is set and the recorded rows are cleared after the good open, so that a failed
        // open which reset the flag or touched the view would show up below.
        doc.SetModifiedFlag(true);
        view.rows.clear();

        EXPECT_FALSE(doc.OnOpenDocument(c.path, prompts)) << c.what;
        EXPECT_EQ(prompts.messages.size() + prompts.errors.size(), c.messages) << c.what;
        EXPECT_EQ(Dump(doc), "k.cfs=kept|") << c.what;
        EXPECT_EQ(doc.Version(), 2) << c.what;
        EXPECT_EQ(doc.PathName(), good) << c.what;
        EXPECT_TRUE(doc.IsModified()) << c.what;
        EXPECT_EQ(view.rows, "") << c.what;
    }
    EXPECT_EQ(ReadAll(badPath), bad);
}

TEST(ArchiveModelRead, OpeningReplacesTheDocument)
{
    TempDir dir;
    ArchiveModel doc;
    RecordingView view;
    doc.SetView(&view);
    ScriptedPrompts prompts;
    ASSERT_TRUE(doc.AddMember("old.cfs", Data("o"), prompts).added);
    ASSERT_TRUE(doc.IsModified());

    ASSERT_TRUE(doc.OnOpenDocument(dir.Write("a.blo", BuildArchive(2, {{"n.wav", "new"}, {"m.cfs", ""}})), prompts));
    EXPECT_EQ(Dump(doc), "m.cfs=|n.wav=new|");
    EXPECT_FALSE(doc.IsModified());
    // Opening and filling together must give one clear and one row for each new member, with no
    // trace of old.cfs.
    doc.FillView();
    EXPECT_EQ(view.rows, "clear|m.cfs 0|n.wav 3|");

    // An empty archive opens, and a list that had nothing is not emptied again.
    view.rows.clear();
    // The first open drops two members and clears the view; the second finds the model already
    // empty, so just one "clear|" is recorded. The version is taken from the header even when
    // there are no members.
    ASSERT_TRUE(doc.OnOpenDocument(dir.Write("e.blo", BuildArchive(1, {})), prompts));
    ASSERT_TRUE(doc.OnOpenDocument(dir.Write("e.blo", BuildArchive(1, {})), prompts));
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_EQ(doc.Version(), 1);
    EXPECT_EQ(view.rows, "clear|");
    EXPECT_TRUE(prompts.Quiet());
}

} // namespace packwright::archive
