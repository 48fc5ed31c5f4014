// Every key of the map window's accelerator table typed into the focused widget of the active
// map window, as a user types it, with the effect it must have.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_ids.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor_fixture.h"
#include "platform/ui/services/file_path.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

using KeyPress = std::pair<Qt::Key, Qt::KeyboardModifiers>;

class MapKeysTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage rocks;
        rocks.Add("rock.cfs", FixtureSprite(32, 32, 2, 1, "Rocks", "", 1));
        rocks.Add("tall.cfs", FixtureSprite(40, 40, 1, 1, "Rocks", "", 2));
        rocks.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/o_rocks.blo")));
        StartWithNewMap();
        ShowActive(*Frame());
    }

    // Typed into the focused widget, which must be in the active map window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QMdiSubWindow* child = Frame()->ActiveChild();
        EXPECT_TRUE(focus && child && child->isAncestorOf(focus))
            << (focus ? focus->metaObject()->className() : "no focus");
        TypeKey(Frame(), key, modifiers);
    }

    // A band over tiles (2, 2) to (4, 4) with the tile tool.
    void SelectTiles()
    {
        View()->ClearSelection(true);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(40, 40));
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(88, 88));
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(88, 88));
        ASSERT_EQ(View()->SelectionText(), QStringLiteral("2,2 --> 5,5"));
    }
    MapTile& Tile(int column, int row) { return View()->Map()->Tile(column, row); }

    static LevelObjectRecord Rock(int16_t x, int16_t y, uint32_t sprite)
    {
        LevelObjectRecord r;
        r.SetX(x);
        r.SetY(y);
        r.SetSpriteIndex(sprite);
        return r;
    }
    ObjectSelection& Selection() const { return *View()->Objects(); }
};

TEST_F(MapKeysTest, ClipboardUndoAndFillKeys)
{
    Frame()->Tools().Switch(nullptr, ids::kToolTile);
    for (int c = 2; c < 5; ++c)
        for (int r = 2; r < 5; ++r)
            Tile(c, r).SetFloor(3);

    for (auto [key, modifiers] : std::initializer_list<KeyPress>{{Qt::Key_C, Qt::ControlModifier},
                                                                 std::pair{Qt::Key_Insert, Qt::ControlModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        SelectTiles();
        Frame()->Tiles().Clear();
        Press(key, modifiers);
        EXPECT_FALSE(Frame()->Tiles().IsEmpty());
        EXPECT_EQ(Tile(2, 2).Floor(), 3);
    }

    // Paste floats the clipboard; Escape drops it, Delete discards it.
    for (auto [key, modifiers, drop] : {std::tuple{Qt::Key_V, Qt::ControlModifier, Qt::Key_Escape},
                                        std::tuple{Qt::Key_Insert, Qt::ShiftModifier, Qt::Key_Delete}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        Press(key, modifiers);
        EXPECT_TRUE(Session()->IsFloating());
        Press(drop);
        EXPECT_FALSE(Session()->IsFloating());
        EXPECT_EQ(Session()->HasTileSelection(), drop == Qt::Key_Escape);
    }

    // Each cut key clears the band; the undo keys bring it back, Ctrl+Y clears it again.
    const KeyPress undoKeys[] = {{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::AltModifier}};
    int turn = 0;
    for (auto [key, modifiers] : std::initializer_list<KeyPress>{{Qt::Key_X, Qt::ControlModifier},
                                                                 {Qt::Key_Delete, Qt::ShiftModifier},
                                                                 {Qt::Key_Backspace, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        SelectTiles();
        Press(key, modifiers);
        EXPECT_EQ(Tile(2, 2).Floor(), 0);
        EXPECT_EQ(Tile(4, 4).Floor(), 0);
        const auto [undo, undoModifiers] = undoKeys[turn++ % 2];
        Press(undo, undoModifiers);
        EXPECT_EQ(Tile(2, 2).Floor(), 3);
        Press(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Tile(2, 2).Floor(), 0);
        Press(undo, undoModifiers);
        EXPECT_EQ(Tile(4, 4).Floor(), 3);
    }

    // The fill keys switch the fill tool on and off again.
    for (auto [key, modifiers] : std::initializer_list<KeyPress>{
             {Qt::Key_F, Qt::NoModifier}, {Qt::Key_F, Qt::ControlModifier}, {Qt::Key_F, Qt::ShiftModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        Press(key, modifiers);
        EXPECT_EQ(Frame()->Tools().Current(), ids::kToolFill);
        Press(key, modifiers);
        EXPECT_EQ(Frame()->Tools().Current(), ids::kToolTile);
    }
}

TEST_F(MapKeysTest, FileVisionAndIdleKeys)
{
    // Ctrl+M finds the tiles that have vision but no physics, Ctrl+Shift+M the next one.
    Frame()->Settings().tileVisionDisplay = true;
    services.messages.Expect(QStringLiteral("There are no misaligned vision tiles on this map."));
    Press(Qt::Key_M, Qt::ControlModifier);
    Tile(10, 10).SetVision(2);
    Tile(20, 12).SetVision(3);
    Press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("10,10 --> 11,11"));
    Press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(View()->SelectionText(), QStringLiteral("20,12 --> 21,13"));

    // Ctrl+P, F6 and Shift+F6 do nothing (no message, no dialog, no change).
    for (auto [key, modifiers] : std::initializer_list<KeyPress>{
             {Qt::Key_P, Qt::ControlModifier}, {Qt::Key_F6, Qt::NoModifier}, {Qt::Key_F6, Qt::ShiftModifier}}) {
        Press(key, modifiers);
        EXPECT_EQ(ChildCount(), 1);
        EXPECT_EQ(View()->SelectionText(), QStringLiteral("20,12 --> 21,13"));
    }

    // Ctrl+S asks where to save the new map and writes it; Ctrl+O asks for a map to open;
    // Ctrl+N opens another map window.
    const QString path = dir.filePath(QStringLiteral("harbour.map"));
    services.fileDialogs.ExpectSave(path);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(Doc()->IsModified());
    services.fileDialogs.ExpectOpen(std::nullopt);
    Press(Qt::Key_O, Qt::ControlModifier);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ChildCount(), 2);
    // The new map window takes the keys at once.
    Press(Qt::Key_F);
    EXPECT_EQ(Frame()->Tools().Current(), ids::kToolFill);
}

TEST_F(MapKeysTest, ObjectKeys)
{
    Frame()->Tools().Switch(nullptr, ids::kToolObject);
    // Three rocks in a pile and one apart.
    for (const LevelObjectRecord& r : {Rock(100, 100, 0), Rock(104, 104, 1), Rock(108, 108, 0), Rock(300, 100, 0)})
        View()->Map()->Objects().Insert(r);
    Click(QPoint(120, 120));
    ASSERT_EQ(Selection().Count(), 1);
    ASSERT_EQ(Session()->Objects().Stack().size(), 3u);
    const LevelObjectRecord first = Selection().Nodes()[0].record;
    Press(Qt::Key_Space);
    const LevelObjectRecord second = Selection().Nodes()[0].record;
    EXPECT_FALSE(second == first);
    Press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_TRUE(Selection().Nodes()[0].record == first);

    // Two selected: Tab and Shift+Tab move the main flag, End drops the main object.
    Click(QPoint(310, 110), Qt::ShiftModifier);
    ASSERT_EQ(Selection().Count(), 2);
    ASSERT_EQ(Selection().Main(), 0u);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Selection().Main(), 1u);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Selection().Main(), 0u);
    Press(Qt::Key_End);
    EXPECT_EQ(Selection().Count(), 1);

    // Escape puts the selection back, Delete deletes it.
    const size_t placed = View()->Map()->Objects().GetRecords().size();
    Press(Qt::Key_Escape);
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_EQ(View()->Map()->Objects().GetRecords().size(), placed + 1);
    Click(QPoint(310, 110));
    ASSERT_EQ(Selection().Count(), 1);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_EQ(View()->Map()->Objects().GetRecords().size(), placed);

    // Home finds the objects of the palette's sprite and row, Shift+Home those of its sprite.
    Frame()->Palette()->ShowCategoryPane(ids::kToolObject);
    CFSViewerPane* pane = Frame()->Palette()->Pane(CFSViewerPane::kObjects);
    pane->SetCategory(2);
    pane->SelectBySprite(1);
    Press(Qt::Key_Home);
    ASSERT_EQ(Selection().Count(), 1);
    EXPECT_EQ(Selection().Nodes()[0].record.SpriteIndex(), 1u);
    pane->SelectBySprite(0);
    Press(Qt::Key_Home, Qt::ShiftModifier);
    ASSERT_EQ(Selection().Count(), 1);
    EXPECT_EQ(Selection().Nodes()[0].record.SpriteIndex(), 0u);
}

TEST_F(MapKeysTest, KeysStillWorkAfterADialog)
{
    Frame()->Tools().Switch(nullptr, ids::kToolTile);
    services.modal.Expect("Grid Options", [this](QDialog& d) {
        d.accept();
        LoseActivation();
    });
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridOptions));
    EXPECT_TRUE(QTest::qWaitForWindowActive(Frame()));
    Press(Qt::Key_F);
    EXPECT_EQ(Frame()->Tools().Current(), ids::kToolFill);
}

} // namespace
} // namespace editor
