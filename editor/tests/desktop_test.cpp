// The level editor on a desktop with a window manager, started as a user starts it on its sample,
// start after start: every tool window shown (the palette, the radar, Object Characteristics)
// is a window the main frame owns and stays above it, at start and after the user clicks the
// main window's title bar and its map, raises it, restores it and maximises it again; the radar is
// as wide as its picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <sstream>

#include <QComboBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>

#include "editor/editor_ids.h"
#include "editor/object_dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/framework_strings.h"
#include "editor_fixture.h"
#include "editorui/display/widget_presenter.h"
#include "platform/testing/desktop.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/app/status_bar.h"
#include "platform/ui/app/tool_bar.h"
#include "platform/ui/app/tool_window.h"
#include "platform/ui/app/window_placement.h"
#include "platform/ui/app/x11_properties.h"

namespace editor {
namespace {

using namespace platform::testing_support;

class EditorDesktop : public EditorTest {
protected:
    std::vector<platform::ToolWindow*> ShownToolWindows() const
    {
        std::vector<platform::ToolWindow*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* tool = qobject_cast<platform::ToolWindow*>(w); tool && tool->isVisible()) {
                shown.push_back(tool);
            }
        }
        return shown;
    }

    // The window manager manages and framed every shown window, the main window maximised.
    bool Settled()
    {
        const XWindow main = WindowOf(*Frame());
        if (!FrameExtents(main) || !Maximized(main)) {
            return false;
        }
        for (platform::ToolWindow* tool : ShownToolWindows()) {
            if (!FrameExtents(WindowOf(*tool))) {
                return false;
            }
        }
        return true;
    }

    // Every shown tool window belongs to the main window and is stacked above it.
    void ExpectToolWindowsAbove(const char* after)
    {
        SCOPED_TRACE(after);
        const XWindow main = WindowOf(*Frame());
        const bool above = TurnUntil([&] {
            for (platform::ToolWindow* tool : ShownToolWindows()) {
                if (!StackedAbove(WindowOf(*tool), main)) {
                    return false;
                }
            }
            return true;
        });
        if (!above) {
            QStringList order;
            for (XWindow w : ClientStacking()) {
                QString name = QStringLiteral("0x%1").arg(w, 0, 16);
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top->internalWinId() == w) {
                        name = top->windowTitle();
                    }
                }
                order << name;
            }
            ADD_FAILURE() << "a tool window is below the main window; stacked from the lowest: "
                          << order.join(QStringLiteral(", "));
        }
        for (platform::ToolWindow* tool : ShownToolWindows()) {
            EXPECT_EQ(TransientFor(WindowOf(*tool)), main) << tool->windowTitle();
        }
    }

    // Starts the editor on its sample DesktopStarts() times as a new user, each time running
    // `check` once the window manager framed the windows; stops at the first start that fails.
    void ForEachStart(const std::function<void()>& check)
    {
        CopySample();
        for (int start = 1; start <= DesktopStarts() && !HasFailure(); ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            StartAfresh();
            ASSERT_TRUE(View());
            ASSERT_TRUE(TurnUntil([&] { return Settled(); })) << "the main window was never framed and maximised";
            // The palette is placed once the map is laid out.
            ASSERT_TRUE(TurnUntil([&] { return !KeptPaletteRect().isEmpty(); }));
            ASSERT_TRUE(TurnUntil([&] { return Settled(); }));
            // And the window manager has answered the tool windows' placements.
            for (platform::ToolWindow* tool : ShownToolWindows()) {
                ASSERT_TRUE(SettleWith(*tool)) << tool->windowTitle();
            }
            check();
        }
    }

    // The palette's rectangle as the settings keep it.
    QRect KeptPaletteRect() const
    {
        const int* r = Frame()->Settings().viewerRect;
        return QRect(QPoint(r[0], r[1]), QPoint(r[2] - 1, r[3] - 1));
    }

    // What a shown tool window covers, its frame as the window manager drew it: another tool window,
    // or the main window's menus, bars and scroll bars. Empty where nothing.
    std::string Overlaps() const
    {
        std::ostringstream text;
        const std::vector<platform::ToolWindow*> shown = ShownToolWindows();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QRect mine = shown[i]->WindowRect();
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (mine.intersects(shown[j]->WindowRect())) {
                    text << "\n  " << shown[i]->windowTitle() << ' ' << testing::PrintToString(mine) << " over "
                         << shown[j]->windowTitle() << ' ' << testing::PrintToString(shown[j]->WindowRect());
                }
            }
            for (const QRect& bar : platform::OwnerBars(*shown[i])) {
                if (mine.intersects(bar)) {
                    text << "\n  " << shown[i]->windowTitle() << ' ' << testing::PrintToString(mine)
                         << " over the main window's bar at " << testing::PrintToString(bar);
                }
            }
        }
        return text.str();
    }

    void ExpectToolWindowsClear(const char* when)
    {
        if (!TurnUntil([&] { return Overlaps().empty(); })) {
            ADD_FAILURE() << when << ":" << Overlaps();
        }
    }

    // The tool windows shown, where they show and where they were asked to, for a failure's message.
    std::string Arrangement() const
    {
        std::ostringstream text;
        for (platform::ToolWindow* tool : ShownToolWindows()) {
            text << "\n  " << tool->windowTitle() << ' ' << testing::PrintToString(tool->WindowRect()) << " given "
                 << testing::PrintToString(tool->Wanted());
        }
        return text.str();
    }

    void PickTheCrate()
    {
        QTest::mouseClick(Frame()->Palette()->Button(CFSViewerPane::kObjects), Qt::LeftButton);
        Click(View()->Geometry().MapToClient(QRect(800, 624, 1, 1)).topLeft());
        ASSERT_TRUE(TurnUntil([&] { return Frame()->ObjectSettingsDialog()->Window()->isVisible(); }));
        ASSERT_TRUE(TurnUntil([&] { return Settled(); }));
    }

    QRect KeptRadarRect() const
    {
        const int* r = Frame()->Settings().radarRect;
        return QRect(QPoint(r[0], r[1]), QPoint(r[2] - 1, r[3] - 1));
    }

    // A point of the map (map pixels) on the screen.
    QRect CrateOnScreenAt(const QRect& onMap) const
    {
        QWidget* map = View()->Screen();
        const QRect client = View()->Geometry().MapToClient(onMap);
        return QRect(map->mapToGlobal(client.topLeft()), client.size());
    }

    platform::ToolWindow* ObjectCharacteristics() const
    {
        return qobject_cast<platform::ToolWindow*>(Frame()->ObjectSettingsDialog()->Window()->window());
    }

    // The object picked, on the screen.
    QRect CrateOnScreen() const
    {
        QWidget* map = View()->Screen();
        const QRect shown =
            View()->Geometry().MapToClient(editorui::display::ToQt(Session()->Objects().Bounds())) & map->rect();
        return QRect(map->mapToGlobal(shown.topLeft()), shown.size());
    }

    // Object Characteristics' scroll bars shown: across, down.
    std::pair<bool, bool> Scrolls() const
    {
        const auto* area = qobject_cast<QScrollArea*>(ObjectCharacteristics()->centralWidget());
        return {area && area->horizontalScrollBar()->isVisible(), area && area->verticalScrollBar()->isVisible()};
    }

    // What Object Characteristics shows, where it stands and its scroll bars, for a failure's message.
    std::string ObjectWindowState() const
    {
        const auto [across, down] = Scrolls();
        return "\n  Object Characteristics " + testing::PrintToString(ObjectCharacteristics()->WindowRect()) +
            (across ? " scrolls across" : "") + (down ? " scrolls down" : "") + ", the crate at " +
            testing::PrintToString(CrateOnScreen()) + Arrangement();
    }

    bool Wmctrl(const QString& action, const QString& value)
    {
        return RunDesktopTool(QStringLiteral("wmctrl"),
                              {QStringLiteral("-i"), QStringLiteral("-r"),
                               QStringLiteral("0x%1").arg(WindowOf(*Frame()), 0, 16), action, value});
    }

    // The main window is the active one, in the program and with the window manager.
    bool MainWindowActive() const
    {
        if (QApplication::activeWindow() != Frame()) {
            return false;
        }
        if (!WithWindowManager()) {
            return true;
        }
        QByteArray out;
        return RunDesktopTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")},
                              &out) &&
            out.trimmed().endsWith(QStringLiteral("0x%1").arg(WindowOf(*Frame()), 0, 16).toLatin1());
    }

    // The main window is the active one, with the window manager too, and stays so once the tool
    // windows are up and framed; an arrow key typed scrolls the map.
    void ExpectTheMainWindowKeepsTheKeys()
    {
        const auto active = [&] { return MainWindowActive(); };
        EXPECT_TRUE(TurnUntil(active)) << "active: "
                                       << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                                        : QStringLiteral("none"));
        EXPECT_FALSE(TurnUntil([&] { return !active(); }, 20));
        const ViewGeometry before = View()->Geometry();
        RunDesktopTool(QStringLiteral("xdotool"),
                       {QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("Down")});
        EXPECT_TRUE(TurnUntil([&] {
            const ViewGeometry& now = View()->Geometry();
            return now.columns.first != before.columns.first || now.rows.first != before.rows.first;
        })) << "the map did not scroll";
    }

    // Starts the editor afresh on its sample, with a window manager or without, until the main
    // window and the palette and the radar are up, framed, and the window manager has answered.
    void StartWithToolWindows()
    {
        StartAfresh();
        ASSERT_TRUE(View());
        RadarWnd* radar = Frame()->Radar();
        CFSPaletteWnd* palette = Frame()->Palette();
        // Framed, and the frame taken in by the program: its rectangle is the frame round the window.
        const auto framed = [&](QWidget& w) {
            if (!WithWindowManager()) {
                return true;
            }
            const std::optional<QMargins> frame = FrameExtents(WindowOf(w));
            return frame && w.geometry().marginsAdded(*frame) == w.frameGeometry();
        };
        ASSERT_TRUE(TurnUntil([&] {
            return !KeptPaletteRect().isEmpty() && palette->isVisible() && radar->isVisible() && framed(*Frame()) &&
                framed(*palette) && framed(*radar) && (!WithWindowManager() || Maximized(WindowOf(*Frame())));
        })) << "the main window and its tool windows never came up";
        ASSERT_TRUE(SettleWith(*palette) && SettleWith(*radar)) << "the window manager did not answer" << Arrangement();
    }

    // Starts the editor DesktopStarts() times as StartWithToolWindows() does, each time clicking the
    // palette's Objects button (the object tool) and running `check`; stops at the first failure.
    void ForEachStartWithTheObjectTool(const std::function<void()>& check)
    {
        CopySample();
        for (int start = 1; start <= DesktopStarts() && !HasFailure(); ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            ASSERT_NO_FATAL_FAILURE(StartWithToolWindows());
            QAbstractButton* objects = Frame()->Palette()->Button(CFSViewerPane::kObjects);
            ClickAt(objects->mapToGlobal(objects->rect().center()));
            ASSERT_TRUE(TurnUntil([&] { return Frame()->Tools().Current() == ids::kToolObject; }));
            check();
        }
    }

    // The middle of the map on the screen.
    QPoint MapCentre() const
    {
        QWidget* map = View()->Screen();
        return map->mapToGlobal(map->rect().center());
    }
};

TEST_F(EditorDesktop, ToolWindowsStayAboveTheMainWindow)
{
    KES_DESKTOP_ONLY();
    ForEachStart([&] {
        ASSERT_TRUE(Frame()->Radar()->isVisible());
        ASSERT_TRUE(Frame()->Palette()->isVisible());
        ExpectToolWindowsAbove("at start");
        ExpectToolWindowsClear("at start");

        // A crate picked: Object Characteristics shows it.
        ASSERT_NO_FATAL_FAILURE(PickTheCrate());
        ExpectToolWindowsAbove("with Object Characteristics shown");

        ClickAt(TitleBarOf(*Frame()));
        ExpectToolWindowsAbove("after a click on the main window's title bar");
        ClickAt(MapCentre());
        ExpectToolWindowsAbove("after a click on the map");
        const QString main = QStringLiteral("0x%1").arg(WindowOf(*Frame()), 0, 16);
        RunDesktopTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), main});
        ExpectToolWindowsAbove("after the main window was raised");
        for (const bool maximise : {false, true}) {
            Wmctrl(QStringLiteral("-b"),
                   (maximise ? QStringLiteral("add") : QStringLiteral("remove")) +
                       QStringLiteral(",maximized_vert,maximized_horz"));
            ASSERT_TRUE(TurnUntil([&] { return Maximized(WindowOf(*Frame())) == maximise; }));
            ExpectToolWindowsAbove(maximise ? "after the main window was maximised again"
                                            : "after the main window was restored");
        }
    });
}

// The crate picked: Object Characteristics shows its whole page where the room holds it clear of
// the palette, the crate and the main window's bars (on 1280x1024 at any font); on a smaller screen
// it scrolls down at most, never across, and stands in front of the palette where both do not fit.
// The palette neither moves nor has the place kept for it changed by the pick.
TEST_F(EditorDesktop, ObjectCharacteristicsShowsWholeBesideThePalette)
{
    KES_DESKTOP_ONLY();
    const bool large = QGuiApplication::primaryScreen()->size().height() >= 1024;
    ForEachStart([&] {
        platform::ToolWindow* palette = Frame()->Palette();
        const QRect given = KeptPaletteRect();
        const QRect before = palette->WindowRect();
        ASSERT_NO_FATAL_FAILURE(PickTheCrate());
        platform::ToolWindow* object = ObjectCharacteristics();
        const auto placed = [&] {
            const auto [across, down] = Scrolls();
            return !across && (!large || !down) && !object->WindowRect().intersects(CrateOnScreen()) &&
                (!large || !object->WindowRect().intersects(palette->WindowRect()));
        };
        EXPECT_TRUE(TurnUntil([&] { return Settled() && placed(); })) << ObjectWindowState();
        // Placed again once its frame is known: checked where the window manager answered that.
        EXPECT_TRUE(SettleWith(*object));
        EXPECT_TRUE(placed()) << ObjectWindowState();
        ExpectToolWindowsAbove("with Object Characteristics shown");
        if (object->WindowRect().intersects(palette->WindowRect())) {
            EXPECT_TRUE(StackedAbove(WindowOf(*object), WindowOf(*palette))) << ObjectWindowState();
        }
        for (const QRect& bar : platform::OwnerBars(*object)) {
            EXPECT_FALSE(object->WindowRect().intersects(bar))
                << "over the main window's bar at " << testing::PrintToString(bar) << ObjectWindowState();
        }
        // Settled: it stays so.
        EXPECT_FALSE(TurnUntil([&] { return !placed(); }, 20)) << ObjectWindowState();
        EXPECT_EQ(palette->WindowRect(), before) << Arrangement();
        EXPECT_EQ(KeptPaletteRect(), given);
    });
}

// Picked, let go with Escape and picked again, time after time: Object Characteristics shows with
// the crate in sight every time, not only the first.
TEST_F(EditorDesktop, EveryShowingKeepsTheObjectInSight)
{
    KES_DESKTOP_ONLY();
    ForEachStart([&] {
        for (int pick = 1; pick <= 3; ++pick) {
            SCOPED_TRACE(testing::Message() << "pick " << pick);
            ASSERT_NO_FATAL_FAILURE(PickTheCrate());
            EXPECT_TRUE(TurnUntil([&] { return !ObjectCharacteristics()->WindowRect().intersects(CrateOnScreen()); }))
                << ObjectWindowState();
            // Back to the main window as a user goes (the window manager's switch), and Escape
            // typed to the map.
            if (WithWindowManager()) {
                RunDesktopTool(QStringLiteral("wmctrl"),
                               {QStringLiteral("-i"), QStringLiteral("-a"),
                                QStringLiteral("0x%1").arg(WindowOf(*Frame()), 0, 16)});
                ASSERT_TRUE(TurnUntil([&] { return QApplication::activeWindow() == Frame(); }));
                View()->Screen()->setFocus();
                RunDesktopTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
            } else {
                MapKey(Qt::Key_Escape);
            }
            ASSERT_TRUE(TurnUntil([&] { return !ObjectCharacteristics()->isVisible(); }));
        }
    });
}

// The palette and the radar come up without taking the activation: the main window is active at
// start, and an arrow key typed then scrolls the map. At the default font the start's own entries
// check it (EditorDesktopStart.TheMainWindowTakesTheKeyboard), on the same screens and window
// managers.
TEST_F(EditorDesktop, TheMainWindowTakesTheKeysAtStart)
{
    KES_DESKTOP_ONLY();
    ForEachStart([&] { ExpectTheMainWindowKeepsTheKeys(); });
}

TEST_F(EditorDesktop, TheRadarIsAsWideAsItsPicture)
{
    KES_DESKTOP_ONLY();
    ForEachStart([&] {
        RadarWnd* radar = Frame()->Radar();
        const QSize picture(RadarWnd::kMinClient, RadarWnd::kMinClient);
        // What the window manager left, and what the window shows: no band beside the picture.
        EXPECT_TRUE(TurnUntil([&] { return WindowSize(WindowOf(*radar)) == picture; }))
            << "the radar is " << testing::PrintToString(WindowSize(WindowOf(*radar)));
        EXPECT_EQ(radar->size(), picture);
        EXPECT_EQ(radar->Screen()->size(), picture);
    });
}

// The room of the tool windows changes (Object Characteristics comes up, the main window is made
// small and large again, the screen too): they keep clear of each other, the palette's size comes back, and the
// rectangle kept, and taken at the next start, is the frame it first stood in, never one fitted meanwhile.
TEST_F(EditorDesktop, ToolWindowsKeepTheirSizeAsTheRoomChanges)
{
    KES_DESKTOP_ONLY();
    // On a smaller screen the palette and Object Characteristics are placed flush, and the frame
    // guessed before the window manager framed a window can put them a pixel over each other.
    if (QGuiApplication::primaryScreen()->size().width() < 1280) {
        GTEST_SKIP() << "the room is checked on a screen that holds the tool windows apart";
    }
    ForEachStart([&] {
        platform::ToolWindow* palette = Frame()->Palette();
        const QRect stood = palette->WindowRect();
        EXPECT_EQ(KeptPaletteRect(), stood) << Arrangement();
        ASSERT_NO_FATAL_FAILURE(PickTheCrate());
        ExpectToolWindowsClear("with Object Characteristics shown");
        EXPECT_EQ(KeptPaletteRect(), stood);
        const QSize shown = palette->WindowRect().size();

        Wmctrl(QStringLiteral("-b"), QStringLiteral("remove,maximized_vert,maximized_horz"));
        // Restored as the window manager and the program see it: the program has answered it.
        ASSERT_TRUE(TurnUntil([&] { return !Maximized(WindowOf(*Frame())) && !Frame()->isMaximized(); }));
        Wmctrl(QStringLiteral("-e"), QStringLiteral("0,0,0,800,600"));
        // As small as the window can be where that is larger.
        ASSERT_TRUE(TurnUntil([&] {
            return Frame()->size() == QSize(800, 600).expandedTo(Frame()->minimumSize()).boundedTo(Frame()->size());
        }));
        EXPECT_EQ(KeptPaletteRect(), stood);
        Wmctrl(QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz"));
        ASSERT_TRUE(TurnUntil([&] { return Maximized(WindowOf(*Frame())); }));
        EXPECT_TRUE(TurnUntil([&] { return palette->WindowRect().size() == shown; }))
            << testing::PrintToString(palette->WindowRect()) << " was " << testing::PrintToString(shown)
            << Arrangement();
        ExpectToolWindowsClear("back at the main window's full size");
        EXPECT_EQ(KeptPaletteRect(), stood);

        // The screen made smaller and large again: whole within the room while it is short.
        const QSize full = Frame()->screen()->size();
        for (const QSize size : {QSize(800, 600), full}) {
            SCOPED_TRACE(testing::PrintToString(size));
            ASSERT_TRUE(SetScreenSize(size));
            ASSERT_TRUE(TurnUntil([&] { return Frame()->screen()->size() == size; }));
            const auto whole = [&] {
                const QRect room = Frame()->screen()->availableGeometry();
                const std::vector<platform::ToolWindow*> shown = ShownToolWindows();
                return std::all_of(shown.begin(), shown.end(),
                                   [&](const platform::ToolWindow* w) { return room.contains(w->WindowRect()); });
            };
            EXPECT_TRUE(TurnUntil(whole)) << Arrangement();
            EXPECT_EQ(KeptPaletteRect(), stood);
        }
        EXPECT_TRUE(TurnUntil([&] { return palette->WindowRect().size() == shown; }))
            << testing::PrintToString(palette->WindowRect()) << " was " << testing::PrintToString(shown)
            << Arrangement();
        ExpectToolWindowsClear("back at the screen's full size");

        // The next start takes the rectangle kept.
        Stop();
        Start({Path(QStringLiteral("sample.map"))});
        ASSERT_TRUE(TurnUntil([&] { return Settled(); }));
        EXPECT_EQ(Frame()->Palette()->Wanted(), stood);
        ASSERT_TRUE(TurnUntil([&] { return Frame()->Palette()->isVisible() && Settled(); }));
        EXPECT_TRUE(SettleWith(*Frame()->Palette()));
        EXPECT_EQ(Frame()->Palette()->WindowRect(), stood) << Arrangement();
    });
}

// A user's start: the palette's Objects button and three picks of the crate, clicked on the map
// through the X server, each hiding the palette and the radar for the drag and showing them again
// as Object Characteristics comes up. At every pick the palette and the radar stand where they
// stood, above the main window and inactive; File > Exit by keys then keeps those places. With a
// window manager, the user then drags the palette by its title bar, sizes it by its left border
// and a pager moves the radar: kept as the user left them.
TEST_F(EditorDesktop, PicksLeaveTheToolWindowsWhereTheyStood)
{
    KES_DESKTOP_ONLY();
    CopySample();
    for (int start = 1; start <= DesktopStarts() && !HasFailure(); ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        ASSERT_NO_FATAL_FAILURE(StartWithToolWindows());
        RadarWnd* radar = Frame()->Radar();
        CFSPaletteWnd* palette = Frame()->Palette();
        const XWindow main = WindowOf(*Frame());
        // A drag of the palette's title bar: where the user left it, kept.
        const auto dragged = [&](const QRect& from, QPoint by) {
            ASSERT_TRUE(SettleWith(*palette)) << Arrangement();
            const QPoint title = TitleBarOf(*palette);
            DragOnScreen(title, title + by);
            ASSERT_TRUE(TurnUntil([&] { return palette->WindowRect().topLeft() != from.topLeft(); }))
                << "the palette was not dragged" << Arrangement();
            ASSERT_TRUE(SettleWith(*palette));
            const QRect left = palette->WindowRect();
            EXPECT_FALSE(TurnUntil([&] { return palette->WindowRect() != left; }, 20)) << "moved back" << Arrangement();
            EXPECT_EQ(KeptPaletteRect(), left) << Arrangement();
        };
        // Back to the main window as a user goes (the window manager's switch).
        const auto toMain = [&] {
            RunDesktopTool(QStringLiteral("wmctrl"),
                           {QStringLiteral("-i"), QStringLiteral("-a"), QStringLiteral("0x%1").arg(main, 0, 16)});
            ASSERT_TRUE(TurnUntil([&] { return QApplication::activeWindow() == Frame(); }));
        };
        Settle();
        const QRect givenPalette = KeptPaletteRect(), givenRadar = KeptRadarRect();
        const QRect paletteAt = palette->WindowRect(), radarAt = radar->WindowRect();
        const auto stoodStill = [&] {
            return palette->isVisible() && radar->isVisible() && palette->WindowRect() == paletteAt &&
                radar->WindowRect() == radarAt;
        };
        const auto inactive = [&] {
            const QWidget* active = QApplication::activeWindow();
            if (active == palette || active == radar) {
                return false;
            }
            QByteArray out;
            return !WithWindowManager() ||
                (RunDesktopTool(QStringLiteral("xprop"),
                                {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}, &out) &&
                 !out.trimmed().endsWith(QStringLiteral("0x%1").arg(WindowOf(*palette), 0, 16).toLatin1()) &&
                 !out.trimmed().endsWith(QStringLiteral("0x%1").arg(WindowOf(*radar), 0, 16).toLatin1()));
        };

        // Scrolled by keys as a user does until the crate is clear of the tool windows.
        const auto covered = [&] {
            const QPoint at = CrateOnScreenAt(QRect(800, 624, 1, 1)).center();
            QWidget* map = View()->Screen();
            return palette->WindowRect().contains(at) || radar->WindowRect().contains(at) ||
                !QRect(map->mapToGlobal(QPoint()), map->size()).contains(at);
        };
        for (int key = 0; key < 40 && covered(); ++key) {
            const ViewGeometry before = View()->Geometry();
            TypeKeys(QStringLiteral("Down"));
            ASSERT_TRUE(TurnUntil([&] { return View()->Geometry().rows.first != before.rows.first; }))
                << "the map did not scroll";
        }
        QAbstractButton* objects = palette->Button(CFSViewerPane::kObjects);
        ClickAt(objects->mapToGlobal(objects->rect().center()));
        ASSERT_TRUE(TurnUntil([&] { return Frame()->Tools().Current() == ids::kToolObject; }));
        for (int pick = 1; pick <= 3; ++pick) {
            SCOPED_TRACE(testing::Message() << "pick " << pick);
            const QRect crate = CrateOnScreenAt(QRect(800, 624, 1, 1));
            ASSERT_FALSE(palette->WindowRect().contains(crate.center()) || radar->WindowRect().contains(crate.center()))
                << "the crate is under a tool window" << Arrangement();
            ClickAt(crate.center());
            ASSERT_TRUE(TurnUntil([&] { return Frame()->ObjectSettingsDialog()->Window()->isVisible(); }))
                << "the crate was not picked";
            Settle();
            EXPECT_TRUE(TurnUntil(stoodStill)) << Arrangement() << "\n  first at " << testing::PrintToString(paletteAt)
                                               << ", " << testing::PrintToString(radarAt);
            // And stays so once the window manager has dealt with all.
            EXPECT_FALSE(TurnUntil([&] { return !stoodStill(); }, 20)) << Arrangement();
            EXPECT_TRUE(TurnUntil(inactive))
                << "a tool window took the activation: "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                 : QStringLiteral("none active in the program"));
            if (WithWindowManager()) {
                ExpectToolWindowsAbove("after a pick");
            }
            EXPECT_EQ(KeptPaletteRect(), givenPalette);
            EXPECT_EQ(KeptRadarRect(), givenRadar);
        }

        QRect leftPalette = givenPalette, leftRadar = givenRadar;
        if (WithWindowManager()) {
            // Dragged by the title bar, sized by the left border: where the user left it.
            ASSERT_NO_FATAL_FAILURE(dragged(paletteAt, QPoint(-150, -100)));
            // The left border's middle (openbox's is a pixel wide).
            const QRect frame = palette->WindowRect();
            const QPoint border((frame.left() + palette->geometry().left()) / 2, palette->geometry().center().y());
            DragOnScreen(border, border - QPoint(60, 0));
            ASSERT_TRUE(TurnUntil([&] { return palette->WindowRect().width() > frame.width(); }))
                << "the palette was not sized" << Arrangement();
            ASSERT_TRUE(SettleWith(*palette));
            // A pager's move of the radar.
            RunDesktopTool(QStringLiteral("wmctrl"),
                           {QStringLiteral("-i"), QStringLiteral("-r"),
                            QStringLiteral("0x%1").arg(WindowOf(*radar), 0, 16), QStringLiteral("-e"),
                            QStringLiteral("0,200,300,-1,-1")});
            ASSERT_TRUE(TurnUntil([&] { return radar->WindowRect().topLeft() != radarAt.topLeft(); }))
                << "the radar was not moved";
            Settle();
            leftPalette = palette->WindowRect();
            leftRadar = radar->WindowRect();
            EXPECT_FALSE(
                TurnUntil([&] { return palette->WindowRect() != leftPalette || radar->WindowRect() != leftRadar; }, 20))
                << "moved back" << Arrangement();
            EXPECT_EQ(KeptPaletteRect(), leftPalette) << Arrangement();
            EXPECT_EQ(KeptRadarRect(), leftRadar) << Arrangement();
        }

        // File > Exit by keys, to the main window.
        ASSERT_NO_FATAL_FAILURE(toMain());
        // The picks moved the crate where it was: the question to save answered No.
        if (Doc()->IsModified()) {
            services.messages.Expect(platform::FrameworkStrings::AskToSave(QStringLiteral("sample.map")),
                                     platform::kIdNo);
        }
        TypeKeys(QStringLiteral("alt+f"));
        ASSERT_TRUE(TurnUntil([&] { return QApplication::activePopupWidget() != nullptr; })) << "no File menu";
        TypeKeys(QStringLiteral("x"));
        ASSERT_TRUE(TurnUntil([&] { return !Frame() || !Frame()->isVisible(); })) << "the program did not end";
        Stop();
        // What the next start reads.
        Start({Path(QStringLiteral("sample.map"))});
        EXPECT_EQ(KeptPaletteRect(), leftPalette);
        EXPECT_EQ(KeptRadarRect(), leftRadar);
    }
}

// Objects picked one after another on the map, clicked through the X server: first the one nearest
// the map's top right corner, where Object Characteristics is first given its place (so that it
// stands aside from it), then the one farthest from there and one beside where the window stands;
// on a small screen with the palette hidden, as it covers most of the map.
// The first pick shows the whole page where the room holds it (1280x1024); at a later pick whose
// object is in sight where the window stands it does not move, and where it must move it keeps
// clear of the object picked before.
TEST_F(EditorDesktop, PicksInSightLeaveObjectCharacteristicsWhereItStands)
{
    KES_DESKTOP_ONLY();
    const bool large = QGuiApplication::primaryScreen()->size().height() >= 1024;
    ForEachStartWithTheObjectTool([&] {
        CFSPaletteWnd* palette = Frame()->Palette();
        RadarWnd* radar = Frame()->Radar();
        // A point of each object on the map in sight, clear of the palette and the radar.
        QWidget* map = View()->Screen();
        const QRect mapOnScreen(map->mapToGlobal(QPoint()), map->size());
        const auto clickable = [&](QPoint at) {
            return mapOnScreen.adjusted(2, 2, -2, -2).contains(at) &&
                !(palette->isVisible() && palette->WindowRect().contains(at)) && !radar->WindowRect().contains(at);
        };
        std::vector<QPoint> points;
        const auto enoughInSight = [&] {
            points.clear();
            for (const levels::LevelObjectRecord& r : Session()->Map().Objects().GetRecords()) {
                const QPoint at = CrateOnScreenAt(QRect(r.X(), r.Y(), 1, 1)).center();
                if (clickable(at)) {
                    points.push_back(at);
                }
            }
            return points.size() >= 3;
        };
        // On a small screen the palette covers most of them: hidden by its toolbar button.
        if (!enoughInSight()) {
            platform::ToolBar* bar = Frame()->FindToolBar(ids::kToolsBar);
            QWidget* button = bar ? bar->widgetForAction(bar->ButtonAction(ids::kCfsPalette)) : nullptr;
            ASSERT_TRUE(button);
            ClickAt(button->mapToGlobal(button->rect().center()));
            ASSERT_TRUE(TurnUntil([&] { return !palette->isVisible(); })) << "the palette was not hidden";
        }
        ASSERT_TRUE(enoughInSight()) << "too few objects in sight";
        const auto distance = [](QPoint a, QPoint b) { return (a - b).manhattanLength(); };
        const auto pick = [&](QPoint at) {
            ClickAt(at);
            ASSERT_TRUE(TurnUntil([&] {
                return ObjectCharacteristics()->isVisible() && Session()->Objects().Count() == 1 &&
                    CrateOnScreen().contains(at);
            })) << "the object at "
                << testing::PrintToString(at) << " was not picked";
            ASSERT_TRUE(SettleWith(*ObjectCharacteristics())) << ObjectWindowState();
        };

        const QPoint corner = mapOnScreen.topRight();
        const QPoint first = *std::min_element(points.begin(), points.end(), [&](QPoint a, QPoint b) {
            return distance(a, corner) < distance(b, corner);
        });
        ASSERT_NO_FATAL_FAILURE(pick(first));
        const auto [across, down] = Scrolls();
        EXPECT_TRUE(!across && (!large || !down)) << "not whole at the first pick" << ObjectWindowState();
        QRect picked = CrateOnScreen();

        int inSight = 0;
        for (int later = 2; later <= 3; ++later) {
            SCOPED_TRACE(testing::Message() << "pick " << later);
            const QRect stood = ObjectCharacteristics()->WindowRect();
            // The farthest from the corner, then the nearest to the window clear of it, by more
            // than an object's size where one is (the point is the object's corner).
            std::vector<QPoint> free;
            for (const int margin : {80, 0}) {
                std::copy_if(points.begin(), points.end(), std::back_inserter(free), [&](QPoint at) {
                    return clickable(at) && !stood.adjusted(-margin, -margin, margin, margin).contains(at) &&
                        !picked.contains(at);
                });
                if (!free.empty()) {
                    break;
                }
            }
            // A small screen may leave only the first ones in sight.
            if (free.empty()) {
                break;
            }
            const QPoint towards = later == 2 ? corner : stood.center();
            const auto by = [&](QPoint a, QPoint b) { return distance(a, towards) < distance(b, towards); };
            const QPoint at = later == 2 ? *std::max_element(free.begin(), free.end(), by)
                                         : *std::min_element(free.begin(), free.end(), by);
            ASSERT_NO_FATAL_FAILURE(pick(at));
            const QRect object = CrateOnScreen();
            if (!stood.intersects(object)) {
                ++inSight;
                EXPECT_EQ(ObjectCharacteristics()->WindowRect(), stood)
                    << "moved though the object was in sight" << ObjectWindowState();
                EXPECT_FALSE(TurnUntil([&] { return ObjectCharacteristics()->WindowRect() != stood; }, 20))
                    << "moved once settled" << ObjectWindowState();
            } else {
                EXPECT_FALSE(ObjectCharacteristics()->WindowRect().intersects(object)) << ObjectWindowState();
                EXPECT_FALSE(ObjectCharacteristics()->WindowRect().intersects(picked))
                    << "over the object picked before at " << testing::PrintToString(picked) << ObjectWindowState();
            }
            picked = object;
        }
        EXPECT_GT(inSight, 0) << "no later pick had its object in sight";
    });
}

// Sprites dragged from the palette's Used Objects onto the map through the X server, with the
// palettes hidden for the drag and with that hiding switched off in the settings: each drop shows
// Object Characteristics for the new object, which stays where it stands while the object is in
// sight there, and the main window has the keys after each drop (the palette, where the drag began,
// gives them back; Object Characteristics never takes them).
TEST_F(EditorDesktop, PicksByDropsFromThePaletteLeaveTheKeysToTheMainWindow)
{
    KES_DESKTOP_ONLY();
    ForEachStartWithTheObjectTool([&] {
        CFSPaletteWnd* palette = Frame()->Palette();
        RadarWnd* radar = Frame()->Radar();
        // The sprites the map uses: the second of the pane's categories, chosen in its list.
        QComboBox* categories = nullptr;
        for (QComboBox* combo : palette->findChildren<QComboBox*>()) {
            if (combo->isVisible() && combo->count() > 1) {
                categories = combo;
            }
        }
        ASSERT_TRUE(categories) << "no list of categories";
        ClickAt(categories->mapToGlobal(categories->rect().center()));
        ASSERT_TRUE(TurnUntil([&] { return QApplication::activePopupWidget() != nullptr; })) << "the list did not open";
        const auto* list = QApplication::activePopupWidget()->findChild<QAbstractItemView*>();
        ASSERT_TRUE(list);
        const QRect item = list->visualRect(list->model()->index(1, 0));
        ClickAt(list->viewport()->mapToGlobal(item.center()));
        ASSERT_TRUE(TurnUntil([&] { return categories->currentIndex() == 1 && !QApplication::activePopupWidget(); }));

        QWidget* map = View()->Screen();
        const QRect mapOnScreen(map->mapToGlobal(QPoint()), map->size());
        // Where a sprite is let go: on the map, clear of the tool windows and of the drops before.
        std::vector<QPoint> dropped;
        const auto freePoint = [&]() -> std::optional<QPoint> {
            for (int y = mapOnScreen.top() + 60; y < mapOnScreen.bottom() - 60; y += 50) {
                for (int x = mapOnScreen.left() + 60; x < mapOnScreen.right() - 60; x += 50) {
                    const QPoint at(x, y);
                    const auto near = [&](QPoint d) { return (d - at).manhattanLength() < 120; };
                    const auto covers = [&](QWidget& w) {
                        return w.isVisible() && w.frameGeometry().adjusted(-40, -40, 40, 40).contains(at);
                    };
                    if (!covers(*palette) && !covers(*radar) && !covers(*ObjectCharacteristics()) &&
                        std::none_of(dropped.begin(), dropped.end(), near)) {
                        return at;
                    }
                }
            }
            return std::nullopt;
        };
        for (const bool hide : {true, false}) {
            SCOPED_TRACE(hide ? "the palettes hidden for the drag" : "the palettes kept for the drag");
            Frame()->Settings().hidePalettesOnDrag = hide;
            for (int drop = 1; drop <= 2; ++drop) {
                SCOPED_TRACE(testing::Message() << "drop " << drop);
                const bool shown = ObjectCharacteristics()->isVisible();
                const QRect stood = ObjectCharacteristics()->WindowRect();
                // Let go there, the sprite snapped to the grid round it.
                const std::optional<QPoint> to = freePoint();
                ASSERT_TRUE(to) << "no place left on the map" << ObjectWindowState();
                dropped.push_back(*to);
                QWidget* pane = palette->Pane(CFSViewerPane::kObjects)->Screen();
                DragOnScreen(pane->mapToGlobal(QPoint(20, 20)), *to);
                ASSERT_TRUE(TurnUntil([&] {
                    return ObjectCharacteristics()->isVisible() && Session()->Objects().Count() == 1 &&
                        CrateOnScreen().adjusted(-48, -48, 48, 48).contains(*to) && palette->isVisible();
                })) << "nothing was dropped at "
                    << testing::PrintToString(*to) << ObjectWindowState();
                ASSERT_TRUE(SettleWith(*ObjectCharacteristics())) << ObjectWindowState();
                if (shown && !stood.intersects(CrateOnScreen())) {
                    EXPECT_EQ(ObjectCharacteristics()->WindowRect(), stood)
                        << "moved though the object was in sight" << ObjectWindowState();
                }
                EXPECT_FALSE(ObjectCharacteristics()->WindowRect().intersects(CrateOnScreen())) << ObjectWindowState();
                EXPECT_TRUE(TurnUntil([&] { return MainWindowActive(); }))
                    << "active: "
                    << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                     : QStringLiteral("none"));
            }
        }
    });
}

// Started by a user, with a window manager or without: the main window takes the keyboard, and a
// window manager that restores it from maximised gives it a rectangle within the room.
class EditorDesktopStart : public EditorDesktop {
protected:
    // Starts the editor afresh, restores it from maximised as the window manager and the program
    // see it, at once or once all is settled, and runs `check`; twice DesktopStarts() times.
    void ForEachRestore(const std::function<void(XWindow main)>& check)
    {
        CopySample();
        for (int start = 1; start <= 2 * DesktopStarts() && !HasFailure(); ++start) {
            const bool settled = start % 2 == 0;
            SCOPED_TRACE(testing::Message() << "start " << start << (settled ? ", restored once settled" : ""));
            StartAfresh();
            const XWindow main = WindowOf(*Frame());
            ASSERT_TRUE(TurnUntil([&] { return FrameExtents(main) && Maximized(main) && Frame()->IsPlaced(); }))
                << "the main window was never framed and maximised";
            if (settled) {
                ASSERT_TRUE(SettleWith(*Frame())) << "the main window never stood as the program held it";
            }
            Wmctrl(QStringLiteral("-b"), QStringLiteral("remove,maximized_vert,maximized_horz"));
            ASSERT_TRUE(TurnUntil([&] { return !Maximized(main) && !Frame()->isMaximized(); }));
            check(main);
        }
    }
};

TEST_F(EditorDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    CopySample();
    // Then the tool windows up and framed leave it the keys.
    ExpectEachStartTakesTheKeyboard(
        [&]() -> QWidget* {
            StartAfresh();
            return Frame();
        },
        [&](QWidget&) {
            ASSERT_TRUE(TurnUntil([&] { return Frame()->Palette()->isVisible() && Frame()->Radar()->isVisible(); }))
                << "the tool windows never came up";
            for (platform::ToolWindow* tool : ShownToolWindows()) {
                ASSERT_TRUE(SettleWith(*tool)) << tool->windowTitle();
            }
            ExpectTheMainWindowKeepsTheKeys();
        });
}

// The palette and the radar at start and shown again after each pick's drag, and Object
// Characteristics at each pick, come on the screen offering the window manager no keyboard: some
// window managers focus every window they map whatever its user time, or name it the active one
// where it offers to be told it has the focus. Once on the screen each takes the keyboard again,
// has no taskbar button, and the main window keeps the keys.
TEST_F(EditorDesktopStart, ToolWindowsComeUpOfferingNoKeyboard)
{
    KES_DESKTOP_ONLY();
    CopySample();
    MapWatch watch;
    for (int start = 1; start <= DesktopStarts() && !HasFailure(); ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        StartAfresh();
        ASSERT_TRUE(TurnUntil([&] { return Frame()->Palette()->isVisible() && Frame()->Radar()->isVisible(); }));
        for (int pick = 1; pick <= 3; ++pick) {
            SCOPED_TRACE(testing::Message() << "pick " << pick);
            QTest::mouseClick(Frame()->Palette()->Button(CFSViewerPane::kObjects), Qt::LeftButton);
            Click(View()->Geometry().MapToClient(QRect(800, 624, 1, 1)).topLeft());
            ASSERT_TRUE(TurnUntil([&] { return ObjectCharacteristics()->isVisible(); }));
            for (platform::ToolWindow* tool : ShownToolWindows()) {
                ASSERT_TRUE(SettleWith(*tool)) << tool->windowTitle();
            }
        }
        const std::vector<MapWatch::Mapped> mapped = watch.Take();
        ASSERT_EQ(ShownToolWindows().size(), 3U);
        for (platform::ToolWindow* tool : ShownToolWindows()) {
            const XWindow window = WindowOf(*tool);
            // The palette and the radar at start and again at each pick's drag, Object
            // Characteristics at the first pick at least.
            const auto times = std::count_if(mapped.begin(), mapped.end(),
                                             [&](const MapWatch::Mapped& m) { return m.window == window; });
            EXPECT_GE(times, tool == ObjectCharacteristics() ? 1 : 4) << tool->windowTitle();
            for (const MapWatch::Mapped& m : mapped) {
                EXPECT_FALSE(m.window == window && m.offeredTheKeyboard)
                    << tool->windowTitle() << " offered the keyboard as it was mapped";
            }
            EXPECT_TRUE(OffersTheKeyboard(window)) << tool->windowTitle() << " takes no keyboard on the screen";
            EXPECT_TRUE(TurnUntil([&] { return SkipsTheTaskbar(window); }))
                << tool->windowTitle() << " has a taskbar button of its own";
        }
        ExpectTheMainWindowKeepsTheKeys();
    }
}

// A toolkit that read the work area as it connected and only then listened for its changes missed
// one stated between the two, and holds the screen whole as its room: the program has the root
// tell its listeners again where the window manager states less. Set here and asked at once, before
// the event loop turns, the program holds what it had.
TEST_F(EditorDesktopStart, AWorkAreaTheToolkitMissedIsToldAgain)
{
    KES_DESKTOP_ONLY();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect less = whole.adjusted(0, 0, 0, -30);
    QByteArray was;
    RunDesktopTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}, &was);
    const auto state = [](const QString& values) {
        return RunDesktopTool(QStringLiteral("xprop"),
                              {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                               QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"), values});
    };
    const auto values = [](const QRect& r) {
        return QStringLiteral("%1, %2, %3, %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    RootPropertyWatch watch("_NET_WORKAREA");
    struct Row {
        const char* what;
        QRect held, stated;
        bool told;
    };
    const Row rows[] = {
        {"the program holds the screen whole, the window manager states less: told again", whole, less, true},
        {"both hold the screen whole: nothing told", whole, whole, false},
        {"the program heard the work area: nothing told", less, less, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(state(values(row.held)));
        ASSERT_TRUE(TurnUntil([&] { return screen->availableGeometry() == row.held; }));
        watch.TakeSent();
        ASSERT_TRUE(state(values(row.stated)));
        platform::HearStatedWorkArea();
        EXPECT_EQ(watch.TakeSent() > 0, row.told);
        EXPECT_TRUE(TurnUntil([&] { return screen->availableGeometry() == row.stated; }));
    }
    // The window manager's own, or none.
    const int at = was.indexOf('=');
    if (at < 0) {
        RunDesktopTool(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_WORKAREA")});
    } else {
        state(QString::fromLatin1(was.mid(at + 1).trimmed()));
    }
}

TEST_F(EditorDesktopStart, RestoredTheMainWindowIsWithinTheRoom)
{
    KES_DESKTOP_ONLY();
    if (!WithWindowManager()) {
        GTEST_SKIP() << "no window manager maximises or restores the window";
    }
    ForEachRestore([&](XWindow main) {
        // Read once the window manager answered the restore and the program heard it.
        ASSERT_TRUE(SettleWith(*Frame())) << "the restored window never stood as the program held it";
        const QRect room = Frame()->screen()->availableGeometry();
        const QRect framed = Frame()->geometry().marginsAdded(FrameExtents(main).value_or(QMargins()));
        EXPECT_TRUE(room.contains(framed))
            << "restored to " << testing::PrintToString(framed) << " in " << testing::PrintToString(room);
    });
}

// Maximised at start, with a window manager or without: the window stands over the whole room
// and its menu, toolbars, view and status bar are laid out over the whole window; it stays so.
TEST_F(EditorDesktopStart, MaximisedTheMainWindowIsLaidOutOverTheRoom)
{
    KES_DESKTOP_ONLY();
    CopySample();
    for (int start = 1; start <= DesktopStarts() && !HasFailure(); ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        StartAfresh();
        const XWindow main = WindowOf(*Frame());
        const auto over = [&] {
            const QRect room = Frame()->screen()->availableGeometry();
            const std::optional<QMargins> frame = FrameExtents(main);
            if (WithWindowManager() && (!frame || !Maximized(main))) {
                return false;
            }
            const QSize server = WindowSize(main);
            const QWidget* status = Frame()->GetStatusBar();
            // Some window managers keep a maximised window's borders beyond the room's edges.
            return Frame()->size() == server && room.contains(Frame()->geometry()) &&
                Frame()->geometry().marginsAdded(frame.value_or(QMargins())).contains(room) &&
                Frame()->menuBar()->width() == server.width() && status->geometry().bottom() == server.height() - 1 &&
                status->width() == server.width();
        };
        const auto state = [&] {
            return "the window " + testing::PrintToString(Frame()->geometry()) + " on the server " +
                testing::PrintToString(WindowSize(main)) + ", its frame " +
                testing::PrintToString(FrameExtents(main).value_or(QMargins())) +
                (Maximized(main) ? ", maximised" : "") + ", the room " +
                testing::PrintToString(Frame()->screen()->availableGeometry()) + ", the status bar " +
                testing::PrintToString(Frame()->GetStatusBar()->geometry());
        };
        ASSERT_TRUE(TurnUntil(over)) << state();
        EXPECT_FALSE(TurnUntil([&] { return !over(); }, 20)) << state();
    }
}

// Restored by the window manager and made 800x600 by it at once, at start or once all is settled:
// the window takes the rectangle the window manager gave, and keeps it.
TEST_F(EditorDesktopStart, ARestoreThenAResizeIsKept)
{
    KES_DESKTOP_ONLY();
    if (!WithWindowManager()) {
        GTEST_SKIP() << "no window manager maximises or restores the window";
    }
    ForEachRestore([&](XWindow main) {
        Wmctrl(QStringLiteral("-e"), QStringLiteral("0,0,0,800,600"));
        const QSize asked = QSize(800, 600).expandedTo(Frame()->minimumSize());
        const auto taken = [&] { return Frame()->size() == asked && WindowSize(main) == asked; };
        const auto state = [&] {
            return "the window " + testing::PrintToString(Frame()->geometry()) + " on the server " +
                testing::PrintToString(WindowSize(main));
        };
        ASSERT_TRUE(TurnUntil(taken)) << state();
        EXPECT_FALSE(TurnUntil([&] { return !taken(); }, 20)) << state();
    });
}

} // namespace
} // namespace editor
