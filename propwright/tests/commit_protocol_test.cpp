/*
 * Runs the editor kit's shared record-program tests against Propwright. PropwrightProtocol hands
 * the typed suite what differs from program to program: the fixture, the record types, ids and
 * control ids, tree paths, expected messages and a few calls into the view. These values lean on
 * one another and on the sample objects. Start adds a second door to that file, and the tree paths
 * and the ids expected after an insert count on it.
 */
#include <gtest/gtest.h>

#include "editorui/record_set_concept.h"
#include "editorui/testing/record_program_protocol.h"
#include "platform/ui/services/file_path.h"
#include "propwright/nested_lio_style.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/nested_lio.h"
#include "propwright_fixture.h"

using namespace propwright::records;

namespace propwright {
namespace {

// The objects' set has the shape the record-editor kit edits.
static_assert(editorui::RecordSet<LioSet>);

// The sample objects with a second door, West Gate (11), beside North Gate (1).
constexpr char kWestGate[] = "1,v25,11,\"West Gate\",320,160,64,16,0,-3,    0,0,64,16, 0,0,0,0, items,gate,0,0,0,0,0,0,"
                             "sounds,chime,1,0,sounds,chime,1,0\n";

// Swaps the id and name in kWestGate and drops the line end. The 14 characters replaced are 11,
// the comma and the quoted name, so DoorLine(2, "Twin") begins 1,v25,2,"Twin",320. Changing the id
// or name in kWestGate means changing the searched text and the count too.
std::string DoorLine(int id, const char* name)
{
    std::string line(kWestGate);
    line.pop_back();
    return line.replace(line.find("11,\"West Gate\""), 14, std::to_string(id) + ",\"" + name + "\"");
}

struct PropwrightProtocol {
    using Fixture = PropwrightTest;
    using Record = LioRecord;
    using Kind = DoorLio;
    static constexpr int kTypeCode = DoorLio::kTypeCode;
    static constexpr int kFirstId = 1;
    static constexpr int kTakenId = 2;
    static constexpr int kNestedId = 10;
    static constexpr int kNestedIdEdit = propwright::kNestedIdEdit;
    static constexpr int kNestedNameEdit = propwright::kNestedNameEdit;
    static constexpr int kNestedLastId = LioSet::kIdSlots - 1;
    static constexpr int kAddNested = propwright::kAddNested;
    static constexpr int kFreeId = 77;

    static void Start(PropwrightTest& test) { test.StartOnSampleWith(kWestGate); }
    static LioTree& Host(CPropwrightView& view) { return *view.Objects(); }
    static LioPropSheet* NestedSheet(CPropwrightView& view) { return view.KindSheetOf(NestedLio::kTypeCode); }
    static QStringList First() { return {"Doors", "North Gate"}; }
    static QStringList Second() { return {"Doors", "West Gate"}; }
    static QStringList Nested() { return {"Nested", "More Objects"}; }
    static QStringList SiblingsAfterZapper() { return {"West Gate", "Zapper"}; }
    static QString AddNestedCaption() { return QStringLiteral("Add Nested"); }
    static QString TakenName() { return QStringLiteral("Gate Lever"); }
    static QString TakenIdMessage()
    {
        // Spells out kTakenId and TakenName, so the three change together.
        return QStringLiteral("The id 2 is already used by the object \"Gate Lever\".\nPlease choose another id.");
    }
    static bool Insert(CPropwrightView& view, const std::string& line)
    {
        return view.InsertRecord(LioSet::CreateRecord(line));
    }
    // Every kind from id 1, the lowest one free; an id past the last slot is replaced too.
    static std::vector<std::pair<std::string, int>> InsertCases()
    {
        // The order counts, as each insert uses up an id: the same line with id 0 gets 12 first,
        // because West Gate holds 11, and 13 next. 2048 is one past the last slot and gets 14;
        // 2047 is the last slot and is kept.
        return {{DoorLine(0, "New"), 12},
                {DoorLine(0, "New"), 13},
                {DoorLine(2048, "Far"), 14},
                {DoorLine(2047, "Edge"), 2047}};
    }
    static std::string TakenLine() { return DoorLine(2, "Twin"); }
    static std::unique_ptr<LioSet> ReadFile(const QString& path)
    {
        return std::make_unique<LioSet>(platform::ToFilePath(path));
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Propwright, RecordProgramProtocolTest, PropwrightProtocol);

} // namespace
} // namespace propwright
