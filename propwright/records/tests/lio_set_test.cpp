/*
 * Checks the set of level objects as a container and as a file: which lines become records, how
 * ids lead to them, what happens at the limits, and what is reported. Most tests write a small
 * file into a folder of their own, read it into a set and compare ids or written lines. A set
 * keeps its records in file order beside an index by id, and the tests look at both.
 */
#include "library/testing/huge_file_refusal.h"
#include "platform/testing_core/test_dir.h"
#include "library/message_sink.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/text_lio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace library;
using namespace propwright::records;

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder and helpers to make and read files in it. The test's name is
// part of the folder's name, so tests of this fixture do not meet in one folder.
class LioSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
            ("lio_set_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was stopped may have left files behind, so the folder is emptied before use
        // as well as after.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // With an error code the removal does not throw, so a failed clean-up cannot turn into a
        // test failure.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path WriteText(const std::string& name, const std::string& text)
    {
        fs::path p = dir_ / name;
        // Binary mode keeps the line ends as given. The stream is a temporary, so the file is
        // closed by the end of the statement and can be read at once.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    static std::string ReadBytes(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Lists the ids in the order of the set, so one comparison checks both membership and order.
    static std::vector<int32_t> Ids(const LioSet& set)
    {
        std::vector<int32_t> ids;
        for (int i = 0; i < set.Count(); ++i)
            ids.push_back(set.At(i)->id);
        return ids;
    }

    // Makes a door line of the current version without a line end, which the caller adds. The name
    // goes in as it is, so it must hold no double quote.
    static std::string Door(int id, const std::string& name = "D")
    {
        return "1,v25," + std::to_string(id) + ",\"" + name +
            "\",0,0,0,0,0,-3,0,0,0,0,0,0,0,0,,,0,0,0,0,0,0,,,0,0,,,0,0";
    }

    fs::path dir_;
};

} // namespace

TEST_F(LioSetTest, GoldenFileWithEveryKindRoundTripsByteForByte)
{
    const fs::path golden = KES_TEST_DATA "/every_kind.lio";
    LioSet set(golden);
    ASSERT_EQ(set.Count(), 10);
    for (int i = 0; i < set.Count(); ++i) {
        EXPECT_EQ(set.At(i)->TypeCode(), i + 1);
        EXPECT_EQ(set.At(i)->version, 25);
        // Compares pointers: the index must lead to the very object in the list.
        EXPECT_EQ(set.FindById(i + 1), set.At(i));
    }
    const fs::path out = dir_ / "out.lio";
    ASSERT_TRUE(set.WriteFile(out));
    EXPECT_EQ(ReadBytes(out), ReadBytes(golden));

    // Reading what was written gives the same set again.
    LioSet again(out);
    ASSERT_EQ(again.Count(), set.Count());
    for (int i = 0; i < set.Count(); ++i)
        EXPECT_EQ(again.At(i)->WriteLine(), set.At(i)->WriteLine());
}

TEST_F(LioSetTest, ReadingSkipsOtherLinesAndKeepsTheFirstHolderOfAnId)
{
    // Each dropped line fails for its own reason: a comment, an empty line, a space before the
    // type code, no type code, the unknown code 11, an id already held by 7, and the ids 2048 and
    // -1 just outside 0 to 2047. The last line has no line end and is still read.
    const std::string text = "; a comment\r\n"
                             "\r\n" +
        (" " + Door(1)) + "\r\n" + "v25,2,\"x\"\r\n" + "11,v25,3,\"Unknown kind\",0,0\r\n" + Door(7, "First") +
        "\n" + // LF alone is a line end too
        "8,v25,7,\"Second\",0,0,0,0,0,-3,0,0,\"dropped\"\r\n" + Door(2048) + "\r\n" + Door(-1) + "\r\n" +
        "1,v23,20,\"Old\",0,0,0,0,0,-3,1,2,3,4,500,0,,,0,0,0,0,0,0,,,0,0,,,0,0\r\n" + Door(2047);
    LioSet set(WriteText("mixed.lio", text));
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{7, 20, 2047}));
    EXPECT_EQ(set.FindById(7)->name, "First");
    EXPECT_EQ(set.FindById(7)->TypeCode(), DoorLio::kTypeCode);
    // The record remembers the version it was read with, even though writing would use the current
    // one.
    EXPECT_EQ(set.FindById(20)->version, 23);
    EXPECT_EQ(set.FindById(2048), nullptr);
    EXPECT_EQ(set.FindById(-1), nullptr);
}

TEST_F(LioSetTest, AddRefusesBadTakenAndSurplusIds)
{
    LioSet set;
    auto make = [](int id) {
        auto r = std::make_unique<TextLio>();
        r->id = id;
        return r;
    };
    EXPECT_EQ(set.Add(make(5)), LioSet::AddResult::kAdded);
    EXPECT_EQ(set.Add(make(5)), LioSet::AddResult::kIdTaken);
    EXPECT_EQ(set.Add(make(2048)), LioSet::AddResult::kBadId);
    EXPECT_EQ(set.Add(make(-1)), LioSet::AddResult::kBadId);
    EXPECT_EQ(set.Count(), 1);

    // Id 5 is already in, so the loop adds the other ids from 0 to 1999 and ends with 2000
    // objects. The ASSERT matters: if an Add were refused, the count would not grow and the loop
    // would not end as planned.
    for (int id = 0; set.Count() < LioSet::kCapacity; ++id) {
        if (id != 5) {
            ASSERT_EQ(set.Add(make(id)), LioSet::AddResult::kAdded);
        }
    }
    EXPECT_TRUE(set.IsFull());
    // 2047 is a valid and free id, so only the capacity can be the reason for the refusal. The
    // same id is accepted once an object has been removed.
    EXPECT_EQ(set.Add(make(2047)), LioSet::AddResult::kFull);
    EXPECT_EQ(set.FindById(2047), nullptr);
    set.RemoveById(0);
    EXPECT_FALSE(set.IsFull());
    EXPECT_EQ(set.Add(make(2047)), LioSet::AddResult::kAdded);
}

TEST_F(LioSetTest, AFileOfMoreObjectsThanTheSetHoldsKeepsTheFirst2000AndSaysSo)
{
    std::vector<std::string> reports;
    // Collects reports in place of the usual sink. The lambda refers to a local vector, so the
    // previous sink is put back before the vector goes away.
    const MessageSink previous = SetMessageSink([&](const char* text) {
        reports.push_back(text);
        return 0;
    });
    // 48 lines past the capacity; a taken id among them is dropped without a word, as always.
    std::string text;
    for (int id = 0; id < 2048; ++id)
        text += Door(id) + "\r\n";
    // The ids 0 to 2047 are 2048 lines, 48 more than fit. This line repeats id 5 and must not
    // raise the reported number to 49.
    text += Door(5) + "\r\n";
    const fs::path many = WriteText("many.lio", text);
    LioSet set(many);
    // The text is cut just before id 2000, which leaves exactly 2000 lines. A file that just fits
    // must cause no report, so the one report expected below belongs to the larger file.
    LioSet full(WriteText("full.lio", text.substr(0, text.find(Door(2000)))));
    SetMessageSink(previous);

    ASSERT_EQ(set.Count(), LioSet::kCapacity);
    EXPECT_EQ(set.At(1999)->id, 1999);
    EXPECT_EQ(set.FindById(2000), nullptr);
    EXPECT_EQ(full.Count(), LioSet::kCapacity);
    EXPECT_EQ(reports,
              std::vector<std::string>{"The level objects file " + many.string() +
                                       " holds more than 2000 objects: 48 object lines were not read."});
}

TEST_F(LioSetTest, RemoveKeepsTheOrderOfTheOthers)
{
    LioSet set(WriteText("three.lio", Door(4) + "\r\n" + Door(9) + "\r\n" + Door(2) + "\r\n"));
    ASSERT_EQ(set.Count(), 3);
    set.RemoveById(4);
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{9, 2}));
    EXPECT_EQ(set.FindById(4), nullptr);
    // Ids that index nothing change nothing.
    set.RemoveById(4);
    set.RemoveById(3000);
    set.RemoveById(-7);
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{9, 2}));
}

TEST_F(LioSetTest, RebuildIndexFollowsEditedIds)
{
    LioSet set(WriteText("two.lio", Door(1) + "\r\n" + Door(2) + "\r\n"));
    // Ids can be edited in place, and the index learns of it only through RebuildIndex.
    set.At(0)->id = 30;
    set.At(1)->id = 5000; // an id the index cannot hold
    set.RebuildIndex();
    EXPECT_EQ(set.FindById(30), set.At(0));
    EXPECT_EQ(set.FindById(1), nullptr);
    EXPECT_EQ(set.FindById(2), nullptr);
    set.RemoveById(30);
    // The object with id 5000 cannot be found by id, but it is still in the list and is not lost.
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{5000}));
}

TEST_F(LioSetTest, LongPhysicalLinesArriveInPieces)
{
    // The piece after the first 8,191 characters is a line of its own: here a door of id 3.
    std::string first = Door(1, std::string(8191, 'a'));
    // The start of the line takes 9 characters, so the cut falls inside the name after 8182
    // letters. The first piece has no closing quote or further fields, yet it still gives a door,
    // with its name cut to 31 letters.
    first.resize(8191);
    LioSet set(WriteText("long.lio", first + Door(3) + "\r\n"));
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(set.At(0)->name, std::string(31, 'a'));
}

TEST_F(LioSetTest, UnreadableAndUnwritableFiles)
{
    LioSet set;
    EXPECT_FALSE(set.ReadFile(dir_ / "missing.lio"));
    EXPECT_EQ(set.Count(), 0);

    // Fills the set first, so that the failed writes below are about the target and not about an
    // empty set.
    ASSERT_TRUE(set.ReadFile(KES_TEST_DATA "/every_kind.lio"));
    std::string error;
    // The folder is missing and is not created; the reason comes back in error, which the caller
    // may also leave out.
    EXPECT_FALSE(set.WriteFile(dir_ / "no_such_folder" / "x.lio", &error));
    EXPECT_FALSE(error.empty());
    // A folder where the file should be stays a folder.
    fs::create_directories(dir_ / "taken.lio" / "inner");
    EXPECT_FALSE(set.WriteFile(dir_ / "taken.lio"));
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.lio" / "inner"));
}

// Needs no fixture, as it brings its own temporary folder. The callback tells the shared check
// whether the set stayed empty after meeting the huge file.
TEST(LioSetFile, AFileLargerThanTheSetHoldsIsRefusedUnread)
{
    platform::testing_support::TempDir dir;
    EXPECT_TRUE(RefusesHugeFile(dir.path() / "huge.lio", "1,0,0\r\n", "The level objects file ",
                                [](const fs::path& path) { return LioSet(path).Count() == 0; }));
}

// A file read for editing notes which numbers it cut to their fields' width and what the fields
// keep, naming each record; a file read for look-ups notes nothing. Ids and values that fit are
// read as ever.
TEST_F(LioSetTest, AFileReadForEditingNotesWhatItCutToAFieldsWidth)
{
    std::vector<std::string> reports;
    const MessageSink previous = SetMessageSink([&](const char* text) {
        reports.push_back(text);
        return 0;
    });
    // Door 1 holds nothing to cut. In the second line -32768 is the lowest int16 and fits, while
    // 500000, -40000 and 70000 do not.
    const fs::path path = WriteText("wide.lio",
                                    Door(1) + "\r\n" +
                                        "1,v25,2,\"Wide\",500000,-32768,-40000,16,0,-3,0,0,0,0,70000,0,0,0,,,0,0,0,0,0,"
                                        "0,,,0,0,,,0,0\r\n");
    LioSet looked(path);
    std::vector<KeptValue> kept;
    LioSet edited;
    ASSERT_TRUE(edited.ReadFile(path, ReportStream(), &kept));
    // The sink is put back before the checks, and both reads must have left reports empty: cut
    // values are handed over in kept and not shown as messages.
    SetMessageSink(previous);
    EXPECT_EQ(reports, std::vector<std::string>{});

    // Each inner entry holds the field's place in the line, counted from 1, its width in bits, the
    // text as read and the value kept. 500000 less 8 times 65536 is -24288, -40000 plus 65536 is
    // 25536, and 70000 less 65536 is 4464.
    EXPECT_EQ(kept,
              (std::vector<KeptValue>{{2, "object", 2, "Wide", {5, 16, "500000", -24288}},
                                      {2, "object", 2, "Wide", {7, 16, "-40000", 25536}},
                                      {2, "object", 2, "Wide", {15, 16, "70000", 4464}}}));
    const auto* door = static_cast<const DoorLio*>(edited.FindById(2));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->x, -24288);
    EXPECT_EQ(door->y, -32768);
    EXPECT_EQ(door->openOdds, 4464);
    // Noting the cut values must not change which objects are read.
    EXPECT_EQ(edited.Count(), looked.Count());
}
