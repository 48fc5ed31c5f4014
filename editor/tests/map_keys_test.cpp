// Every key of the map window's accelerator table typed into the focused widget of the active
// map window, as a user types it, with the effect it must have; and the keys typed into the
// Object Characteristics window, which are its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTest>
#include <algorithm>

#include "editor/cfs_palette_wnd.h"
#include "editor/editor_ids.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/object_dialog.h"
#include "editor_fixture.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/app/tool_window.h"
#include "platform/ui/dialogs/dialog_window.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/services/resources.h"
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
        SCOPED_TRACE(QKeySequence(key | modifiers).toString());
        SelectTiles();
        Frame()->Tiles().Clear();
        Press(key, modifiers);
        EXPECT_FALSE(Frame()->Tiles().IsEmpty());
        EXPECT_EQ(Tile(2, 2).Floor(), 3);
    }

    // Paste floats the clipboard; Escape drops it, Delete discards it.
    for (auto [key, modifiers, drop] : {std::tuple{Qt::Key_V, Qt::ControlModifier, Qt::Key_Escape},
                                        std::tuple{Qt::Key_Insert, Qt::ShiftModifier, Qt::Key_Delete}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString());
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
        SCOPED_TRACE(QKeySequence(key | modifiers).toString());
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
        SCOPED_TRACE(QKeySequence(key | modifiers).toString());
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

// The Object Characteristics window, clicked into as a user does, takes the keys typed in it as
// a dialog of its own does: Tab and Shift+Tab go through its fields and buttons in reading
// order, the page scrolled to each; no key of the map's table reaches the map, and Escape,
// Return and Cancel close nothing and keep what was typed.
TEST_F(MapKeysTest, TheObjectWindowTakesTheKeysTypedInIt)
{
    Frame()->Tools().Switch(nullptr, ids::kToolObject);
    View()->Map()->Objects().Insert(Rock(100, 100, 0));
    Click(QPoint(110, 110));
    ObjectDialog& dialog = *Frame()->ObjectSettingsDialog();
    platform::DialogWindow* page = dialog.Window();
    ASSERT_TRUE(page->isVisible());
    auto* window = qobject_cast<platform::ToolWindow*>(page->window());
    ASSERT_NE(window, nullptr);
    // Shorter than its page, so that it scrolls.
    window->resize(window->width(), window->minimumHeight());
    auto* area = qobject_cast<QScrollArea*>(window->Client());
    ASSERT_TRUE(area && area->verticalScrollBar()->maximum() > 0);
    int fired = 0;
    for (QShortcut* shortcut : Frame()->findChildren<QShortcut*>())
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [&fired] { ++fired; });
    // The user's click comes once the window is on the screen, and takes the activation.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // (A tool window counts as active while its owner is, until the activation moves.)
    QWidget elsewhere;
    const auto moveActivation = [&](QWidget& to) {
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &elsewhere; }));
        elsewhere.hide();
        to.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &to; }));
    };
    moveActivation(*window);
    QLineEdit* delta = Control<QLineEdit>(page, ids::kObjTimeDelta);
    QTest::mouseClick(delta, Qt::LeftButton);
    QTest::keyClick(delta, Qt::Key_A, Qt::ControlModifier);
    for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4})
        TypeKey(window, digit);
    ASSERT_EQ(delta->text(), QStringLiteral("1234"));

    // Reading order, row by row and left to right, of what takes the focus by Tab; a group of
    // radio buttons is one stop, at the one checked.
    std::vector<QWidget*> order;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const auto* radio = qobject_cast<QRadioButton*>(w);
        if (w->isEnabled() && w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            !(radio && radio->autoExclusive() && !radio->isChecked()))
            order.push_back(w);
    }
    const auto at = [page](const QWidget* w) { return w->mapTo(page, QPoint(0, w->height() / 2)); };
    std::sort(order.begin(), order.end(), [&](const QWidget* a, const QWidget* b) {
        return std::abs(at(a).y() - at(b).y()) > 2 ? at(a).y() < at(b).y() : at(a).x() < at(b).x();
    });
    ASSERT_GT(order.size(), 10u);
    const auto start = std::find(order.begin(), order.end(), delta);
    ASSERT_NE(start, order.end());
    std::rotate(order.begin(), start, order.end());
    const auto inSight = [area](const QWidget* w) {
        return area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
    };
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        for (size_t step = 1; step <= order.size(); ++step) {
            if (forward)
                TypeKey(window, Qt::Key_Tab);
            else
                TypeKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
            QWidget* expected = order[forward ? step % order.size() : (order.size() - step) % order.size()];
            ASSERT_EQ(QApplication::focusWidget(), expected)
                << "step " << step << ": the focus is not on control " << platform::ControlIdOf(expected);
            EXPECT_TRUE(inSight(expected)) << "step " << step;
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), delta);

    // Escape, Return and Cancel close nothing, in a field and on a button.
    QPushButton* set = Control<QPushButton>(page, ids::kObjSet);
    for (QWidget* focus : {static_cast<QWidget*>(delta), static_cast<QWidget*>(set)}) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Cancel}) {
            QTest::mouseClick(focus, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), focus);
            // A key without a character of its own.
            QTest::sendKeyEvent(QTest::Click, focus, key, QString(), Qt::NoModifier);
            EXPECT_TRUE(window->isVisible()) << QKeySequence(key).toString();
        }
    }
    // No key of the map's table acts on the map from the window; each does what it does on
    // the focused button (Space presses Set, which keeps the values).
    for (const platform::AccelEntry& e : platform::Resources::Accelerators(ids::kMapResource)) {
        const QKeyCombination key = QKeyCombination::fromCombined(e.key);
        SCOPED_TRACE(QKeySequence(key).toString());
        QTest::mouseClick(set, Qt::LeftButton);
        TypeKey(window, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(fired, 0) << "keys typed in the window ran the map's shortcuts";
    ASSERT_EQ(Selection().Count(), 1);
    EXPECT_EQ(Selection().Nodes()[0].record.AnimationPhase(), 1234u);
    EXPECT_EQ(delta->text(), QStringLiteral("1234"));
    EXPECT_EQ(ChildCount(), 1);

    // Back on the map (a click on it moves the activation), its keys are the map's again.
    moveActivation(*Frame());
    MapKey(Qt::Key_Escape);
    EXPECT_EQ(Selection().Count(), 0);
    EXPECT_FALSE(window->isVisible());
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
