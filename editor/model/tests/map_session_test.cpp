// The editing session run through sequences of what a user does (pick, nudge, cycle the layers,
// find, type into the settings window, paste, drop, save, undo, erase), with the object count,
// the stored values and the undo depth checked after every step.
#include "editor/model/catalogue_shapes.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_renderer.h"
#include "editor/model/map_session.h"
#include "editor/model/testing/map_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace levels;
using namespace editor::model;

namespace {

using End = MapSession::End;

// Sprite 1 is the fixture's rock: a 32 x 24 cell whose drawn box is 24 x 16 at (4, 4).
class MapSessionTest : public MapTest {
protected:
    // Replaces any earlier session with one on a new map. The pending change report and the stale
    // radar mark are cleared at the end, so what a test sees afterwards comes from its own steps
    // and not from the setup.
    void Open(const std::vector<LevelObjectRecord>& objects)
    {
        auto map = NewMap();
        for (const LevelObjectRecord& r : objects)
            map->Objects().Insert(r);
        session = std::make_unique<MapSession>(std::move(map), std::make_unique<CatalogueShapes>(&catalogue));
        session->TakeChanges();
        session->RadarBuilt();
    }

    // Every object of the map: placed and selected.
    std::vector<LevelObjectRecord> All() const
    {
        // A picked object leaves the map's records and lives in the selection until it is put
        // back, so neither list is complete alone. An object lost on the way makes the sum too
        // small, one left in both makes it too large.
        std::vector<LevelObjectRecord> out(session->Map().Objects().GetRecords().begin(),
                                           session->Map().Objects().GetRecords().end());
        for (const SelectedObject& n : session->Objects().Nodes())
            out.push_back(n.record);
        return out;
    }
    size_t Placed() const { return session->Map().Objects().GetRecords().size(); }
    std::vector<uint32_t> Times() const
    {
        // Sorted, because objects that leave the map and return need not keep their order.
        std::vector<uint32_t> out;
        for (const LevelObjectRecord& r : All())
            out.push_back(r.AnimationTime());
        std::sort(out.begin(), out.end());
        return out;
    }
    // One whole brush stroke on one tile: the edit is filled while painting, the stroke is closed,
    // and only then is the edit handed to the session. Together this leaves one undo step and a
    // stale radar.
    void Paint(int column, int row, uint16_t floor)
    {
        TileEdit edit;
        session->Editor().PaintTile(column, row, TileLayer::kFloor, floor, &edit);
        session->Editor().EndStroke();
        session->Applied(edit);
    }

    // One user action and the state expected right after it. The steps of a list share one
    // session, so each expectation builds on all the steps before it.
    struct Step {
        std::string name;
        std::function<void()> act;
        size_t objects;              // placed and selected
        std::vector<uint32_t> times; // the animation times of all of them, sorted
        // Undo steps held after the action. Painting a tile adds one; picking, moving and pasting
        // objects add none.
        size_t undo;
    };
    // Uses checks that don't stop the test, so a wrong count in one step still lets the later ones
    // run; the trace names the step that failed.
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            s.act();
            EXPECT_EQ(All().size(), s.objects);
            EXPECT_EQ(Times(), s.times);
            EXPECT_EQ(session->History().UndoCount(), s.undo);
        }
    }

    // What the Object Characteristics window does as Animation Time is typed.
    void Type(uint32_t time)
    {
        // The current change count always asks for the selection as it is now. The result is null
        // if there is no such record, so a step that types needs a selected object first.
        LevelObjectRecord* record = session->SelectedRecord(session->Objects().Changes());
        ASSERT_NE(record, nullptr);
        record->SetAnimationTime(time);
    }

    // Owns the map it was opened with. Opening another session destroys both, so pointers to
    // records must not be kept across Open.
    std::unique_ptr<MapSession> session;
};

TEST_F(MapSessionTest, TypedSettingsReachTheObjectOnEveryWayTheSelectionEnds)
{
    struct Ending {
        std::string name;
        std::function<void(MapSession&)> end;
    };
    // Each entry ends the selection by a different route, and each runs on a session of its own,
    // so their order doesn't matter.
    const std::vector<Ending> endings = {
        {"Drop Selection", [](MapSession& s) { s.Settle(End::kDrop); }},
        {"a tool change, a paste, Find Misaligned Vision", [](MapSession& s) { s.Settle(End::kPlace); }},
        {"Find Next",
         [](MapSession& s) {
             s.FindNext(ObjectFinder::kSameRow, ObjectFinder::Choice{1, 0});
         }},
        {"Next Object Layer", [](MapSession& s) { s.SwapLayer(true); }},
        {"a click beside", [](MapSession& s) { s.ObjectClick(900, 900, false, false); }},
        {"Paste", [](MapSession& s) { s.PasteObjects({}); }},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        Open({Object(100, 100, 1), Object(104, 104, 1)});
        // The click lies in the drawn boxes of both objects. Their centres are (116, 112) and
        // (120, 116), so it is 1 pixel from the first and 3 across and 4 down from the second: the
        // first is picked.
        ASSERT_EQ(session->ObjectClick(117, 112, false, false), ObjectSelection::Click::kPicked);
        Type(500);
        // Taken before the ending, as the window would hold it. The ending moves the count on,
        // which is what makes this older number useless afterwards.
        const uint64_t typed = session->Objects().Changes();
        e.end(*session);
        // Whatever is selected afterwards, the first object went back with 500; the window
        // reaches it no more.
        EXPECT_EQ(session->SelectedRecord(typed), nullptr);
        // Some endings leave another object selected, so it is put down before counting. The times
        // 0 and 500 then show that the typed value was kept once and did not spread to the other
        // object.
        session->Settle(End::kDrop);
        EXPECT_EQ(Times(), (std::vector<uint32_t>{0, 500}));
        EXPECT_EQ(Placed(), 2u);
    }
}

TEST_F(MapSessionTest, PickingNudgingCyclingAndFindingNeverChangeTheObjectCount)
{
    Open({Object(100, 100, 1), Object(104, 104, 1), Object(600, 600, 1, 1)});
    const auto find = [this](ObjectFinder::Kind kind) {
        return [this, kind] { session->FindNext(kind, ObjectFinder::Choice{1, 0}); };
    };
    // The step runs long after this lambda has returned, so the distances are captured by value;
    // references to the parameters would dangle.
    const auto nudge = [this](int dx, int dy) { return [this, dx, dy] { session->NudgeObjects(dx, dy); }; };
    // Nothing here types a time, so three zeros are expected throughout: a lost object shortens
    // the list and a doubled one lengthens it.
    const std::vector<uint32_t> zeros{0, 0, 0};
    Run({
        {"pick the nearer of two", [this] { session->ObjectClick(117, 112, false, false); }, 3, zeros, 0},
        {"Shift+Right", nudge(16, 0), 3, zeros, 0},
        {"Next Object Layer", [this] { session->SwapLayer(true); }, 3, zeros, 0},
        {"Next Object Layer again", [this] { session->SwapLayer(true); }, 3, zeros, 0},
        {"Previous Object Layer", [this] { session->SwapLayer(false); }, 3, zeros, 0},
        {"Shift+Down", nudge(0, 16), 3, zeros, 0},
        {"Find Next", find(ObjectFinder::kSameRow), 3, zeros, 0},
        {"Shift+Left", nudge(-16, 0), 3, zeros, 0},
        {"Find Next again", find(ObjectFinder::kSameRow), 3, zeros, 0},
        {"Next Object Layer after a find", [this] { session->SwapLayer(true); }, 3, zeros, 0},
        {"Find Next CFS", find(ObjectFinder::kSameSprite), 3, zeros, 0},
        {"Find Next CFS round the rest", find(ObjectFinder::kSameSprite), 3, zeros, 0},
        {"Find Next CFS wraps", find(ObjectFinder::kSameSprite), 3, zeros, 0},
        {"Drop Selection", [this] { session->Settle(End::kDrop); }, 3, zeros, 0},
    });
    EXPECT_TRUE(session->Objects().Empty());
    EXPECT_EQ(Placed(), 3u);
}

TEST_F(MapSessionTest, TheMovedObjectIsTheOneTheLayersComeBackTo)
{
    Open({Object(100, 100, 1), Object(104, 104, 1)});
    ASSERT_EQ(session->ObjectClick(117, 112, false, false), ObjectSelection::Click::kPicked);
    ASSERT_TRUE(session->NudgeObjects(16, 0));
    // The first swap puts the moved object down and selects the other; the second comes round to
    // the moved one again. Had the nudge been lost on the way, X would be 100 and not 100 + 16 =
    // 116.
    ASSERT_TRUE(session->SwapLayer(true));
    ASSERT_TRUE(session->SwapLayer(true));
    ASSERT_EQ(session->Objects().Count(), 1);
    // Back on the first object, where the nudge left it.
    EXPECT_EQ(session->Objects().Nodes().front().record.X(), 116);
    session->Settle(End::kDrop);
    std::vector<int> xs;
    for (const LevelObjectRecord& r : session->Map().Objects().GetRecords())
        xs.push_back(r.X());
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int>{104, 116}));
}

TEST_F(MapSessionTest, APastedCopyIsAnObjectOfItsOwn)
{
    Open({Object(100, 100, 1)});
    ASSERT_EQ(session->ObjectClick(117, 112, false, false), ObjectSelection::Click::kPicked);
    ObjectClipboard clipboard;
    // Copied while the original is still selected, since the clipboard takes its records from the
    // selection.
    clipboard.Copy(session->Objects().Nodes());
    // Pasted twice, each time dropping what was selected: the original and two copies.
    for (const int x : {400, 800}) {
        // The copies land well away from the original, so the click further down can only meet the
        // original.
        ASSERT_TRUE(session->PasteObjects(clipboard.PasteAt(x, 400)));
        session->Settle(End::kDrop);
    }
    ASSERT_EQ(Placed(), 3u);
    const std::span<const ObjectGrid::Handle> handles = session->Map().Objects().Handles();
    // The set drops duplicates: a copy that kept the handle of its source would leave fewer than
    // three, and a later pick or removal could then take the wrong object.
    EXPECT_EQ(std::set<ObjectGrid::Handle>(handles.begin(), handles.end()).size(), 3u);
    // Picking the original takes the original, and only it.
    ASSERT_EQ(session->ObjectClick(117, 112, false, false), ObjectSelection::Click::kPicked);
    ASSERT_EQ(session->Objects().Count(), 1);
    EXPECT_EQ(session->Objects().Nodes().front().record.X(), 100);
    EXPECT_EQ(Placed(), 2u);
}

TEST_F(MapSessionTest, SaveWritesEveryObjectOnceWithWhatWasTyped)
{
    Open({Object(100, 100, 1), Object(104, 104, 1)});
    session->ObjectClick(117, 112, false, false);
    session->NudgeObjects(16, 0);
    // Puts the nudged object down and selects the other one, so the time typed next belongs to an
    // object that was never moved.
    session->SwapLayer(true);
    Type(500);
    const std::filesystem::path file = folder.Path() / "saved.map";
    // Must come before the write: the map is written directly, and an object still in the
    // selection is not among its records and would be missing from the file.
    session->Settle(End::kDrop);
    ASSERT_TRUE(session->Map().WriteMapFile(file.string()));
    auto reread = NewMap(file.string());
    ASSERT_EQ(reread->Objects().GetRecords().size(), 2u);
    std::vector<uint32_t> times;
    for (const LevelObjectRecord& r : reread->Objects().GetRecords())
        times.push_back(r.AnimationTime());
    std::sort(times.begin(), times.end());
    EXPECT_EQ(times, (std::vector<uint32_t>{0, 500}));
}

// The settings window reaches an object only while its selection stands: not after the object
// went back, and not in a selection made after an erase, which counts on from before it.
TEST_F(MapSessionTest, TheSelectedRecordIsReachedOnlyWhileItsSelectionStands)
{
    Open({Object(100, 100, 1), Object(300, 300, 1)});
    ASSERT_EQ(session->ObjectClick(117, 112, false, false), ObjectSelection::Click::kPicked);
    const uint64_t first = session->Objects().Changes();
    ASSERT_NE(session->SelectedRecord(first), nullptr);
    EXPECT_EQ(session->SelectedRecord(first)->X(), 100);
    session->Settle(End::kDrop);
    EXPECT_EQ(session->SelectedRecord(first), nullptr);

    session->Erase();
    session->Map().Objects().Insert(Object(100, 100, 1));
    // Picks several times because a count that started again after the erase might reach the old
    // number only at a later pick, and the window would then write into an unrelated object.
    for (int picks = 0; picks < 3; ++picks) {
        ASSERT_EQ(session->ObjectClick(117, 112, false, false), ObjectSelection::Click::kPicked);
        EXPECT_EQ(session->SelectedRecord(first), nullptr) << picks;
        session->Settle(End::kDrop);
    }
}

TEST_F(MapSessionTest, PasteDeleteUndoAndEraseKeepCountsAndSteps)
{
    Open({Object(100, 100, 1), Object(300, 300, 1)});
    // Floors from (0, 0) to (63, 63): a radar build takes every mark of that square.
    session->Map().Tile(0, 0).SetFloor(1);
    session->Map().Tile(63, 63).SetFloor(1);
    MapRenderer(session->Map(), nullptr, folder.Path()).BuildRadarImage();
    // Makes sure the mark is really gone, so that finding it set after the erase proves that the
    // erase set it.
    ASSERT_FALSE(session->Map().TileChanged(40, 40));
    SelectedObject copy;
    copy.record = Object(500, 500, 1);
    // The box is the rock's whole 32 x 24 cell placed at (500, 500): 500 + 32 = 532 and 500 + 24 =
    // 524.
    SetPlacedBox(copy, {500, 500, 532, 524});
    const std::vector<SelectedObject> clipboard{copy};
    // The second paste puts the first copy down and selects a new one, giving 4; deleting takes
    // only the selected copy, giving 3. The single undo step is the painted tile's: undo and redo
    // move it to 0 and back to 1 while the objects stay, and the erase drops it along with them.
    Run({
        {"paint a tile", [this] { Paint(3, 3, 2); }, 2, {0, 0}, 1},
        {"paste one object", [&] { session->PasteObjects(clipboard); }, 3, {0, 0, 0}, 1},
        {"paste again: the first goes down", [&] { session->PasteObjects(clipboard); }, 4, {0, 0, 0, 0}, 1},
        {"Delete Selection", [this] { session->Settle(End::kDelete); }, 3, {0, 0, 0}, 1},
        {"pick", [this] { session->ObjectClick(116, 112, false, false); }, 3, {0, 0, 0}, 1},
        {"Undo leaves objects alone", [this] { session->UndoRedo(false); }, 3, {0, 0, 0}, 0},
        {"Redo", [this] { session->UndoRedo(true); }, 3, {0, 0, 0}, 1},
        {"Erase Map", [this] { session->Erase(); }, 0, {}, 0},
    });
    EXPECT_FALSE(session->History().CanRedo());
    EXPECT_FALSE(session->History().CanUndo());
    EXPECT_EQ(session->Map().Tile(3, 3).Floor(), 0);
    EXPECT_TRUE(session->Map().TileChanged(40, 40)) << "the radar is built again everywhere";
    EXPECT_TRUE(session->RadarStale());
    // Undo after the erase has nothing to write back.
    EXPECT_TRUE(session->UndoRedo(false));
    EXPECT_EQ(session->Map().Tile(3, 3).Floor(), 0);
}

TEST_F(MapSessionTest, EveryChangeOfTheMapMakesTheRadarStaleAndSaysSo)
{
    struct Case {
        std::string name;
        std::function<void()> act;
        // Whether the action counts as a change to the map. The radar goes stale in every case,
        // even where this is false.
        bool modified;
    };
    const std::vector<Case> cases = {
        {"paint", [this] { Paint(1, 1, 1); }, true},
        {"undo",
         [this] {
             // Painting is itself a change, so its marks are cleared first; what is seen
             // afterwards can only come from the undo.
             Paint(1, 1, 1);
             session->TakeChanges();
             session->RadarBuilt();
             session->UndoRedo(false);
         },
         true},
        {"erase", [this] { session->Erase(); }, true},
        {"pick an object", [this] { session->ObjectClick(116, 112, false, false); }, true},
        {"a document update", [this] { session->MapChanged(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({Object(100, 100, 1)});
        c.act();
        EXPECT_TRUE(session->RadarStale());
        EXPECT_EQ(session->TakeChanges().modified, c.modified);
        session->RadarBuilt();
        EXPECT_FALSE(session->RadarStale());
    }
}

TEST_F(MapSessionTest, SettleEndsTileSelectionsAndFloatsAsTheEndingSays)
{
    struct Case {
        std::string name;
        End how;
        bool lift;
        // The state after settling. No ending leaves a float in the air; only kDrop keeps the
        // tiles selected.
        bool floating, selected;
        uint16_t landed; // the floor at the float's place afterwards
    };
    const std::vector<Case> cases = {
        {"a selection stays for a save", End::kDrop, false, false, true, 0},
        {"a selection is forgotten otherwise", End::kPlace, false, false, false, 0},
        {"a float lands for a save", End::kDrop, true, false, true, 7},
        {"a float is discarded by a tool change", End::kPlace, true, false, false, 0},
        {"a float is discarded by Delete", End::kDelete, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({});
        session->Map().Tile(2, 2).SetFloor(7);
        // The band is in world pixels: 32 to 48 at 16 pixels a tile is exactly tile (2, 2), the
        // one given floor 7.
        session->EndBand({32, 32, 48, 48});
        ASSERT_TRUE(session->HasTileSelection());
        if (c.lift) {
            ASSERT_TRUE(session->Lift(MapSession::kFloatCopied));
            // 160 pixels are 10 tiles, so the float hangs over tile (12, 2), where the landing is
            // checked.
            ASSERT_TRUE(session->NudgeFloat(160, 0));
            EXPECT_TRUE(session->Framed().IsEmpty()) << "a float has no frame";
        }
        // Clears what lifting and nudging reported, so the float change read below is the one made
        // by settling.
        session->TakeChanges();
        session->Settle(c.how);
        EXPECT_EQ(session->IsFloating(), c.floating);
        EXPECT_EQ(session->TileSelected(), c.selected);
        // A float change is reported whether the float landed or was discarded, and not when there
        // was none.
        EXPECT_EQ(session->TakeChanges().tileFloat, c.lift);
        EXPECT_EQ(session->Map().Tile(12, 2).Floor(), c.landed);
        EXPECT_EQ(session->Map().Tile(2, 2).Floor(), 7) << "a copy leaves its source";
    }
}

} // namespace
