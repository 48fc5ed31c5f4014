/*
 * Checks the item set as a container and as a file reader and writer. Records are kept in the
 * order they were added, and an index by id, limited to 0 to 5100, serves FindById. Editing an id
 * in place leaves that index stale until RebuildIndex is called. Reading a file adds its records
 * to the set, and ReadNestedFiles then follows the files that nested records name. Problems go to
 * a report stream or, when none is given, to the message sink.
 */
#include "item_test_support.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace item_test;
using namespace library;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

std::string AmmoLine(int32_t id, const std::string& name = "", const std::string& category = "")
{
    AmmoItem a;
    a.id = id;
    a.name = name;
    a.category = category;
    return a.Line();
}

std::string NestedLine(int32_t id, const std::string& file)
{
    NestedItem n;
    n.id = id;
    n.nestedFile = file;
    return n.Line();
}

// Gives the ids in stored order, so comparing them checks the order of the records as well as
// which ones are present.
std::vector<int32_t> Ids(const ItemSet& set)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < set.Count(); ++i)
        ids.push_back(set.At(i)->id);
    return ids;
}

} // namespace

TEST(ItemSet, ReadsRecordLinesFirstIdWins)
{
    TempDir dir;
    // Only lines that start directly with a known type code give a record. The last line has no
    // line ending and must still be read. The second record with id 40 is dropped without a
    // report.
    const std::string text = "; item file\r\n" + AmmoLine(1) + "\r\n" + AmmoLine(40, "first") + "\r\n" + " " +
        AmmoLine(41) + "\r\n" +                                     // a blank in front
        "x" + AmmoLine(42) + "\r\n" + "2,v57,43\r\n99,v57,44\r\n" + // no such kinds
        "\r\n" + AmmoLine(40, "second") + "\n" +                    // a bare LF ends a line too
        AmmoLine(3);
    auto path = dir.Write("items.itm", text);
    std::ostringstream report;
    ItemSet set(path, report);
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{1, 40, 3}));
    EXPECT_EQ(set.FindById(40)->name, "first");
    EXPECT_EQ(report.str(), "");
}

TEST(ItemSet, LongLinesArriveInPieces)
{
    struct Case {
        std::string secondPiece;
        std::vector<int32_t> ids;
    } cases[] = {
        {AmmoLine(61), {60, 61}},
        {"x" + AmmoLine(61), {60}},
    };
    for (const auto& c : cases) {
        // This piece is exactly 8191 characters long, so the text after it is read as a line of
        // its own: it gives a record if it starts like one and is skipped if it does not.
        std::string first = "4,v57,60,\"n\",\"c\",\"\",\"";
        first += std::string(8191 - first.size(), 'd');
        TempDir dir;
        ItemSet set(dir.Write("long.itm", first + c.secondPiece + "\r\n"));
        EXPECT_EQ(Ids(set), c.ids);
        // The 21 characters before the description are the type, version and id with their commas
        // (9), the name and category (4 each), the empty skill logic (3) and the opening quote.
        // The description never gets a closing quote and takes the rest of the piece.
        EXPECT_EQ(set.FindById(60)->description.size(), 8191 - 21u);
    }
}

// Ids out of range line by line; the records beyond the capacity in one line for the file.
TEST(ItemSet, RecordsItCannotHoldAreReported)
{
    TempDir dir;
    // Both ids lie just outside the range. They are reported with their line numbers and use up no
    // room, so the 2000 records that follow all fit.
    std::string text = AmmoLine(-1) + "\r\n" + AmmoLine(5101) + "\r\n";
    for (int id = 0; id < ItemSet::kCapacity; ++id)
        text += AmmoLine(id) + "\r\n";
    // An id already present is passed over even when the set is full. It is not among the 10
    // unread lines, which are ids 4000 to 4009.
    text += AmmoLine(0) + "\r\n";
    for (int id = 4000; id < 4010; ++id)
        text += AmmoLine(id) + "\r\n";
    auto path = dir.Write("full.itm", text);
    std::ostringstream report;
    ItemSet set;
    // Records that could not be stored do not make the read fail; false is kept for a file that
    // cannot be read.
    EXPECT_TRUE(set.ReadFile(path, report));
    EXPECT_EQ(set.Count(), ItemSet::kCapacity);
    EXPECT_EQ(set.FindById(4000), nullptr);
    const std::string p = path.string();
    EXPECT_EQ(report.str(),
              p + "(1): item id -1 is outside 0 to 5100, not stored\n" + p +
                  "(2): item id 5101 is outside 0 to 5100, not stored\nThe item file " + p +
                  " holds more than 2000 items: 10 item lines were not read.\n");
}

TEST(ItemSet, AddRemoveAndIndex)
{
    ItemSet set;
    // The set takes ownership of the record, so later steps reach it through FindById or At.
    auto add = [&](int32_t id) {
        auto a = std::make_unique<AmmoItem>();
        a->id = id;
        return set.Add(std::move(a));
    };
    EXPECT_EQ(add(5), RecordAddResult::kAdded);
    EXPECT_EQ(add(0), RecordAddResult::kAdded);
    EXPECT_EQ(add(5100), RecordAddResult::kAdded);
    // The refusals leave the set as it was, which the list of ids below confirms.
    EXPECT_EQ(add(5), RecordAddResult::kIdTaken);
    EXPECT_EQ(add(-1), RecordAddResult::kBadId);
    EXPECT_EQ(add(5101), RecordAddResult::kBadId);
    EXPECT_EQ(set.Add(nullptr), RecordAddResult::kNoRecord);
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{5, 0, 5100}));

    // Removing an id no record holds changes nothing.
    for (int32_t id : {7, -1, 5101, 1 << 30})
        set.RemoveById(id);
    EXPECT_EQ(set.Count(), 3);

    // An edited id is found once the index is rebuilt.
    ItemRecord* r = set.FindById(5);
    r->id = 9;
    set.RebuildIndex();
    EXPECT_EQ(set.FindById(9), r);
    EXPECT_EQ(set.FindById(5), nullptr);
    EXPECT_EQ(set.FindById(-1), nullptr);
    EXPECT_EQ(set.FindById(5101), nullptr);

    // Two records with one id: the later one is indexed, and removing it leaves the other.
    set.FindById(0)->id = 9;
    set.RebuildIndex();
    EXPECT_EQ(set.FindById(9), set.At(1));
    set.RemoveById(9);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.At(0), r);
    // Removing the indexed record empties the entry for 9. The other record with that id stays
    // hidden until the next rebuild.
    EXPECT_EQ(set.FindById(9), nullptr);
    set.RebuildIndex();
    EXPECT_EQ(set.FindById(9), r);

    // A full set takes no more.
    ItemSet full;
    for (int32_t id = 0; id < ItemSet::kCapacity; ++id) {
        auto a = std::make_unique<AmmoItem>();
        a->id = id;
        ASSERT_EQ(full.Add(std::move(a)), RecordAddResult::kAdded);
    }
    auto extra = std::make_unique<AmmoItem>();
    // A free id within the range, so only the lack of room can refuse it.
    extra->id = 5000;
    EXPECT_TRUE(full.IsFull());
    EXPECT_EQ(full.Add(std::move(extra)), RecordAddResult::kFull);
    EXPECT_EQ(full.FindById(5000), nullptr);
}

// A plain name gives the first match in stored order, so "LASER" finds record 1. Text before the
// first colon is compared with the category, which is how "Weapons:Laser" reaches record 2.
// "Weapons:Heavy:Bolt" looks for the name "Heavy:Bolt" in "Weapons" and finds nothing, although
// record 3 has the category "Weapons:Heavy".
TEST(ItemSet, FindByNameIgnoresCase)
{
    TempDir dir;
    ItemSet set(dir.Write("n.itm",
                          AmmoLine(1, "Laser", "Armor") + "\r\n" + AmmoLine(2, "laser", "weapons") + "\r\n" +
                              AmmoLine(3, "Bolt", "Weapons:Heavy") + "\r\n"));
    struct Case {
        std::string text;
        int32_t id; // 0 = not found
    } cases[] = {
        {"Laser", 1},
        {"LASER", 1},
        {"Weapons:Laser", 2},
        {"armor:LASER", 1},
        {"Other:Laser", 0},
        {"Weapons:Heavy:Bolt", 0}, // the first colon splits
        {"Weapons", 0},
        {"", 0},
        {std::string(300, 'a'), 0},
    };
    for (const auto& c : cases) {
        ItemRecord* r = set.FindByName(c.text);
        // 0 can stand for no match because no record here has that id.
        EXPECT_EQ(r ? r->id : 0, c.id) << c.text;
    }
}

TEST(ItemSet, WritesEveryRecordAndReadsItBack)
{
    TempDir dir;
    ItemSet set;
    int32_t id = 10;
    for (int code : kAllKinds) {
        auto r = MakeDefault(code);
        r->id = id++;
        r->name = "kind " + std::to_string(code);
        // The comma and the quotes would both upset a line that was written without care; the
        // comma comes back as it was and the quotes as single ones.
        r->description = "a, \"b\"";
        set.Add(std::move(r));
    }
    auto path = dir.path() / "out.itm";
    std::string error;
    ASSERT_TRUE(set.WriteFile(path, &error)) << error;
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(bytes, set.FileText());
    // One line feed and one carriage return for each record: the file has no header, and no text
    // brings in a line break of its own.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::ssize(kAllKinds));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), std::ssize(kAllKinds));

    ItemSet back(path);
    ASSERT_EQ(back.Count(), set.Count());
    for (int i = 0; i < set.Count(); ++i) {
        EXPECT_EQ(back.At(i)->TypeCode(), set.At(i)->TypeCode());
        EXPECT_EQ(back.At(i)->version, 57);
        EXPECT_EQ(back.At(i)->Line(), set.At(i)->Line());
    }
    EXPECT_EQ(back.At(0)->description, "a, 'b'");

    // A save that fails reports it and leaves the old file alone.
    EXPECT_FALSE(set.WriteFile(dir.path() / "no such folder" / "x.itm", &error));
    EXPECT_FALSE(error.empty());
    dir.Write("keep.itm", "old");
    std::filesystem::create_directory(dir.path() / "keep.itm.dir");
    // The target is a folder, so the save must fail even though its parent exists.
    EXPECT_FALSE(set.WriteFile(dir.path() / "keep.itm.dir", &error));
    EXPECT_EQ(ReadAll(dir.path() / "keep.itm"), "old");
}

// The set keeps the record it already had. Only the return value tells the caller, since nothing
// is reported.
TEST(ItemSet, MissingFileLeavesTheSetAlone)
{
    TempDir dir;
    ItemSet set(dir.Write("a.itm", AmmoLine(1) + "\r\n"));
    std::ostringstream report;
    EXPECT_FALSE(set.ReadFile(dir.path() / "missing.itm", report));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(report.str(), "");
}

TEST(ItemSet, NestedFilesAreFollowed)
{
    TempDir dir;
    // main names a file in a folder written with the other separator and letter case; that file
    // names one beside it, the main file again, one that is missing, and one in the working folder.
    auto main =
        dir.Write("main.itm",
                  AmmoLine(1) + "\r\n" + NestedLine(2, "Sub\\MORE.ITM") + "\r\n" + NestedLine(3, "main.itm") + "\r\n");
    dir.Write("sub/more.itm",
              AmmoLine(10) + "\r\n" + NestedLine(11, "deeper.itm") + "\r\n" + NestedLine(12, "..\\main.itm") + "\r\n" +
                  NestedLine(13, "gone.itm") + "\r\n" + NestedLine(14, "work.itm") + "\r\n" + AmmoLine(1, "duplicate") +
                  "\r\n");
    dir.Write("sub/deeper.itm", AmmoLine(20) + "\r\n" + NestedLine(21, "more.itm") + "\r\n");
    TempDir work;
    work.Write("work.itm", AmmoLine(30) + "\r\n");
    work.Write("deeper.itm", AmmoLine(40) + "\r\n"); // the naming file's folder comes first

    const auto saved = std::filesystem::current_path();
    // Lets work.itm be found through the working folder. The old folder is put back before the
    // checks and before the temporary one is removed.
    std::filesystem::current_path(work.path());
    ItemSet set(main);
    std::ostringstream report;
    set.ReadNestedFiles(report);
    std::filesystem::current_path(saved);

    // A file's own records are all stored before those of the files it names, so 10 to 14 come
    // before 20 and 21. Files that name each other end the walk instead of repeating it. Id 40 is
    // absent because the deeper.itm beside more.itm was chosen, and the duplicate of id 1 lost to
    // the first, whose name is empty.
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{1, 2, 3, 10, 11, 12, 13, 14, 20, 21, 30}));
    EXPECT_EQ(set.FindById(1)->name, "");
    EXPECT_EQ(report.str(), ""); // the missing gone.itm is passed over without a word
}

TEST(ItemSet, AFileThatNamesItselfAddsNothing)
{
    TempDir dir;
    // The name differs from the real file in letter case, yet it must be recognised or its ids
    // refused, and the walk must end.
    auto path = dir.Write("self.itm", AmmoLine(1) + "\r\n" + NestedLine(2, "SELF.itm") + "\r\n");
    ItemSet set(path);
    std::ostringstream report;
    set.ReadNestedFiles(report);
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(report.str(), "");
}

TEST(ItemSet, ReadingReportsThroughTheMessageSinkByDefault)
{
    platform::testing_support::TempDir dir;
    std::vector<std::string> got;
    // The sink holds a reference to the local list, so the previous one is put back before the
    // checks, where a failed ASSERT would leave the test early.
    MessageSink previous = SetMessageSink([&](const char* text) {
        got.emplace_back(text);
        return 0;
    });
    ItemSet set(dir.Write("out.itm", AmmoLine(6000) + "\r\n"));
    SetMessageSink(previous);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].find("item id 6000 is outside 0 to 5100"), std::string::npos) << got[0];
}
