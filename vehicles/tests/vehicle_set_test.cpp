// The vehicle set: order by id, lookups, refusals, reading and writing the file, nested files.
#include "library/testing/huge_file_refusal.h"
#include "library/message_sink.h"
#include "platform/testing_core/test_dir.h"
#include "vehicle_test_support.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vehicle_test;
using namespace library;
using namespace vehicles;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

// Takes the text from a real record's Line(), so the tests need not spell out the record format.
// The result has no line end; callers add the one they want to test.
std::string SpectatorLine(int32_t id, const std::string& name = "")
{
    return MakeWithId<SpectatorVehicle>(id, name)->Line();
}

std::string NestedLine(int32_t id, const std::string& file)
{
    auto n = MakeWithId<NestedVehicle>(id);
    n->nestedFile = file;
    return n->Line();
}

// Reads through At() in position order, so one comparison checks the order, the count and any id
// that stands twice.
std::vector<int32_t> Ids(const VehicleSet& set)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < set.Count(); ++i)
        ids.push_back(set.At(i)->id);
    return ids;
}

// Collects what the library reports while it lives.
class Messages {
public:
    Messages()
    {
        // The sink captures this, so it must not outlive the object; the destructor puts the
        // previous sink back. Two of these have to end in the reverse order of their making. Each
        // text is copied into a string so that it can be compared after the call has returned.
        previous_ = SetMessageSink([this](const char* text) {
            texts.emplace_back(text);
            return 0;
        });
    }
    ~Messages() { SetMessageSink(previous_); }
    std::vector<std::string> texts;

private:
    MessageSink previous_;
};

} // namespace

TEST(VehicleSet, ReadsRecordLinesInOrderOfIdFirstLineWins)
{
    TempDir dir;
    // Ids 11 to 14 stand on lines that must be skipped: a blank or another character before the
    // kind code, or a code outside 2 to 6. The last line has no line end and must still be seen,
    // here as a second 10 that loses to the first.
    const std::string text = "; vehicles\r\n" + SpectatorLine(30) + "\r\n" + SpectatorLine(10, "first") + "\r\n" + " " +
        SpectatorLine(11) + "\r\n" +                                    // a blank in front
        "x" + SpectatorLine(12) + "\r\n" + "1,v53,13\r\n7,v53,14\r\n" + // no such kinds
        "\r\n" + SpectatorLine(20) + "\n" +                             // a bare LF ends a line too
        SpectatorLine(10, "second");
    Messages messages;
    VehicleSet set(dir.Write("v.veh", text));
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(set.FindById(10)->name, "first");
    EXPECT_TRUE(messages.texts.empty());
    // Writing back drops the comment and the skipped lines, sorts by id and ends every line with
    // CR LF, also the one that was read with a bare LF.
    EXPECT_EQ(set.FileText(),
              SpectatorLine(10, "first") + "\r\n" + SpectatorLine(20) + "\r\n" + SpectatorLine(30) + "\r\n");
}

TEST(VehicleSet, LongLinesArriveInPieces)
{
    // The opening text is 18 characters, so 8173 more fill the line to 8191 with its quote still
    // open. No line end follows: the second text sits directly behind it in the file. The expected
    // ids show that the reader takes the 8191 characters as one piece and the rest as a line of
    // its own. Record 60 is kept in both cases, and 61 only when its piece starts like a record.
    std::string first = "4,v53,60,\"n\",\"p\",\"";
    first += std::string(8191 - first.size(), 'd');
    for (const auto& [second, ids] : std::vector<std::pair<std::string, std::vector<int32_t>>>{
             {SpectatorLine(61), {60, 61}}, {"x" + SpectatorLine(61), {60}}}) {
        TempDir dir;
        VehicleSet set(dir.Write("long.veh", first + second + "\r\n"));
        EXPECT_EQ(Ids(set), ids);
    }
}

TEST(VehicleSet, FindsByIdWithoutOverflowingTheComparison)
{
    VehicleSet empty;
    EXPECT_EQ(empty.FindById(0), nullptr);

    // The lowest and highest id a set accepts; they are added out of order so that insertion has
    // to sort at both ends.
    const int32_t lo = -32767;
    const int32_t hi = 32767;
    VehicleSet set;
    for (int32_t id : {20, hi, -5, 10, lo, 30, 0})
        EXPECT_EQ(set.Add(MakeWithId<SpectatorVehicle>(id)), VehicleSet::AddResult::kAdded) << id;
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{lo, -5, 0, 10, 20, 30, hi}));
    for (int32_t id : {lo, -5, 0, 10, 20, 30, hi})
        EXPECT_EQ(set.FindById(id)->id, id);
    // Ids that fall between stored neighbours, then the two ends of the 32-bit range, which can be
    // asked for although they can never be stored.
    for (int32_t id :
         {lo + 1, -4, 25, hi - 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
        EXPECT_EQ(set.FindById(id), nullptr) << id;
    // These two records stay outside the set because Add refuses their ids. Comparing by
    // subtraction would fail on them: the least value minus the greatest wraps to 1 in 32 bits,
    // which has the wrong sign.
    const auto least = MakeWithId<SpectatorVehicle>(std::numeric_limits<int32_t>::min());
    const auto most = MakeWithId<SpectatorVehicle>(std::numeric_limits<int32_t>::max());
    EXPECT_LT(VehicleSet::CompareVehicleId(std::numeric_limits<int32_t>::min(), *most), 0);
    EXPECT_GT(VehicleSet::CompareVehicleId(std::numeric_limits<int32_t>::max(), *least), 0);
    EXPECT_EQ(VehicleSet::CompareVehicleId(20, *set.FindById(20)), 0);
}

// The editors take ids from -32767 to 32767 and other records name a vehicle in 16 bits: a line
// with an id beyond them is not stored, and said so for the line, as the item file does.
TEST(VehicleSet, IdsBeyondSixteenBitsAreRefusedAndReportedByLine)
{
    VehicleSet set;
    // The range is symmetrical, so -32768 is refused although it would fit in 16 bits.
    for (int32_t id : {-32768, 32768, 40000, std::numeric_limits<int32_t>::min()})
        EXPECT_EQ(set.Add(MakeWithId<SpectatorVehicle>(id)), VehicleSet::AddResult::kBadId) << id;
    EXPECT_EQ(set.Count(), 0);

    TempDir dir;
    // Must exist before the set is built, since the constructor reads the file and reports while
    // doing so.
    Messages messages;
    const auto path = dir.Write("wide.veh",
                                SpectatorLine(7, "Near") + "\r\n" + SpectatorLine(40000, "Far") + "\r\n" +
                                    SpectatorLine(-40000, "Under") + "\r\n");
    VehicleSet read(path);
    // A refused line does not end the reading: the line for -40000 is still reached and gets its
    // own message. Line numbers count from 1, so 40000 on the second line is reported as (2).
    EXPECT_EQ(Ids(read), std::vector<int32_t>{7});
    EXPECT_EQ(
        messages.texts,
        (std::vector<std::string>{path.string() + "(2): vehicle id 40000 is outside -32767 to 32767, not stored",
                                  path.string() + "(3): vehicle id -40000 is outside -32767 to 32767, not stored"}));
}

// A file read for editing keeps a nested vehicle whose id its page cannot take and notes it; a
// spectator may hold a negative id. A file read for look-ups notes nothing.
TEST(VehicleSet, ANestedIdBelowItsPagesRangeIsKeptAndReportedWhenEditing)
{
    TempDir dir;
    Messages messages;
    const auto path = dir.Write("nested.veh",
                                SpectatorLine(-7, "Under") + "\r\n" + NestedLine(-5, "extras.veh") + "\r\n" +
                                    NestedLine(0, "more.veh") + "\r\n");
    VehicleSet looked(path);
    EXPECT_EQ(messages.texts, std::vector<std::string>{});
    VehicleSet edited;
    std::vector<KeptValue> kept;
    // Passing a list for kept values is what makes this a read for editing. The notes go into that
    // list and not to the message sink, which stays empty.
    ASSERT_TRUE(edited.ReadFile(path, ReportStream(), &kept));
    EXPECT_EQ(Ids(edited), (std::vector<int32_t>{-7, -5, 0}));
    EXPECT_EQ(messages.texts, std::vector<std::string>{});
    EXPECT_EQ(kept, (std::vector<KeptValue>{{2, "nested vehicle", -5, "", {}, 0, 32767}}));
    EXPECT_EQ(edited.FileText(), looked.FileText());
}

TEST(VehicleSet, AddRefusesWhatItCannotHold)
{
    VehicleSet set;
    EXPECT_EQ(set.Add(nullptr), VehicleSet::AddResult::kNoRecord);
    EXPECT_EQ(set.Add(MakeWithId<SpectatorVehicle>(10, "kept")), VehicleSet::AddResult::kAdded);
    // Ids are unique across all kinds, so a car cannot share the id of a spectator. The record
    // already in the set stays untouched.
    EXPECT_EQ(set.Add(MakeWithId<CarVehicle>(10, "refused")), VehicleSet::AddResult::kIdTaken);
    EXPECT_EQ(set.FindById(10)->name, "kept");
    // The assertion must be the fatal one: if Add refused a record, the count would stop growing
    // and the loop would not end at the capacity.
    for (int id = 11; set.Count() < VehicleSet::kCapacity; ++id)
        ASSERT_EQ(set.Add(MakeWithId<SpectatorVehicle>(id)), VehicleSet::AddResult::kAdded);
    // Id 1 is in range and not taken, so a full set is the only reason left to refuse it.
    EXPECT_EQ(set.Add(MakeWithId<SpectatorVehicle>(1)), VehicleSet::AddResult::kFull);
    EXPECT_EQ(set.Count(), VehicleSet::kCapacity);
    EXPECT_EQ(set.FindById(1), nullptr);
}

// One message for the file, naming how many vehicles were not read.
TEST(VehicleSet, AFileBeyondTheCapacityIsReadUpToItAndReportedOnce)
{
    std::string text;
    // With a capacity of 500 this writes ids 1 to 510, so 501 to 510 find no room. The extra line
    // for 3 is a duplicate and must not raise the reported number from 10 to 11.
    for (int id = 1; id <= VehicleSet::kCapacity + 10; ++id)
        text += SpectatorLine(id) + "\r\n";
    text += SpectatorLine(3) + "\r\n"; // a duplicate is dropped silently, even when full
    TempDir dir;
    Messages messages;
    const auto path = dir.Write("big.veh", text);
    VehicleSet set(path);
    EXPECT_EQ(set.Count(), VehicleSet::kCapacity);
    EXPECT_EQ(set.At(VehicleSet::kCapacity - 1)->id, VehicleSet::kCapacity);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "The vehicle file " + path.string() + " holds more than 500 vehicles: 10 vehicle lines were not read.");
}

TEST(VehicleSet, IdsChangedInPlaceAreSortedAgainAndNoneIsDeleted)
{
    struct Case {
        int32_t newId;
        std::vector<int32_t> ids;
        int shared;
        std::string foundAtNewId;
    } cases[] = {
        {5, {5, 10, 30}, 0, "twenty"},
        {40, {10, 30, 40}, 0, "twenty"},
        {10, {10, 10, 30}, 1, "ten"}, // both stay; the one that stood first is found
    };
    for (const auto& c : cases) {
        VehicleSet set;
        set.Add(MakeWithId<SpectatorVehicle>(10, "ten"));
        set.Add(MakeWithId<SpectatorVehicle>(20, "twenty"));
        set.Add(MakeWithId<SpectatorVehicle>(30, "thirty"));
        // Writing the id directly leaves the records out of order, and look-ups depend on that
        // order. Resort() has to run before the next FindById().
        set.FindById(20)->id = c.newId;
        // The result tells how many records share an id with one before them: 10, 10, 30 gives 1.
        // Equal ids keep their relative order, so "ten" stays in front of "twenty" and is the one
        // found.
        EXPECT_EQ(set.Resort(), c.shared) << c.newId;
        EXPECT_EQ(Ids(set), c.ids);
        EXPECT_EQ(set.FindById(c.newId)->name, c.foundAtNewId);
    }
}

TEST(VehicleSet, ChangeIdRefusesAnIdThatIsTaken)
{
    struct Case {
        int32_t oldId;
        int32_t newId;
        VehicleSet::Outcome outcome;
        std::vector<int32_t> ids;
    } cases[] = {
        {20, 5, VehicleSet::Outcome::kDone, {5, 10, 30}},      {20, 35, VehicleSet::Outcome::kDone, {10, 30, 35}},
        {20, 20, VehicleSet::Outcome::kDone, {10, 20, 30}},    {20, 10, VehicleSet::Outcome::kIdTaken, {10, 20, 30}},
        {25, 5, VehicleSet::Outcome::kNoRecord, {10, 20, 30}},
    };
    // Each record is named after its first id, so the name shows which record moved. Changing 20
    // to 20 is no clash with itself and succeeds; a refused change must leave the order and the
    // holder of the id as they were.
    for (const auto& c : cases) {
        VehicleSet set;
        for (int32_t id : {10, 20, 30})
            set.Add(MakeWithId<SpectatorVehicle>(id, std::to_string(id)));
        EXPECT_EQ(set.ChangeId(c.oldId, c.newId), c.outcome) << c.oldId << "->" << c.newId;
        EXPECT_EQ(Ids(set), c.ids);
        if (c.outcome == VehicleSet::Outcome::kDone)
            EXPECT_EQ(set.FindById(c.newId)->name, std::to_string(c.oldId));
        else
            EXPECT_EQ(set.FindById(10)->name, "10");
    }
}

TEST(VehicleSet, RemoveById)
{
    VehicleSet set;
    for (int32_t id : {10, 20, 30})
        set.Add(MakeWithId<SpectatorVehicle>(id));
    // An id that falls between two stored ones must not remove a neighbour.
    EXPECT_FALSE(set.RemoveById(25));
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_TRUE(set.RemoveById(20));
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{10, 30}));
    EXPECT_FALSE(set.RemoveById(20));
}

TEST(VehicleSet, FindByNameIgnoresCaseAndAnswersTheFirst)
{
    VehicleSet set;
    set.Add(MakeWithId<SpectatorVehicle>(30, "Tank"));
    set.Add(MakeWithId<CarVehicle>(20, "TANK"));
    set.Add(MakeWithId<SpectatorVehicle>(10, "Jeep"));
    // The first means the lowest id, not the first added: 30 went in before 20, yet 20 is the
    // answer.
    EXPECT_EQ(set.FindByName("tank")->id, 20);
    EXPECT_EQ(set.FindByName("JEEP")->id, 10);
    // The whole name has to match; a beginning such as "Tan" is not enough, and an empty name
    // finds nothing.
    EXPECT_EQ(set.FindByName("Tan"), nullptr);
    EXPECT_EQ(set.FindByName(""), nullptr);
}

TEST(VehicleSet, WritesSafelyAndAnswersFailure)
{
    TempDir dir;
    VehicleSet set(std::string(KES_TEST_DATA) + "/every_kind.veh");
    // The constructor returns no result, so the count is what shows that the data file was read.
    // Without this check an empty set could go on to the writing steps.
    ASSERT_EQ(set.Count(), 5);
    const auto path = dir.path() / "out.veh";
    std::string error;
    EXPECT_TRUE(set.WriteFile(path, &error)) << error;
    EXPECT_EQ(ReadAll(path), set.FileText());
    EXPECT_EQ(ReadAll(path), ReadAll(std::string(KES_TEST_DATA) + "/every_kind.veh"));

    // Missing folders are not created; the write fails and fills in the error text.
    EXPECT_FALSE(set.WriteFile(dir.path() / "no such folder" / "out.veh", &error));
    EXPECT_FALSE(error.empty());
    // A target that cannot be replaced stays as it was.
    std::filesystem::create_directory(dir.path() / "taken.veh");
    // A directory already holds the target's name, so the file cannot be put in its place.
    EXPECT_FALSE(set.WriteFile(dir.path() / "taken.veh", &error));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken.veh"));
}

TEST(VehicleSet, FilesThatCannotBeRead)
{
    TempDir dir;
    VehicleSet set;
    EXPECT_FALSE(set.ReadFile(dir.path() / "missing.veh"));
    EXPECT_FALSE(set.ReadFile(dir.path()));
    EXPECT_EQ(set.Count(), 0);
    // An empty file is a successful read with no records, unlike a missing file or a folder, which
    // answer false.
    EXPECT_TRUE(set.ReadFile(dir.Write("empty.veh", "")));
    EXPECT_EQ(set.Count(), 0);
}

TEST(VehicleSet, NestedFilesAreFollowedWhereverTheyPoint)
{
    TempDir dir;
    TempDir work;
    // The names differ in case and use backslashes, and the files form loops: main names itself,
    // more.veh names main, and deeper.veh names more.veh. Reading has to end all the same.
    auto main = dir.Write("main.veh",
                          SpectatorLine(1) + "\r\n" + NestedLine(50, "Sub\\MORE.veh") + "\r\n" +
                              NestedLine(51, "main.veh") + "\r\n");
    // A nested vehicle that sorts in front of the one that named its file is followed too.
    dir.Write("sub/more.veh",
              SpectatorLine(10) + "\r\n" + NestedLine(5, "deeper.veh") + "\r\n" + NestedLine(52, "..\\main.veh") +
                  "\r\n" + NestedLine(53, "gone.veh") + "\r\n" + NestedLine(54, "work.veh") + "\r\n" +
                  SpectatorLine(1, "duplicate") + "\r\n");
    dir.Write("sub/deeper.veh", SpectatorLine(20) + "\r\n" + NestedLine(6, "more.veh") + "\r\n");
    work.Write("work.veh", SpectatorLine(30) + "\r\n");

    // The constructor reads only main.veh; nested files wait for ReadNestedFiles().
    VehicleSet set(main);
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{1, 50, 51}));
    Messages messages;
    const auto saved = std::filesystem::current_path();
    // work.veh exists only in this folder, so id 30 shows that the current directory is searched
    // too. The setting belongs to the whole process and is put back right after the call.
    std::filesystem::current_path(work.path());
    set.ReadNestedFiles();
    std::filesystem::current_path(saved);
    // Ids 5 and 6 sort in front of 50, whose file led to them, yet 20 from deeper.veh is present,
    // so 5 was followed after it was inserted.
    EXPECT_EQ(Ids(set), (std::vector<int32_t>{1, 5, 6, 10, 20, 30, 50, 51, 52, 53, 54}));
    EXPECT_EQ(set.FindById(1)->name, "");
    EXPECT_TRUE(messages.texts.empty()); // the missing gone.veh is passed over without a word
}

TEST(VehicleSet, ChecksumSumsEveryRecord)
{
    EXPECT_EQ(VehicleSet().Checksum(7), 0);
    VehicleSet set(std::string(KES_TEST_DATA) + "/every_kind.veh");
    // Unsigned addition wraps by definition, while signed overflow would be undefined; the total
    // is converted only at the end.
    uint32_t sum = 0;
    for (int i = 0; i < set.Count(); ++i)
        sum += static_cast<uint32_t>(set.At(i)->Checksum(7));
    EXPECT_EQ(set.Checksum(7), static_cast<int32_t>(sum));
    EXPECT_NE(set.Checksum(7), set.Checksum(8));
}

TEST(VehicleSet, AFileLargerThanTheSetHoldsIsRefusedUnread)
{
    TempDir dir;
    // The text handed in holds a valid record, so a count of 0 means that not even the first line
    // was taken.
    EXPECT_TRUE(RefusesHugeFile(dir.path() / "huge.veh", SpectatorLine(1) + "\r\n", "The vehicle file ",
                                [](const std::filesystem::path& path) { return VehicleSet(path).Count() == 0; }));
}
