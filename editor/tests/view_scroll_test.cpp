// Scrolling: the map view's window scrolls and shows only what came into view, and the radar
// window scrolls its own contents as the view moves; both end up showing what a whole redraw
// shows. The same holds after a few hundred mixed edits, scrolls and drops made as a user
// makes them (mouse events on the view, keys, menu commands).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <deque>
#include <functional>
#include <random>
#include <string>

#include "editor/cfs_palette_wnd.h"
#include "editor/cfs_viewer_pane.h"
#include "editor/editor_ids.h"
#include "editor/grid_options_dialog.h"
#include "editor/model/map_data.h"
#include "editor/model/testing/catalogue_folder.h"
#include "platform/testing/desktop.h"
#include "editor/object_float_wnd.h"
#include "editor/tile_float_wnd.h"
#include "editor_fixture.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/app/mdi_child_frame.h"

using namespace levels;
using namespace editorui::display;
using namespace editor::model;
using namespace editor::tools;

namespace editor {
namespace {

// Gives the scrolling tests a map on which a wrongly shifted or forgotten strip shows up in the
// picture. A test moves the view, grabs the screen, forces a whole redraw and grabs it again; the
// two pictures must be equal.
class ViewScrollTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BlobImage ground;
        ground.Add("sand.cfs", PatternSprite(48, 80, "sand"));
        ground.Add("rock.cfs", PatternSprite(32, 16, "rock"));
        ground.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/f_ground.blo")));
        BlobImage rocks;
        rocks.Add("rock.cfs", FixtureSprite(32, 32, 2, 1, "Rocks", "", 1));
        rocks.Add("tall.cfs", FixtureSprite(40, 56, 1, 1, "Rocks", "", 2, 3));
        rocks.Save(platform::EncodeFileName(dir.path() + QStringLiteral("/o_rocks.blo")));
        // The sprite files have to be saved before the editor starts and a new map is opened,
        // since the map is drawn with them.
        Start();
        app->OnFileNew();
        ASSERT_NE(View(), nullptr);
        // Two patterned floors in blocks, and the grid over it: no two places alike.
        for (int row = 0; row < 300; ++row)
            for (int column = 0; column < 300; ++column)
                if ((column * column / 7 + row * row / 5 + column * row / 11) % 3 == 0)
                    Session()->Map().Tile(column, row).SetFloor(1);
        // The loop above writes the tiles directly, so the whole square is reported as changed
        // once, at the end. Its formula uses integer division: in row 0, column 5 gives 25 / 7 =
        // 3, remainder 0, and gets floor 1, while column 3 gives 9 / 7 = 1 and keeps the floor it
        // had.
        Session()->Map().MarkTilesChanged(0, 0, 300, 300);
        Frame()->Settings().gridDisplay = true;
        View()->RedrawVisible();
    }

    // Grabs what the widget shows, child widgets included. Both sides of a comparison go through
    // the same fixed format, because images of different formats do not compare equal even when
    // they look the same.
    static QImage Shown(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ViewScrollTest, AfterScrollsTheViewShowsWhatAWholeRedrawShows)
{
    using Action = QAbstractSlider::SliderAction;
    // The steps forward come first, so that the steps back have somewhere to go: the loop demands
    // that each step really moves the view.
    const std::pair<Qt::Orientation, Action> steps[] = {
        {Qt::Horizontal, Action::SliderSingleStepAdd}, {Qt::Horizontal, Action::SliderSingleStepAdd},
        {Qt::Vertical, Action::SliderSingleStepAdd},   {Qt::Vertical, Action::SliderPageStepAdd},
        {Qt::Horizontal, Action::SliderPageStepAdd},   {Qt::Vertical, Action::SliderSingleStepSub},
        {Qt::Horizontal, Action::SliderSingleStepSub}, {Qt::Vertical, Action::SliderPageStepSub},
    };
    for (const auto& [bar, action] : steps) {
        // A copy, taken before the scroll bar moves, to compare the new position with.
        const ViewGeometry before = View()->Geometry();
        View()->ScrollBar(bar)->triggerAction(action);
        // A step that moved nothing would make the comparison of pictures pass without testing a
        // scroll. Column and row are packed into one number, which stays distinct while columns
        // are below 4096: column 3, row 2 gives 3 + 8192 = 8195.
        ASSERT_NE(View()->Geometry().columns.first + 4096 * View()->Geometry().rows.first,
                  before.columns.first + 4096 * before.rows.first);
        // Grabbed before the redraw below, which would paint over anything the scroll left wrong.
        const QImage scrolled = Shown(View()->Screen());
        View()->RedrawVisible();
        EXPECT_TRUE(scrolled == Shown(View()->Screen()))
            << "at column " << View()->Geometry().columns.first << ", row " << View()->Geometry().rows.first;
    }
}

TEST_F(ViewScrollTest, TheRadarScrollsAlongAndShowsWhatAWholeRepaintShows)
{
    RadarWnd* radar = Frame()->Radar();
    View()->Palettes().RefreshRadar(*Session());
    // A small window, so that the radar cannot keep the same part of the map on show through all
    // the steps below.
    radar->Client()->resize(120, 100);
    // Down and right far enough that the shown part follows, then back.
    const struct {
        // True moves the view's rows, false its columns; `first` is the row or column the view
        // then starts at.
        bool vertical;
        int first;
    } steps[] = {{true, 40}, {true, 90}, {false, 70}, {false, 130}, {true, 20}, {false, 0}, {true, 0}};
    int followed = 0;
    for (const auto& step : steps) {
        const RadarGeometry before = radar->Geometry();
        if (step.vertical) {
            // The view keeps its size and only its start changes: rows 10 to 35 with a step to 40
            // are passed on as 40 to 65.
            const int size = before.viewRows.last - before.viewRows.first;
            radar->FollowVertical({step.first, step.first + size});
        } else {
            const int size = before.viewColumns.last - before.viewColumns.first;
            radar->FollowHorizontal({step.first, step.first + size});
        }
        // Adds 1 when the radar's shown part moved in either direction, and 0 when only the view's
        // place within it changed.
        followed += radar->Geometry().shownRows.first != before.shownRows.first ||
            radar->Geometry().shownColumns.first != before.shownColumns.first;
        const QImage scrolled = Shown(radar->Screen());
        // The radar's counterpart of the view's whole redraw; the picture it is compared with has
        // to be grabbed first.
        radar->Repaint();
        EXPECT_TRUE(scrolled == Shown(radar->Screen())) << "after the step to " << step.first;
    }
    // Guards the test itself: if the shown part hardly ever moved, the comparisons above would say
    // nothing about scrolling the radar's contents.
    EXPECT_GE(followed, 3);
}

// View > Grid, and Grid Options with Apply then Cancel or OK: each time the view shows every
// grid line, as a whole redraw does.
TEST_F(ViewScrollTest, TheGridIsDrawnWholeWhenShownAppliedAndPutBack)
{
    Frame()->Settings().gridDisplay = false;
    View()->RedrawVisible();
    // The view without a grid, kept to prove that the command changes the picture and that sending
    // it again restores it exactly.
    const QImage bare = Shown(View()->Screen());
    // Compares the screen with a whole redraw. The redraw also repairs the screen, so the next
    // check starts from a right picture and a failure belongs to what was done since this one.
    const auto expectWhole = [this](const char* when) {
        const QImage shown = Shown(View()->Screen());
        View()->RedrawVisible();
        EXPECT_TRUE(shown == Shown(View()->Screen())) << when;
    };
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridDisplay));
    // Checked before the whole redraw in expectWhole, so the command itself must have brought the
    // grid onto the screen.
    EXPECT_FALSE(Shown(View()->Screen()) == bare);
    expectWhole("View > Grid");
    ASSERT_TRUE(Frame()->SendCommand(ids::kGridDisplay));
    EXPECT_TRUE(Shown(View()->Screen()) == bare);

    // Cancel goes first: it puts the grid back, so the pass with OK again has a change to apply.
    // The other way round, 7 and 3 would already be in place.
    for (int answer : {platform::kIdCancel, platform::kIdOk}) {
        // Registered before the command that opens the dialog. The handler holds `answer` by
        // reference, so it has to run within this pass of the loop.
        services.modal.Expect("Grid Options", [&](QDialog& d) {
            // The view is compared while the dialog is still up, both before and after Apply, and
            // not just once it has closed.
            expectWhole("the dialog shown");
            platform::SetControlText(Control(&d, GridOptionsDialog::kSizeX), QStringLiteral("7"));
            platform::SetControlText(Control(&d, GridOptionsDialog::kBaseY), QStringLiteral("3"));
            qobject_cast<QAbstractButton*>(Control(&d, GridOptionsDialog::kApply))->click();
            expectWhole("after Apply");
            // Presses the button whose id is this pass's answer, which ends the dialog.
            qobject_cast<QAbstractButton*>(Control(&d, answer))->click();
        });
        ASSERT_TRUE(Frame()->SendCommand(ids::kGridOptions));
        expectWhole(answer == platform::kIdOk ? "after OK" : "after Cancel");
    }
}

// Adds objects and simulated user input to the patterned map. The helpers send mouse events to the
// view's screen and keys to the view itself, and fire its scroll timers by hand, so a sequence
// needs no waiting. Run mixes them at random, while the other tests play fixed sequences.
class ViewRedrawTest : public ViewScrollTest {
protected:
    void SetUp() override
    {
        ViewScrollTest::SetUp();
        // A fixed seed gives the same numbers on each run. The remainder is used instead of a
        // standard distribution, whose results may differ between libraries.
        std::mt19937 place(7);
        for (int i = 0; i < 60; ++i) {
            LevelObjectRecord r;
            // Positions run from 0 to 999 across and 0 to 799 down, well within 16 bits. Each draw
            // is a statement of its own, which fixes the order in which the numbers are used.
            r.SetX(static_cast<int16_t>(place() % 1000));
            r.SetY(static_cast<int16_t>(place() % 800));
            r.SetSpriteIndex(place() % 2);
            Session()->Map().Objects().Insert(r);
        }
        // Frames around the objects are one more thing that can be left behind, so they are
        // switched on for these tests.
        Frame()->Settings().objectFrameDisplay = true;
        View()->RedrawVisible();
        // The rock is the palette's choice: what Find Next looks for.
        Frame()->Palette()->ShowCategoryPane(ids::kToolObject);
        CFSViewerPane* pane = Frame()->Palette()->Pane(CFSViewerPane::kObjects);
        pane->SetCategory(2);
        pane->SelectBySprite(0);
    }

    // Sends one event straight to the screen widget; the handler has finished when this returns.
    // `button` is the one that changed and `buttons` those held afterwards, so a press passes the
    // same button twice, a move has no changed button, and a release of the only button leaves
    // none. `at` is in the screen widget's coordinates and may lie outside it, as in a drag past
    // the border.
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at,
               Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* screen = View()->Screen();
        QMouseEvent event(type, QPointF(at), QPointF(screen->mapToGlobal(at)), button, buttons, keys);
        QCoreApplication::sendEvent(screen, &event);
    }
    // Goes through the middle point, so that the view sees movement in two stages: from (40, 40)
    // to (120, 104) it passes (80, 72). The release comes at the point of the last move.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from, keys);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (from + to) / 2, keys);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to, keys);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to, keys);
    }
    void Click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, button, button, at, keys);
        Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, at, keys);
    }
    void Key(int key, Qt::KeyboardModifiers keys = Qt::NoModifier) { QTest::keyClick(View(), Qt::Key(key), keys); }
    // The other buttons open the group dialogs under the object tool: they paint with the tile tool.
    void TileTool()
    {
        // Changes the tool only when another one is current, so painting in a row goes on without
        // selecting the tool again.
        if (Frame()->Tools().Current() != ids::kToolTile)
            Frame()->SelectTool(ids::kToolFloor);
    }

    // The middle of the selection on the screen, or a point of the view.
    QPoint InSelection(std::mt19937& random) const
    {
        const MapSession& s = *Session();
        // Tiles win over objects when both could answer. The point comes from the map position, so
        // it may lie outside the visible part after a scroll.
        if (s.TileSelected()) {
            const QRect r = View()->Geometry().MapToClient(ToQt(s.Selection()));
            return r.center();
        }
        if (!s.Objects().Empty()) {
            // With several objects selected, the first in the list stands for all of them.
            const QRect r = View()->Geometry().MapToClient(ToQt(DrawnBox(s.Objects().Nodes().front())));
            return r.center();
        }
        // With nothing selected, the drags that were meant to lift or stamp turn into ordinary
        // drags from a random point. Only this branch uses up random numbers.
        return Anywhere(random);
    }
    static QPoint Anywhere(std::mt19937& random)
    {
        // From 8 to 607 across and 8 to 447 down, whatever the window's size, so after a resize
        // the point may fall outside the view. The braces make x take its number before y.
        return {static_cast<int>(8 + random() % 600), static_cast<int>(8 + random() % 440)};
    }

    // A point near or past an edge of the view, where a drag scrolls it: down, right, up, left
    // or diagonally.
    QPoint AtAnEdge(std::mt19937& random) const
    {
        const QRect client = View()->ClientRect();
        const int w = client.width(), h = client.height();
        // Stays 40 pixels clear of the corners: with a width of 640, x runs from 40 to 599. The
        // view must be more than 80 pixels wide and high, or the remainder has no valid range.
        const int x = static_cast<int>(40 + random() % unsigned(w - 80)),
                  y = static_cast<int>(40 + random() % unsigned(h - 80));
        // Points 6 pixels inside an edge and points 30 pixels beyond it are both in the list, as a
        // drag may stop at either.
        const QPoint edges[] = {{x, h - 6}, {w - 6, y}, {w - 6, h - 6}, {x, h + 30}, {w + 30, h + 30},
                                {x, 6},     {6, y},     {6, 6},         {-30, y}};
        return edges[random() % std::size(edges)];
    }
    // Pressed at `from`, dragged to `edge` where the view scrolls a few steps by itself, maybe
    // back inside, and let go.
    void DragToTheEdge(QPoint from, QPoint edge, std::mt19937& random, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from, keys);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (from + edge) / 2, keys);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, edge, keys);
        // One to four rounds; the count is drawn once, before the first round.
        for (int i = 0, n = static_cast<int>(1 + random() % 4); i < n; ++i)
            for (int id : {kBandScrollTimer, kContentScrollTimer})
                if (services.timers.Interval(View(), id) > 0)
                    services.timers.Fire(View(), id);
        // About half of the drags end at the edge itself; the others come back to a random point
        // before the button is let go.
        const QPoint end = random() % 2 ? edge : Anywhere(random);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, end, keys);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, end, keys);
    }

    // A click into the radar window, which moves the view there.
    void RadarClick(std::mt19937& random)
    {
        QWidget* radar = Frame()->Radar()->Screen();
        // The lower bound of 1 keeps the remainder from dividing by zero when the radar has no
        // width or height.
        const QPoint at(static_cast<int>(random() % unsigned(std::max(radar->width(), 1))),
                        static_cast<int>(random() % unsigned(std::max(radar->height(), 1))));
        QTest::mouseClick(radar, Qt::LeftButton, Qt::NoModifier, at);
    }
    // The map window resized, cascaded, tiled or maximised.
    void ResizeWindow(std::mt19937& random)
    {
        platform::MdiChildFrame* child = Frame()->ActiveChild();
        switch (random() % 4) {
        case 0:
            // A maximised window has to return to its normal state before a size of its own can
            // show. The sizes run from 300 to 699 across and from 200 to 499 down.
            child->showNormal();
            child->resize(static_cast<int>(300 + random() % 400), static_cast<int>(200 + random() % 300));
            break;
        case 1: Frame()->SendCommand(platform::cmd::kWindowCascade); break;
        case 2: Frame()->SendCommand(platform::cmd::kWindowTileHorizontal); break;
        default: child->showMaximized(); break;
        }
    }

    // Runs `steps` random actions, comparing with a whole redraw after every `every` of them.
    void Run(unsigned seed, int steps, int every)
    {
        // A band over many pages may come to lifting a huge selection: not tried.
        services.messages.Allow(QStringLiteral("Trying to pickup a selection this big may cause the program to "
                                               "terminate.\nDo you want to try it anyway?"),
                                platform::kIdNo);
        // One generator picks the actions and also their points, and the table below holds it by
        // reference. Adding, removing or reordering an entry therefore changes the whole sequence
        // that a seed stands for.
        std::mt19937 random(seed);
        // The names of the latest steps, kept for the failure message.
        std::deque<std::string> done;
        using Action = std::pair<const char*, std::function<void()>>;
        // Entries do not check whether their action makes sense at the moment: a drop without a
        // selection or a paste with nothing copied is a case to get through as well.
        const std::vector<Action> actions = {
            {"tile tool", [&] { Frame()->SelectTool(ids::kToolFloor); }},
            {"object tool", [&] { Frame()->SelectTool(ids::kToolObject); }},
            {"band", [&] { Drag(Anywhere(random), Anywhere(random)); }},
            {"band to the edge", [&] { DragToTheEdge(Anywhere(random), AtAnEdge(random), random); }},
            {"float to the edge", [&] { DragToTheEdge(InSelection(random), AtAnEdge(random), random); }},
            {"lift and move", [&] { Drag(InSelection(random), Anywhere(random)); }},
            {"cut and move", [&] { Drag(InSelection(random), Anywhere(random), Qt::ShiftModifier); }},
            {"stamp", [&] { Drag(InSelection(random), Anywhere(random), Qt::ControlModifier); }},
            {"click", [&] { Click(Qt::LeftButton, Anywhere(random)); }},
            {"shift click", [&] { Click(Qt::LeftButton, Anywhere(random), Qt::ShiftModifier); }},
            {"paint", [&] { TileTool(), Click(Qt::RightButton, Anywhere(random)); }},
            {"erase a tile", [&] { TileTool(), Click(Qt::MiddleButton, Anywhere(random)); }},
            {"Down", [&] { Key(Qt::Key_Down); }},
            {"Right", [&] { Key(Qt::Key_Right); }},
            {"Up", [&] { Key(Qt::Key_Up); }},
            {"Left", [&] { Key(Qt::Key_Left); }},
            {"Page Down", [&] { Key(Qt::Key_PageDown); }},
            {"Page Up", [&] { Key(Qt::Key_PageUp); }},
            {"Shift+Left", [&] { Key(Qt::Key_Left, Qt::ShiftModifier); }},
            {"Shift+Down", [&] { Key(Qt::Key_Down, Qt::ShiftModifier); }},
            {"Shift+Right", [&] { Key(Qt::Key_Right, Qt::ShiftModifier); }},
            {"Float Selection", [&] { Frame()->SendCommand(ids::kFloatSelection); }},
            {"Drop Selection", [&] { Frame()->SendCommand(ids::kDropSelection); }},
            {"Delete Selection", [&] { Frame()->SendCommand(ids::kDeleteSelection); }},
            {"Next Object Layer", [&] { Frame()->SendCommand(ids::kNextObjectLayer); }},
            {"Copy", [&] { Frame()->SendCommand(platform::cmd::kEditCopy); }},
            {"Paste", [&] { Frame()->SendCommand(platform::cmd::kEditPaste); }},
            {"Undo", [&] { Frame()->SendCommand(platform::cmd::kEditUndo); }},
            {"Redo", [&] { Frame()->SendCommand(platform::cmd::kEditRedo); }},
            {"radar click", [&] { RadarClick(random); }},
            {"Find Next", [&] { Frame()->SendCommand(ids::kFindNextObject); }},
            {"window resized", [&] { ResizeWindow(random); }},
        };
        for (int step = 0; step < steps; ++step) {
            const Action& a = actions[random() % actions.size()];
            a.second();
            done.push_back(a.first);
            // Twelve names are kept, which covers two bursts of six steps.
            if (done.size() > 12)
                done.pop_front();
            // With `every` at 6 the pictures are compared after steps 6, 12 and so on. Steps left
            // over after the last full burst are run but not compared, so `steps` should be a
            // multiple of `every`.
            if ((step + 1) % every != 0)
                continue;
            const QImage shown = Shown(View()->Screen());
            // The comparison repairs the picture as a side effect. What it finds stale therefore
            // comes from the steps since the previous comparison, and comparing more often also
            // hides faults that need several steps to build up.
            View()->RedrawVisible();
            if (shown != Shown(View()->Screen())) {
                std::string last;
                for (const std::string& d : done)
                    last += d + "; ";
                // Reports the seed and the step, counted from 0, so that the run can be repeated.
                // It ends here because one failure is enough to look into.
                ADD_FAILURE() << "seed " << seed << ", step " << step << " after: " << last;
                return;
            }
        }
    }
};

TEST_F(ViewRedrawTest, MixedEditsScrollsAndDropsLeaveNothingStale)
{
    // Compared after every step, and after bursts of steps that no whole redraw interrupts.
    Run(1, 300, 1);
    // Works on the map, selection and window as the first run left them. At 300 steps in bursts of
    // 6 it makes 50 comparisons.
    Run(2, 300, 6);
}

TEST_F(ViewRedrawTest, TheReportedSequencesLeaveNothingStale)
{
    // Also redraws the view, so each sequence below starts from a right picture.
    const auto same = [this](const char* what) {
        const QImage shown = Shown(View()->Screen());
        View()->RedrawVisible();
        EXPECT_TRUE(shown == Shown(View()->Screen())) << what;
    };
    Frame()->SelectTool(ids::kToolFloor);
    // A copied block floated inland, Esc (Drop Selection), five scrolls down.
    Drag({40, 40}, {120, 104});
    Frame()->SendCommand(platform::cmd::kEditCopy);
    Frame()->SendCommand(platform::cmd::kEditPaste);
    // Grabs the pasted block by its middle, worked out from the selection, because the paste
    // places it by the view and not where it was copied.
    Drag(View()->Geometry().MapToClient(ToQt(Session()->Selection())).center(), {300, 300});
    Frame()->SendCommand(ids::kDropSelection);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Down);
    same("copy floated inland, dropped, scrolled");

    // A lifted selection floated, moved and deleted: no frame stays.
    Drag({200, 200}, {280, 264});
    // Lifted first, so that Shift+Right moves a floating block and the deletion has a floating
    // window to take away.
    Frame()->SendCommand(ids::kFloatSelection);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Frame()->SendCommand(ids::kDeleteSelection);
    same("floated, moved and deleted");

    // Four objects nudged left with Shift+Left.
    Frame()->SelectTool(ids::kToolObject);
    // A band from the view's corner; the objects under it become the selection that is nudged.
    Drag({0, 0}, {400, 300});
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Left, Qt::ShiftModifier);
    same("objects nudged left");
    Frame()->SendCommand(ids::kDropSelection);
    same("objects dropped");
}

// The map window resized, and a band dragged at once from where its border stood before: the
// window, which learns its borders anew only a while after a resize, keeps its size, and no
// outline of the band stays behind.
TEST_F(ViewRedrawTest, ABandFromWhereTheBorderStoodLeavesTheMapWindowAsItIs)
{
    Frame()->SelectTool(ids::kToolFloor);
    platform::MdiChildFrame* child = Frame()->ActiveChild();
    child->showNormal();
    child->resize(420, 300);
    // The pointer over the right border: the window shows it can be resized there once it knows
    // where its border is.
    const QPoint border(child->width() - 2, 150);
    ASSERT_TRUE(platform::testing_support::TurnUntil([&] {
        QMouseEvent hover(QEvent::MouseMove, QPointF(border), QPointF(child->mapToGlobal(border)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(child, &hover);
        return child->cursor().shape() == Qt::SizeHorCursor;
    })) << "the pointer over the border shows no resize";
    // Takes the pointer off the border again before the window grows, so that the drag does not
    // begin with the hover from above.
    QMouseEvent away(QEvent::MouseMove, QPointF(100, 100), QPointF(child->mapToGlobal(QPoint(100, 100))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(child, &away);

    child->resize(700, 500);
    // Remembered after the resize: the drag below must change neither the window's size nor its
    // place.
    const QRect placed = child->geometry();
    QWidget* screen = View()->Screen();
    // The old border point keeps its window coordinates, and at a width of 700 it now lies inside
    // the map's screen. The assertion below makes sure of that, or the drag would not begin on the
    // view.
    const QPoint from = screen->mapFrom(child, border);
    ASSERT_TRUE(screen->rect().contains(from));
    // A move with no button held comes first, as a real pointer arrives at a point before it
    // presses there.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, from);
    Drag(from, from + QPoint(-120, 40));
    EXPECT_EQ(child->geometry(), placed);
    const QImage shown = Shown(screen);
    View()->RedrawVisible();
    EXPECT_TRUE(shown == Shown(screen));
}

// Objects or tiles floating, whatever moves the view moves their window with the map: it stays
// over the place where a drop puts them, and the picture is what a whole redraw shows.
TEST_F(ViewRedrawTest, FloatsMoveWithTheMapWhicheverWayTheViewMoves)
{
    using Slider = QAbstractSlider::SliderAction;
    struct Move {
        const char* name;
        std::function<void()> run;
        // True for a move that is run with objects floating and skipped with tiles.
        bool objectsOnly = false;
    };
    const std::vector<Move> moves = {
        {"Up and Right four times, then the radar's top-left corner",
         [&] {
             for (int i = 0; i < 4; ++i) {
                 Key(Qt::Key_Up);
                 Key(Qt::Key_Right);
             }
             QTest::mouseClick(Frame()->Radar()->Screen(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
         }},
        {"the radar's middle",
         [&] {
             QWidget* radar = Frame()->Radar()->Screen();
             QTest::mouseClick(radar, Qt::LeftButton, Qt::NoModifier, radar->rect().center());
         }},
        {"Page Down, Shift+Page Down", [&] { Key(Qt::Key_PageDown), Key(Qt::Key_PageDown, Qt::ShiftModifier); }},
        {"the scroll bars",
         [&] {
             View()->ScrollBar(Qt::Horizontal)->triggerAction(Slider::SliderPageStepAdd);
             View()->ScrollBar(Qt::Vertical)->triggerAction(Slider::SliderSingleStepAdd);
         }},
        {"Find Next", [&] { Frame()->SendCommand(ids::kFindNextObject); }, true},
        {"the window resized",
         [&] {
             Frame()->ActiveChild()->showNormal();
             Frame()->ActiveChild()->resize(420, 300);
         }},
        {"Cascade", [&] { Frame()->SendCommand(platform::cmd::kWindowCascade); }},
        {"Tile", [&] { Frame()->SendCommand(platform::cmd::kWindowTileHorizontal); }},
        {"maximised after Cascade",
         [&] {
             Frame()->SendCommand(platform::cmd::kWindowCascade);
             Frame()->ActiveChild()->showMaximized();
         }},
    };
    for (const bool objects : {true, false})
        for (const Move& move : moves) {
            if (move.objectsOnly && !objects)
                continue;
            SCOPED_TRACE(std::string(objects ? "objects" : "tiles") + " floating, " + move.name);
            // Undoes what the previous move did to the window, so that each pass starts from the
            // same maximised state.
            Frame()->ActiveChild()->showMaximized();
            const ViewGeometry& g = View()->Geometry();
            // Starts away from the map's corner, so that moves up and left have room. Passing the
            // old number of columns and rows along with the new start changes the position and not
            // the size.
            View()->ScrollTo(30, 20, 30 + g.columns.end - g.columns.first, 20 + g.rows.end - g.rows.first);
            // Drops what the previous pass left floating, before a new band is drawn.
            Frame()->SendCommand(ids::kDropSelection);
            if (objects) {
                Frame()->SelectTool(ids::kToolObject);
                // The objects placed within 1,000 x 800 pixels: some of them lie under the band.
                View()->ScrollTo(5, 5, 5 + g.columns.end - g.columns.first, 5 + g.rows.end - g.rows.first);
                Drag({0, 0}, {400, 300});
                ASSERT_FALSE(Session()->Objects().Empty());
            } else {
                Frame()->SelectTool(ids::kToolFloor);
                Drag({40, 40}, {200, 150});
                Frame()->SendCommand(ids::kFloatSelection);
                ASSERT_TRUE(Session()->IsFloating());
            }
            move.run();
            const MapSession& s = *Session();
            // The move must neither drop the selected objects nor pick any up while tiles float;
            // otherwise the wrong window would be examined below.
            ASSERT_EQ(objects, !s.Objects().Empty());
            // The cast gives both branches one pointer type, since the two float windows are of
            // different classes.
            const QWidget* window = objects ? static_cast<QWidget*>(View()->ObjectFloat()) : View()->TileFloat();
            // Worked out from the view's geometry after the move, so it is where the floating
            // content belongs now.
            const QRect where = View()->Geometry().MapToClient(ToQt(objects ? s.Objects().Bounds() : s.Selection()));
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->geometry(), where);
            const QImage shown = Shown(View()->Screen());
            View()->RedrawVisible();
            EXPECT_TRUE(shown == Shown(View()->Screen()));
            // Checked a second time because the whole redraw must not shift the window either.
            EXPECT_EQ(window->geometry(), where);
        }
}

} // namespace
// Drop Main Object (End): the selection's window then frames what is left, and goes with the
// last object. Next Main Object (Tab) makes an object
// of a band the main one.
TEST_F(ViewRedrawTest, EndLeavesNoFrameOfTheDroppedObject)
{
    Frame()->SelectTool(ids::kToolObject);
    Drag({0, 0}, {400, 300});
    // A reference, so the checks below see the selection as each command leaves it; `picked` is a
    // copy of the count from before.
    const ObjectSelection& objects = Session()->Objects();
    const size_t picked = objects.Nodes().size();
    ASSERT_GT(picked, 1u);
    // Noted while the objects are still selected, since the node list shrinks and is emptied
    // before the click needs the point.
    const QPoint one = View()->Geometry().MapToClient(ToQt(DrawnBox(objects.Nodes().front()))).center();
    const QWidget* frame = View()->ObjectFloat();
    ASSERT_TRUE(Frame()->SendCommand(ids::kNextMainObject));
    ASSERT_TRUE(Frame()->SendCommand(ids::kDropMainObject));
    ASSERT_EQ(objects.Nodes().size(), picked - 1);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), View()->Geometry().MapToClient(ToQt(objects.Bounds())));

    Frame()->SendCommand(ids::kDropSelection);
    // Picks up a single object where one was drawn, to reach the case in which dropping the main
    // object leaves nothing selected.
    Click(Qt::LeftButton, one);
    ASSERT_EQ(objects.Nodes().size(), 1u);
    ASSERT_TRUE(Frame()->SendCommand(ids::kDropMainObject));
    EXPECT_TRUE(objects.Empty());
    EXPECT_FALSE(frame->isVisible());
}

} // namespace editor
