// The "CFS Viewer" palette in a running editor: its categories, thumbnails drawn to scale from
// the sprites, the panes it switches between, the used objects of the active map, and an
// object dragged from it onto the map.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "editor/cfs_palette_wnd.h"
#include "editor/default_flags_dialog.h"
#include "editor/flag_canvas.h"
#include "editor/model/object_defaults.h"
#include "editor/editor_ids.h"
#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/physics_height_dialog.h"
#include "editor/terrain_dialog.h"
#include "editor_fixture.h"
#include "levels/level_map.h"
#include "platform/testing/active_tool_window.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/file_path.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

class PaletteTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage objects;
        // Sprites 0 (one 80 x 20 frame) and 1 (two rows of 10 x 20) in one category, their names
        // agreeing on 16 characters; sprite 2 unnamed.
        objects.Add("wide.cfs", FixtureSprite(80, 20, 1, 1, "Rocks of the hill", "", 1));
        objects.Add("tall.cfs", FixtureSprite(10, 20, 2, 1, "Rocks of the hillside", "", 2));
        objects.Add("plain.cfs", FixtureSprite(32, 32, 1, 1, "", "", 3));
        objects.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/o_rocks.blo")));
        BlobImage floors;
        floors.Add("sand.cfs", FixtureSprite(16, 16, 1, 1, "", "", 4));
        floors.Add("mud.cfs", FixtureSprite(16, 16, 1, 1, "", "", 5));
        floors.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/f_ground.blo")));
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
        palette = Frame()->Palette();
        ASSERT_NE(palette, nullptr);
        palette->resize(400, 260);
        palette->ShowCategoryPane(ids::kToolObject);
        QCoreApplication::processEvents();
    }

    // The pixel a pane shows.
    static QColor Pixel(CFSViewerPane* pane, int x, int y)
    {
        return QColor(pane->Screen()->grab().toImage().pixel(x, y));
    }
    static bool Near(const QColor& a, uint32_t rgb)
    {
        return std::abs(a.red() - int(rgb >> 16 & 0xFF)) <= 8 && std::abs(a.green() - int(rgb >> 8 & 0xFF)) <= 8 &&
            std::abs(a.blue() - int(rgb & 0xFF)) <= 8;
    }
    void Mouse(QWidget* widget, QEvent::Type type, Qt::MouseButtons buttons, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    CFSPaletteWnd* palette = nullptr;
};

TEST_F(PaletteTest, CategoriesShareTheirFirstSixteenCharactersAndTheComboShowsWithObjects)
{
    const platform::ComboBox* combo = palette->Categories();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Unnamed Objects"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Used Objects"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Rocks of the hill"));
    const CFSViewerPane* objects = palette->Pane(CFSViewerPane::kObjects);
    ASSERT_EQ(objects->CategoryCount(), 3);
    EXPECT_FALSE(combo->isHidden());
    palette->ShowCategoryPane(ids::kToolPhysics);
    EXPECT_TRUE(combo->isHidden());
    EXPECT_EQ(palette->CurrentPane(), palette->Pane(CFSViewerPane::kPhysics));
    // The physics flags: one entry per row of the flag sprite.
    EXPECT_EQ(palette->CurrentPane()->Current().entries.size(), 32u);
}

TEST_F(PaletteTest, ThumbnailsKeepTheirProportionsAtTheCellsTopLeft)
{
    CFSViewerPane* pane = palette->Pane(CFSViewerPane::kObjects);
    pane->SetCategory(2);
    ASSERT_EQ(pane->Current().entries.size(), 3u);
    ASSERT_EQ(pane->CellSize(), 40);
    ASSERT_TRUE(pane->Current().LaidOut());
    const int rows = pane->Current().rows;
    ASSERT_GE(rows, 3);
    // Entry 0: 80 x 20 becomes 40 x 10; entries 1 and 2 (rows of the 10 x 20 sprite) 20 x 40,
    // each in the cell below the last.
    struct Probe {
        int x, y;
        bool coloured;
        uint32_t rgb;
    };
    const uint32_t wide = FixtureColour(1), tall = FixtureColour(2);
    for (const Probe& p :
         {Probe{1, 1, true, wide}, Probe{39, 9, true, wide}, Probe{39, 11, false, 0}, Probe{20, 30, false, 0},
          Probe{1, 42, true, tall}, Probe{19, 80, true, tall}, Probe{21, 60, false, 0}, Probe{5, 83, true, tall}})
        EXPECT_TRUE(p.coloured ? Near(Pixel(pane, p.x, p.y), p.rgb) : Pixel(pane, p.x, p.y) == QColor(Qt::black))
            << p.x << "," << p.y;
    // The selected cell is framed in yellow; a click at pixel (0, 41) selects the next row.
    EXPECT_EQ(Pixel(pane, 40, 5), QColor(255, 255, 0));
    Mouse(pane->Screen(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(0, 41));
    Mouse(pane->Screen(), QEvent::MouseButtonRelease, Qt::NoButton, QPoint(0, 41));
    EXPECT_EQ(pane->Current().selected, 1);
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("o_rocks-tall.cfs : Row 0  "));
}

TEST_F(PaletteTest, AnObjectDraggedOntoTheMapLandsWhereItIsDropped)
{
    Frame()->Settings().snapToGrid = false;
    CFSViewerPane* pane = palette->Pane(CFSViewerPane::kObjects);
    pane->SetCategory(0);
    ASSERT_EQ(pane->Current().entries.size(), 1u);
    Mouse(pane->Screen(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    // Moving one pixel starts placing it: the view takes the drag under the cursor.
    QWidget* screen = View()->Screen();
    const QPoint drop(300, 200);
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 5), QPointF(screen->mapToGlobal(drop)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(pane->Screen(), &move);
    ASSERT_EQ(View()->SelectedCount(), 1);
    EXPECT_EQ(Frame()->Tools().Current(), ids::kToolObject);
    // The palette stays out of the way until the object is let go.
    EXPECT_FALSE(palette->isVisible());
    Mouse(screen, QEvent::MouseButtonRelease, Qt::NoButton, drop);
    EXPECT_TRUE(palette->isVisible());
    // The 32 x 32 object is centred on the drop point; a click elsewhere puts it on the map.
    const int left = 16 * View()->Geometry().columns.first + 300 - 16;
    const int top = 16 * View()->Geometry().rows.first + 200 - 16;
    EXPECT_EQ(Session()->Objects().Nodes()[0].record.X(), left);
    EXPECT_EQ(Session()->Objects().Nodes()[0].record.Y(), top);
    Mouse(screen, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(20, 20));
    Mouse(screen, QEvent::MouseButtonRelease, Qt::NoButton, QPoint(20, 20));
    ASSERT_EQ(Session()->Map().Objects().GetRecords().size(), 1u);
    const LevelObjectRecord& placed = Session()->Map().Objects().GetRecords()[0];
    EXPECT_EQ(placed.X(), left);
    EXPECT_EQ(placed.Y(), top);
    EXPECT_EQ(placed.SpriteIndex(), 2u);
    EXPECT_EQ(placed.DrawLayer(), 4u);

    // The palette's choice is what Find Next Object looks for.
    ASSERT_TRUE(Frame()->SendCommand(ids::kFindNextObject));
    EXPECT_EQ(View()->SelectedCount(), 1);
}

TEST_F(PaletteTest, TheUsedObjectsOfAViewGoWithIt)
{
    CFSViewerPane* pane = palette->Pane(CFSViewerPane::kObjects);
    EXPECT_EQ(pane->UsedObjects(), &View()->Palettes().UsedObjects());
    EXPECT_EQ(pane->CategoryCount(), 3);
    app->CloseAllDocuments();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pane->UsedObjects(), nullptr);
    pane->SetCategory(1);
    EXPECT_TRUE(pane->Current().entries.empty());
}

TEST_F(PaletteTest, ValuesPickedOnTheMapAreSelectedInThePalette)
{
    struct Case {
        const char* name;
        CFSViewerPane::Kind kind;
        int32_t ViewerEntry::*field;
        int value;
        const char* title;
    };
    const int column = View()->Geometry().columns.first + 5, row = View()->Geometry().rows.first + 6;
    MapTile& tile = Session()->Map().Tile(column, row);
    tile.SetFloor(1);
    tile.SetPhysics(7);
    tile.SetVision(5);
    for (const Case& c : {Case{"floor", CFSViewerPane::kFloors, &ViewerEntry::sprite, 1, "f_ground-mud.cfs"},
                          Case{"physics", CFSViewerPane::kPhysics, &ViewerEntry::frame, 7, "CFS Viewer"},
                          Case{"vision", CFSViewerPane::kVision, &ViewerEntry::frame, 5, "CFS Viewer"}}) {
        SCOPED_TRACE(c.name);
        const CFSViewerPane* pane = palette->Pane(c.kind);
        const auto selected = [pane] { return pane->Current().entries[static_cast<size_t>(pane->Current().selected)]; };
        ASSERT_NE(selected().*c.field, c.value);
        palette->Button(c.kind)->click();
        ASSERT_EQ(palette->CurrentPane(), pane);
        QWidget* screen = View()->Screen();
        const QPoint at(5 * 16 + 4, 6 * 16 + 4);
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(at), QPointF(screen->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(screen, &click);
        EXPECT_EQ(selected().*c.field, c.value);
        EXPECT_EQ(palette->windowTitle(), QString::fromLatin1(c.title));
    }
}

TEST_F(PaletteTest, TheOtherButtonsEditFloorPatternsAndPhysicsFlagsInTheMap)
{
    const auto press = [](CFSViewerPane* pane, Qt::MouseButton button, QPoint at) {
        QWidget* screen = pane->Screen();
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(screen->mapToGlobal(at)), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(screen, &event);
    };
    MapData* map = View()->Map();
    CFSViewerPane* floors = palette->Pane(CFSViewerPane::kFloors);
    palette->Button(CFSViewerPane::kFloors)->click();
    map->Terrain()[1] = 6;
    Doc()->SetModifiedFlag(false);

    // Right button on the second floor pattern: picked, then its terrain type asked for.
    services.modal.Expect("Change Terrain Setting", [&](QDialog& d) {
        auto* list = Control<platform::ComboBox>(&d, TerrainDialog::kTerrain);
        EXPECT_EQ(list->currentIndex(), 6);
        list->setCurrentIndex(11);
        Control<QAbstractButton>(&d, platform::kIdOk)->click();
    });
    press(floors, Qt::RightButton, QPoint(1, 42));
    EXPECT_EQ(Session()->CurrentFloor(), 1);
    EXPECT_EQ(map->Terrain()[1], 11);
    EXPECT_TRUE(Doc()->IsModified());

    // The middle button opens the physics of the pattern picked.
    services.modal.ExpectClose("Set physics for floor #0", platform::kIdCancel);
    press(floors, Qt::MiddleButton, QPoint(1, 1));
    EXPECT_EQ(Session()->CurrentFloor(), 0);

    // Right button on physics flag 3: its heights.
    CFSViewerPane* physics = palette->Pane(CFSViewerPane::kPhysics);
    palette->Button(CFSViewerPane::kPhysics)->click();
    const int rows = physics->Current().rows;
    map->Header().highHeight[3] = 30;
    Doc()->SetModifiedFlag(false);
    services.modal.Expect("Set heights for current physics flag...", [&](QDialog& d) {
        EXPECT_EQ(platform::ControlText(Control(&d, PhysicsHeightDialog::kHigh)), QStringLiteral("30"));
        platform::SetControlText(Control(&d, PhysicsHeightDialog::kLow), QStringLiteral("9"));
        Control<QAbstractButton>(&d, platform::kIdOk)->click();
    });
    press(physics, Qt::RightButton, QPoint(41 * (3 / rows) + 1, 41 * (3 % rows) + 1));
    EXPECT_EQ(Session()->CurrentPhysics(), 3);
    EXPECT_EQ(map->Header().lowHeight[3], 9);
    EXPECT_TRUE(Doc()->IsModified());

    // The middle button on physics and the right button on objects only pick nothing more.
    press(physics, Qt::MiddleButton, QPoint(1, 1));
    palette->Button(CFSViewerPane::kObjects)->click();
    press(palette->Pane(CFSViewerPane::kObjects), Qt::RightButton, QPoint(1, 1));
    EXPECT_EQ(services.modal.Pending(), 0u);
}

// Hide Palletes On Drag (the default): the palette the drag began in goes, and the map window
// takes the keys, so Delete and Ctrl+S act on the object just dropped.
TEST_F(PaletteTest, AfterADropFromTheHiddenPaletteTheKeysGoToTheMap)
{
    ASSERT_TRUE(Frame()->Settings().hidePalettesOnDrag);
    ShowActive(*Frame());
    CFSViewerPane* pane = palette->Pane(CFSViewerPane::kObjects);
    pane->SetCategory(0);
    QWidget* screen = View()->Screen();
    const auto dropFromPalette = [&](QPoint drop) {
        // The press in the palette makes it the active window, as a click does.
        ShowActive(*palette);
        Mouse(pane->Screen(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(6, 5), QPointF(screen->mapToGlobal(drop)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pane->Screen(), &move);
        ASSERT_FALSE(palette->isVisible());
        // Without a window manager the activation goes nowhere with the palette.
        LoseActivation();
        Mouse(screen, QEvent::MouseButtonRelease, Qt::NoButton, drop);
        ASSERT_EQ(View()->SelectedCount(), 1);
        EXPECT_TRUE(palette->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(Frame()));
    };

    dropFromPalette(QPoint(300, 200));
    TypeKey(Frame(), Qt::Key_Delete);
    EXPECT_EQ(View()->SelectedCount(), 0);
    EXPECT_TRUE(Session()->Map().Objects().GetRecords().empty());

    dropFromPalette(QPoint(200, 120));
    const QString path = dir.filePath(QStringLiteral("dropped.map"));
    services.fileDialogs.ExpectSave(path);
    TypeKey(Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(Doc()->IsModified());
}

// A keyboard user chooses a category in the palette: the arrows move along its buttons, and
// Space, Return and the keypad's Enter press the one reached, though the map's own keys hold
// Space (the next object layer) for the frame the palette stands for.
TEST_F(PaletteTest, TheKeysPressTheCategoryButtonTheyReach)
{
    ShowActive(*Frame());
    palette->ShowCategoryPane(ids::kToolFloor);
    Frame()->Tools().Switch(Session(), ids::kToolTile);
    ASSERT_TRUE(platform::testing_support::ActivateToolWindow(*palette));
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        TypeKey(palette, key, modifiers);
    };
    const struct {
        CFSViewerPane::Kind kind;
        int tool;
    } order[] = {{CFSViewerPane::kFloors, ids::kToolTile},
                 {CFSViewerPane::kObjects, ids::kToolObject},
                 {CFSViewerPane::kPhysics, ids::kToolTile},
                 {CFSViewerPane::kVision, ids::kToolTile}};
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } keys[] = {{Qt::Key_Space, Qt::NoModifier, "Space"},
                {Qt::Key_Return, Qt::NoModifier, "Return"},
                {Qt::Key_Enter, Qt::KeypadModifier, "Enter"}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        palette->Button(CFSViewerPane::kFloors)->setFocus(Qt::TabFocusReason);
        for (size_t i = 1; i < std::size(order); ++i) {
            press(Qt::Key_Right);
            ASSERT_EQ(QApplication::focusWidget(), palette->Button(order[i].kind));
            press(key.key, key.modifiers);
            EXPECT_EQ(palette->CurrentPane(), palette->Pane(order[i].kind));
            EXPECT_TRUE(palette->Button(order[i].kind)->isChecked());
            EXPECT_EQ(Frame()->Tools().Current(), order[i].tool);
            EXPECT_EQ(QApplication::focusWidget(), palette->Button(order[i].kind));
        }
        // Back to floors from the left, for the next key.
        for (size_t i = 1; i < std::size(order); ++i)
            press(Qt::Key_Left);
        ASSERT_EQ(QApplication::focusWidget(), palette->Button(CFSViewerPane::kFloors));
        press(key.key, key.modifiers);
        EXPECT_EQ(palette->CurrentPane(), palette->Pane(CFSViewerPane::kFloors));
        EXPECT_EQ(Frame()->Tools().Current(), ids::kToolTile);
    }
    EXPECT_TRUE(palette->isVisible());
}

TEST_F(PaletteTest, TheMiddleButtonAndTheDefaultsButtonEditTheSelectedObjectsDefaultFlags)
{
    CFSViewerPane* objects = palette->Pane(CFSViewerPane::kObjects);
    QAbstractButton* edit = palette->EditDefaultsButton();
    ASSERT_TRUE(edit->isEnabled());
    int sprite = -1, row = -1;
    const auto canvasShows = [&](QDialog& d) {
        auto* canvas = Control<FlagCanvas>(&d, DefaultFlagsDialog::kCanvas);
        ASSERT_NE(canvas, nullptr);
        ASSERT_TRUE(palette->GetSelectedSprite(sprite, row));
        // The canvas paints the defaults of the selected sprite and row.
        canvas->SetPhysicsFlag(3);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(20, 4));
        Control<QAbstractButton>(&d, platform::kIdOk)->click();
    };
    // The "Rocks of the hill" category: sprite 1's two rows follow sprite 0.
    palette->Categories()->setCurrentIndex(2);
    emit palette->Categories()->activated(2);
    services.modal.Expect("Set objects default flags", canvasShows);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 42), QPointF(objects->Screen()->mapToGlobal(QPoint(1, 42))),
                      Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(objects->Screen(), &press);
    EXPECT_EQ(services.modal.Pending(), 0u);
    EXPECT_EQ(objects->Current().selected, 1) << "the middle button picks first";
    const ObjectDefaultEntry* entry =
        Frame()->Defaults()->Find(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->grid[1], 3);

    services.modal.ExpectClose("Set objects default flags", platform::kIdOk);
    edit->click();
    EXPECT_EQ(services.modal.Pending(), 0u);
    // The other panes have no defaults to edit.
    palette->Button(CFSViewerPane::kFloors)->click();
    EXPECT_FALSE(edit->isEnabled());
    palette->EditDefaults();
}

TEST_F(PaletteTest, RefreshUsedObjectsShowsWhatTheMapHoldsNow)
{
    CFSViewerPane* pane = palette->Pane(CFSViewerPane::kObjects);
    pane->SetCategory(1);
    // An empty map lists sprite 0, row 0.
    ASSERT_EQ(pane->Current().entries.size(), 1u);
    LevelObjectRecord record;
    record.SetSpriteIndex(1);
    record.SetAnimationRow(1);
    record.SetX(64);
    record.SetY(64);
    Session()->Map().Objects().Insert(record);
    EXPECT_EQ(pane->Current().entries[0].sprite, 0);
    ASSERT_TRUE(Frame()->SendCommand(ids::kRefreshUsedObjects));
    ASSERT_EQ(pane->Current().entries.size(), 1u);
    EXPECT_EQ(pane->Current().entries[0].sprite, 1);
    EXPECT_EQ(pane->Current().entries[0].row, 1);
    // Its picture is drawn: the first cell shows the sprite's colour.
    EXPECT_TRUE(Near(Pixel(pane, 1, 1), FixtureColour(2)));
}

TEST_F(PaletteTest, CellSizesLayThePanesOutAgainAndBoundTheWindowsSize)
{
    CFSViewerPane* objects = palette->Pane(CFSViewerPane::kObjects);
    objects->SetCategory(2);
    const QSize atForty = palette->Client()->minimumSize();
    palette->SetCategoryCellSize(1, 20);
    EXPECT_EQ(objects->CellSize(), 20);
    EXPECT_EQ(objects->Current().cell, 20);
    EXPECT_EQ(palette->Pane(CFSViewerPane::kFloors)->CellSize(), 40);
    // The window may shrink to one cell with the pane's scroll bar below the toolbar, and to
    // the toolbar's width: its category box stays whole.
    EXPECT_EQ(palette->Client()->minimumSize(), atForty - QSize(0, 20));
    EXPECT_GE(atForty.width(),
              palette->Categories()->minimumWidth() + palette->Button(CFSViewerPane::kFloors)->width());
    // The 80 x 20 frame now fills 20 x 5 pixels of its cell.
    EXPECT_TRUE(Near(Pixel(objects, 19, 4), FixtureColour(1)));
    EXPECT_EQ(Pixel(objects, 19, 6), QColor(Qt::black));

    // Past the last category nothing changes.
    palette->SetCategoryCellSize(4, 60);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(palette->Pane(static_cast<CFSViewerPane::Kind>(k))->CellSize(), k == 1 ? 20 : 40);
    EXPECT_EQ(palette->CellSize(), 20);

    // A view hands its used objects over at a new size.
    View()->Palettes().SetObjectCellSize(30);
    objects->SetCategory(1);
    EXPECT_EQ(objects->Current().cell, 30);
    EXPECT_EQ(palette->CellSize(), 30);
}

TEST_F(PaletteTest, WithoutARememberedPlaceThePaletteSitsAtTheViewsCornerOnTheScreen)
{
    QCoreApplication::processEvents();
    const QRect placed = palette->WindowRect();
    const QRect area = palette->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(placed));
    const QPoint corner = View()->mapToGlobal(View()->ClientRect().bottomRight());
    ASSERT_TRUE(area.contains(corner));
    // The test platform moves a window by its frame once more than asked.
    const QPoint frame = placed.bottomRight() - palette->geometry().bottomRight();
    const QPoint off = placed.bottomRight() - corner;
    EXPECT_LE(std::abs(off.x()), 2 * std::abs(frame.x()));
    EXPECT_LE(std::abs(off.y()), 2 * std::abs(frame.y()));
    EXPECT_FALSE(placed.topLeft().isNull());
    // Sized for four cells down.
    EXPECT_EQ(palette->CurrentPane()->Current().rows, 4);
}

} // namespace
} // namespace editor

namespace editor {
namespace {

// Flags painted beside the patterned floors lie outside the area a compile keeps: the level
// holds none of them, and the report says how many were left out.
TEST_F(PaletteTest, FlagsPaintedOutsideTheFloorsAreNamedInTheCompileReport)
{
    ShowActive(*Frame());
    const auto pick = [&](CFSViewerPane::Kind kind, int entry) {
        QTest::mouseClick(palette->Button(kind), Qt::LeftButton);
        CFSViewerPane* pane = palette->Pane(kind);
        const int rows = pane->Current().rows;
        const QPoint at(41 * (entry / rows) + 1, 41 * (entry % rows) + 1);
        Mouse(pane->Screen(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        Mouse(pane->Screen(), QEvent::MouseButtonRelease, Qt::NoButton, at);
    };
    const auto paint = [&](int column, int row) {
        const QPoint at = View()->Geometry().MapToClient(QRect(column * 16 + 8, row * 16 + 8, 1, 1)).topLeft();
        QWidget* screen = View()->Screen();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), QPointF(screen->mapToGlobal(at)), Qt::RightButton,
                              type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(screen, &event);
        }
    };
    pick(CFSViewerPane::kFloors, 1);
    ASSERT_EQ(Session()->CurrentFloor(), 1);
    for (int row = 10; row < 12; ++row)
        for (int column = 10; column < 12; ++column)
            paint(column, row);
    pick(CFSViewerPane::kPhysics, 3);
    ASSERT_EQ(Session()->CurrentPhysics(), 3);
    for (const auto& [column, row] : {std::pair{10, 10}, std::pair{20, 10}, std::pair{21, 10}, std::pair{22, 10}})
        paint(column, row);
    ASSERT_EQ(Session()->Map().Tile(21, 10).Physics(), 3);

    const QString path = dir.filePath(QStringLiteral("flags.map"));
    services.fileDialogs.ExpectSave(path);
    View()->Screen()->setFocus();
    TypeKey(Frame(), Qt::Key_S, Qt::ControlModifier);
    services.messages.Expect(QStringLiteral("Do you want to generate the radar bitmap?\n(It will be saved as %1)")
                                 .arg(dir.filePath(QStringLiteral("flags.bmp"))),
                             platform::kIdNo);
    QString report;
    services.modal.Expect("Compilation Information", [&](QDialog& d) {
        report = platform::ControlText(Control(&d, ids::kCompileText));
        Control<QAbstractButton>(&d, platform::kIdOk)->click();
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kCompileMap));
    EXPECT_TRUE(report.endsWith(QStringLiteral("\nFLAGGED TILES LEFT OUT: 3 (outside the compiled area)")))
        << report.toStdString();
    LevelMap level(platform::EncodeFileName(dir.filePath(QStringLiteral("flags.lvl"))));
    ASSERT_TRUE(level.Loaded());
    EXPECT_EQ(level.Header().left, 10);
    EXPECT_EQ(level.Header().width, 2);
    // The flag inside the floors is in the level: its first tile's flags byte.
    EXPECT_EQ(level.Tiles()[2] & 0x1F, 3);
}

} // namespace
} // namespace editor
