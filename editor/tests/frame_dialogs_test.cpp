// The frame's dialog commands on a running editor: grid options, preferences, erasing the map,
// the physics heights and the physics of a floor pattern.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_ids.h"
#include "editor/flag_heights_dialog.h"
#include "editor/flag_palette.h"
#include "editor/floor_physics_dialog.h"
#include "editor/grid_options_dialog.h"
#include "editor/model/map_data.h"
#include "editor/preferences_dialog.h"
#include "editor/tools/tile_commands.h"
#include "editor_fixture.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/command_ids.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

// Starts each test with one new, unmodified map in a running editor. Tests script the modal answer
// first and then send the frame command, since the command does not return until the dialog is
// closed.
class FrameDialogsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StartWithNewMap();
        // Cleared so that a later IsModified check reports only what the test itself did.
        Doc()->SetModifiedFlag(false);
    }

    // A missing button is passed over without a failure here, so the checks that follow the click
    // have to reveal it.
    void Click(QDialog& d, int id)
    {
        if (auto* button = Control<QAbstractButton>(&d, id))
            button->click();
    }
    void Type(QDialog& d, int id, const QString& text) { platform::SetControlText(Control(&d, id), text); }
    QString Text(QDialog& d, int id) { return platform::ControlText(Control(&d, id)); }
    // Asks the frame for the command's current state without running the command.
    bool Enabled(int id) { return Frame()->UpdateCommand(id).Enabled(); }
    // Reads the grid from the map itself, not from the settings, in the order width, height, first
    // column, first row. Tests compare both because Apply changes the map before anything is
    // stored. A map view must be open.
    std::array<int, 4> MapGrid() const
    {
        const MapData* map = View()->Map();
        return {map->GridWidth(), map->GridHeight(), map->GridStartColumn(), map->GridStartRow()};
    }
};

TEST_F(FrameDialogsTest, GridOptionsShowTheGridApplyAndCancelPutTheStoredOneBack)
{
    EditorSettings& s = Frame()->Settings();
    // The later check that the grid is shown proves something only if it starts hidden.
    ASSERT_FALSE(s.gridDisplay);
    services.modal.Expect("Grid Options", [&](QDialog& d) {
        EXPECT_EQ(Text(d, GridOptionsDialog::kSizeX), QStringLiteral("30"));
        EXPECT_EQ(Text(d, GridOptionsDialog::kSizeY), QStringLiteral("21"));
        Type(d, GridOptionsDialog::kSizeX, QStringLiteral("8"));
        Type(d, GridOptionsDialog::kBaseY, QStringLiteral("3"));
        Click(d, GridOptionsDialog::kApply);
        // Only the width and the first row were typed; 21 and 0 are the values the dialog opened
        // with.
        EXPECT_EQ(MapGrid(), (std::array<int, 4>{8, 21, 0, 3})) << "Apply reaches the map at once";
        Click(d, platform::kIdCancel);
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridOptions));
    // Cancel after Apply has to undo what already reached the map, so 8 and 3 are gone again.
    EXPECT_EQ(MapGrid(), (std::array<int, 4>{30, 21, 0, 0}));
    EXPECT_EQ(s.gridWidth, 30);
    EXPECT_TRUE(s.gridDisplay) << "the grid is shown whatever the answer";

    services.modal.Expect("Grid Options", [&](QDialog& d) {
        Type(d, GridOptionsDialog::kBaseX, QStringLiteral("5"));
        Type(d, GridOptionsDialog::kSizeY, QStringLiteral("12"));
        Click(d, platform::kIdOk);
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridOptions));
    // The fields not typed keep their stored values: width 30 and first row 0 stay, while 12 and 5
    // are new.
    EXPECT_EQ(MapGrid(), (std::array<int, 4>{30, 12, 5, 0}));
    EXPECT_EQ((std::array<int, 4>{s.gridWidth, s.gridHeight, s.gridStartXTile, s.gridStartYTile}),
              (std::array<int, 4>{30, 12, 5, 0}));
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(FrameDialogsTest, OptionsStoreTheValuesAndLayTheChangedPaneOut)
{
    EditorSettings& s = Frame()->Settings();
    CFSPaletteWnd* palette = Frame()->Palette();
    ASSERT_NE(palette, nullptr);
    // Queued before the dialog runs, because the message appears during the first OK click. 129 is
    // one past the upper limit of 128.
    services.messages.Expect({platform::DataExchange::IntRangeMessage(40, 128), QStringLiteral("Editor")});
    services.modal.Expect("Preferences", [&](QDialog& d) {
        Type(d, PreferencesDialog::kPhysicsDimensions, QStringLiteral("129"));
        Click(d, platform::kIdOk);
        // A fatal failure here leaves only the scripted handler, not the whole test.
        ASSERT_TRUE(d.isVisible()) << "a value past its limit keeps the dialog open";
        Type(d, PreferencesDialog::kPhysicsDimensions, QStringLiteral("64"));
        Type(d, PreferencesDialog::kAutoSaveTime, QStringLiteral("900"));
        Click(d, platform::kIdOk);
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kOptions));
    EXPECT_EQ(s.physicsDimensions, 64);
    EXPECT_EQ(s.autoSaveTime, 900);
    EXPECT_EQ(palette->Pane(CFSViewerPane::kPhysics)->CellSize(), 64);
    // Only the physics size was changed, so the floors pane must keep its cells of 40.
    EXPECT_EQ(palette->Pane(CFSViewerPane::kFloors)->CellSize(), 40);

    // The objects' size reaches the used objects of the map too.
    services.modal.Expect("Preferences", [&](QDialog& d) {
        Type(d, PreferencesDialog::kObjectDimensions, QStringLiteral("50"));
        Click(d, platform::kIdOk);
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kOptions));
    CFSViewerPane* objects = palette->Pane(CFSViewerPane::kObjects);
    objects->SetCategory(1);
    EXPECT_EQ(objects->Current().cell, 50);

    services.modal.Expect("Preferences", [&](QDialog& d) {
        Type(d, PreferencesDialog::kFloorDimensions, QStringLiteral("100"));
        Click(d, platform::kIdCancel);
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kOptions));
    // Cancel drops the typed 100 from the settings as well as from the pane's layout.
    EXPECT_EQ(s.floorDimensions, 40);
    EXPECT_EQ(palette->Pane(CFSViewerPane::kFloors)->CellSize(), 40);
}

TEST_F(FrameDialogsTest, EraseMapEmptiesTheMapOnlyOnYes)
{
    MapData* map = View()->Map();
    map->Tile(4, 5).SetFloor(9);
    // A tile far from the first one, so an erase that covers only part of the map would leave its
    // physics behind.
    map->Tile(2047, 2047).SetPhysics(3);
    LevelObjectRecord record;
    record.SetX(64);
    record.SetY(64);
    map->Objects().Insert(record);
    map->Header().lowHeight[3] = 17;
    map->Terrain()[9] = 4;
    // One undo step that put floor 9 there.
    Session()->History().Record(4, 5, MapTile{});
    // Turns the recorded tile into a finished undo step. Without it the history would be empty,
    // and the checks that Cancel keeps it and OK drops it would show nothing.
    ASSERT_TRUE(Session()->History().PushPending());
    const size_t steps = Session()->History().UndoCount();

    // The first round answers Cancel: tile, object, undo count and modified flag must all be as
    // before, which also leaves the map filled for the second round.
    services.modal.ExpectClose("Warning!", platform::kIdCancel);
    ASSERT_TRUE(Frame()->SendCommand(ids::kEraseMap));
    EXPECT_EQ(map->Tile(4, 5).Floor(), 9);
    EXPECT_EQ(map->Objects().GetRecords().size(), 1u);
    EXPECT_EQ(Session()->History().UndoCount(), steps);
    EXPECT_FALSE(Doc()->IsModified());

    services.modal.ExpectClose("Warning!", platform::kIdOk);
    ASSERT_TRUE(Frame()->SendCommand(ids::kEraseMap));
    EXPECT_EQ(map->Tile(4, 5).Floor(), 0);
    EXPECT_EQ(map->Tile(2047, 2047).Physics(), 0);
    EXPECT_TRUE(map->Objects().GetRecords().empty());
    EXPECT_EQ(map->Header().lowHeight[3], 17) << "the header stays";
    EXPECT_EQ(map->Terrain()[9], 4) << "the terrain types stay";
    EXPECT_TRUE(Doc()->IsModified());
    // The erase cannot be taken back: Undo has nothing to write onto the blank map, and the
    // radar can be refreshed.
    EXPECT_FALSE(Enabled(platform::cmd::kEditUndo));
    EXPECT_FALSE(Enabled(platform::cmd::kEditRedo));
    EXPECT_TRUE(Enabled(ids::kRefreshRadar));
    tile_commands::UndoRedo(View()->Host(), false);
    EXPECT_EQ(map->Tile(4, 5).Floor(), 0);
}

TEST_F(FrameDialogsTest, EveryDocumentUpdateMakesTheRadarRefreshable)
{
    // The order matters: the undo in the second entry takes back the tile painted by the first,
    // and without that step the command would have nothing to undo.
    const std::pair<const char*, std::function<void()>> updates[] = {
        {"a painted tile",
         [&] { QTest::mouseClick(View()->Screen(), Qt::RightButton, Qt::KeyboardModifiers(), QPoint(40, 40)); }},
        {"an undo", [&] { ASSERT_TRUE(Frame()->SendCommand(platform::cmd::kEditUndo)); }},
        {"a document update", [&] { Doc()->UpdateAllViews(nullptr); }},
    };
    // The floor tool with floor 3 selected makes the click below change a tile of the blank map,
    // which is what creates the undo step.
    Frame()->SelectTool(ids::kToolFloor);
    Session()->SetCurrentFloor(3);
    for (const auto& [name, update] : updates) {
        SCOPED_TRACE(name);
        // Each round has to begin with the command disabled. The refresh is sent only while
        // enabled, so the first round works whichever state the new map starts in.
        if (Enabled(ids::kRefreshRadar))
            Frame()->SendCommand(ids::kRefreshRadar);
        EXPECT_FALSE(Enabled(ids::kRefreshRadar));
        update();
        EXPECT_TRUE(Enabled(ids::kRefreshRadar));
    }
}

TEST_F(FrameDialogsTest, PhysicsHeightsEditTheActiveMap)
{
    // The reference stays in use after the command, so the final checks read the very header the
    // dialog was given.
    MapHeader& header = Session()->Map().Header();
    header.highHeight[2] = 40;
    services.modal.Expect("Set Physic Flag Heights", [&](QDialog& d) {
        auto* palette = Control<FlagPalette>(&d, FlagHeightsDialog::kPalette);
        // x 53 falls in column 2 of row 0, flag 2, whose upper height was set to 40 above.
        QTest::mouseClick(palette, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 26 + 1, 1));
        EXPECT_EQ(Text(d, FlagHeightsDialog::kHigh), QStringLiteral("40"));
        Type(d, FlagHeightsDialog::kLow, QStringLiteral("12"));
        Click(d, platform::kIdOk);
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kEditPhysicsHeights));
    EXPECT_EQ(header.lowHeight[2], 12);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(FrameDialogsTest, SetTerrainPhysicsGivesTheCurrentFloorsTilesTheFlag)
{
    // Three tiles cover the cases: (1, 1) has the floor and no flag, (2, 1) has the floor and
    // already flag 1, and (3, 1) has another floor.
    MapData* map = View()->Map();
    map->Tile(1, 1).SetFloor(3);
    map->Tile(2, 1).SetFloor(3);
    map->Tile(2, 1).SetPhysics(1);
    map->Tile(3, 1).SetFloor(4);
    Session()->SetCurrentFloor(3);
    EXPECT_TRUE(Enabled(ids::kSetTerrainPhysics)) << "the palette starts on the floors";
    // Picking a tool also switches the palette's pane, and the command follows the pane on show.
    Frame()->SelectTool(ids::kToolPhysics);
    EXPECT_FALSE(Enabled(ids::kSetTerrainPhysics)) << "only while the floors are shown";
    Frame()->SelectTool(ids::kToolFloor);
    EXPECT_TRUE(Enabled(ids::kSetTerrainPhysics));

    // Flag 5 picked, then the dialog closed with the button.
    const auto pickFive = [&](int button) {
        // The number in the title is the current floor, so the expectation also checks that the
        // dialog was opened for floor 3.
        services.modal.Expect("Set physics for floor #3", [&, button](QDialog& d) {
            auto* palette = Control<FlagPalette>(&d, FloorPhysicsDialog::kPalette);
            QTest::mouseClick(palette, Qt::LeftButton, Qt::NoModifier, QPoint(5 * 26 + 1, 1));
            Click(d, button);
        });
        ASSERT_TRUE(Frame()->SendCommand(ids::kSetTerrainPhysics));
    };
    // Cancel comes first, while the tiles are untouched. In the opposite order flag 5 would
    // already be there and the check for 0 could not be made.
    pickFive(platform::kIdCancel);
    EXPECT_EQ(map->Tile(1, 1).Physics(), 0);
    pickFive(platform::kIdOk);
    EXPECT_EQ(map->Tile(1, 1).Physics(), 5);
    // The override box was left alone, so only tiles of floor 3 with flag 0 are filled: (1, 1)
    // goes from 0 to 5, and (2, 1) keeps 1.
    EXPECT_EQ(map->Tile(2, 1).Physics(), 1) << "without override a flag stays";
    EXPECT_EQ(map->Tile(3, 1).Physics(), 0) << "another floor";
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(FrameDialogsTest, ThePhysicsPaletteShowsEveryFlagInBothDialogs)
{
    Frame()->Settings().tileFloorDisplay = true;
    // Inside the window, over no other control; its far corner picks flag 31.
    const auto whole = [&](int paletteId) {
        // The id is captured by value because this handler is returned and runs later, when the
        // parameter of the outer lambda no longer exists.
        return [&, paletteId](QDialog& d) {
            auto* palette = Control<FlagPalette>(&d, paletteId);
            ASSERT_NE(palette, nullptr);
            // The palette's rectangle is brought into the dialog's coordinates, so it can be
            // compared with the dialog's own area and with the geometry of its direct children.
            const QRect placed(palette->mapTo(&d, QPoint(0, 0)), palette->size());
            EXPECT_TRUE(d.rect().contains(placed)) << placed.right() << " in " << d.width();
            // Only direct children are compared, since a deeper widget's geometry is relative to
            // its own parent and would not match these coordinates. Hidden widgets may overlap the
            // palette, as they cover nothing.
            for (QWidget* other : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != palette && other->isVisible()) {
                    EXPECT_FALSE(other->geometry().intersects(placed)) << other->metaObject()->className();
                }
            }
            // x 410 is column 15 and y 46 is row 1, so the flag is 16 + 15 = 31. A palette cut off
            // at the right or the bottom would not take this click.
            QTest::mouseClick(palette, Qt::LeftButton, Qt::NoModifier, QPoint(15 * 26 + 20, 26 + 20));
            EXPECT_EQ(palette->GetSelectedFlag(), 31);
            d.reject();
        };
    };
    services.modal.Expect("Set Physic Flag Heights", whole(FlagHeightsDialog::kPalette));
    ASSERT_TRUE(Frame()->SendCommand(ids::kEditPhysicsHeights));
    // No floor has been selected in this test, so the title carries floor 0.
    services.modal.Expect("Set physics for floor #0", whole(FloorPhysicsDialog::kPalette));
    ASSERT_TRUE(Frame()->SendCommand(ids::kSetTerrainPhysics));
}

TEST_F(FrameDialogsTest, CommandsNeedAMapExceptOptionsAndErase)
{
    // The terrain physics command is left out here because it also depends on the pane shown; the
    // second list includes it, since without a map it must be disabled in any case.
    for (int id : {ids::kGridOptions, ids::kEditPhysicsHeights, ids::kOptions, ids::kEraseMap})
        EXPECT_TRUE(Enabled(id)) << id;
    // Restarts the editor without opening a map, so the same commands can be asked again with no
    // view.
    Stop();
    Start();
    ASSERT_EQ(View(), nullptr);
    for (auto [id, enabled] :
         {std::pair{ids::kGridOptions, false}, std::pair{ids::kEditPhysicsHeights, false},
          std::pair{ids::kSetTerrainPhysics, false}, std::pair{ids::kOptions, true}, std::pair{ids::kEraseMap, true}})
        EXPECT_EQ(Enabled(id), enabled) << id;
    // Without a map the answer changes nothing.
    services.modal.ExpectClose("Warning!", platform::kIdOk);
    // The command still counts as handled: it asks its question and accepts the OK even though
    // there is no map to erase.
    EXPECT_TRUE(Frame()->SendCommand(ids::kEraseMap));
}

} // namespace
} // namespace editor
