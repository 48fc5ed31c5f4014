// Propwright on a desktop, with a window manager and without, started as a user starts it on its
// samples, start after start: however the window manager frames the window, the view never
// scrolls sideways on a screen 1024 logical pixels wide.
#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/testing/desktop.h"
#include "platform/testing/dialog_rooms.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/services.h"
#include "propwright_fixture.h"

namespace propwright {
namespace {

class PropwrightDesktop : public PropwrightTest {};

TEST_F(PropwrightDesktop, NoStartScrollsSideways)
{
    KES_DESKTOP_ONLY();
    ExpectNoSidewaysScrollOnDesktop(
        QStringLiteral("kestrion.lio"),
        {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.veh"), QStringLiteral("kestrion.rpg")});
}

// Started by a user, with a window manager or without: the main window takes the keyboard.
class PropwrightDesktopStart : public PropwrightTest {};

TEST_F(PropwrightDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    platform::testing_support::ExpectEachStartTakesTheKeyboard([&]() -> QWidget* {
        StartOnSample();
        return frame;
    });
}

// Every Add wizard, opened from the menu as a user opens it, lies whole on the screen in the frame
// the window manager gave it once framed (a title bar taller than the one guessed before it
// showed), and scrolls down only.
class PropwrightDesktopWizards : public PropwrightTest {};

TEST_F(PropwrightDesktopWizards, EveryAddWizardLiesOnTheScreenInItsFrame)
{
    KES_DESKTOP_ONLY();
    namespace ts = platform::testing_support;
    struct FramedRunner : platform::ModalRunner {
        int Run(QDialog& dialog) override
        {
            ++runs;
            dialog.setModal(true);
            dialog.show();
            const ts::XWindow x = ts::WindowOf(dialog);
            EXPECT_TRUE(ts::TurnUntil([&] {
                return !ts::WithWindowManager() || (ts::FrameExtents(x) && ts::InItsFrame(x));
            })) << dialog.windowTitle()
                << " was never framed";
            EXPECT_TRUE(ts::SettleWith(dialog)) << dialog.windowTitle();
            const QRect framed = ts::ServerRect(x).marginsAdded(ts::FrameExtents(x).value_or(QMargins()));
            const QRect room = dialog.screen()->availableGeometry();
            EXPECT_TRUE(room.contains(framed))
                << dialog.windowTitle() << " framed at " << ::testing::PrintToString(framed)
                << ", past the screen's room " << ::testing::PrintToString(room);
            for (const QScrollArea* area : dialog.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << dialog.windowTitle() << " scrolls sideways";
            }
            dialog.done(platform::kIdCancel);
            return dialog.result();
        }
        int runs = 0;
    };
    StartOnSample();
    frame->show();
    ASSERT_TRUE(ts::SettleWith(*frame));
    FramedRunner runner;
    platform::ServiceSet set = platform::Services::Current();
    set.modal = &runner;
    const platform::ServiceSet previous = platform::Services::Install(set);
    const std::vector<ts::OpenedDialog> rows = ts::MenuRows(*frame, QStringLiteral("Lio"));
    for (const ts::OpenedDialog& row : rows) {
        SCOPED_TRACE(row.name);
        row.open();
    }
    platform::Services::Install(previous);
    EXPECT_EQ(runner.runs, int(rows.size()));
    EXPECT_GT(runner.runs, 0);
}

} // namespace
} // namespace propwright
