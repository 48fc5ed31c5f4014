#pragma once
// A program with a view started on a desktop of its own (platform/testing/desktop.h), with a
// window manager or without, start after start as a user starts it: once the window is on the
// screen as the window manager framed it and the program heard of it, the view never scrolls
// sideways on a screen its panes fit, and the window stays within the screen's room.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWindow>
#include <functional>

#include "platform/testing/desktop.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/app/frame_window.h"

namespace editorui::testing {

// `start` starts the program and answers its main window (null where it did not start).
inline void ExpectNoSidewaysScroll(const std::function<platform::FrameWindow*()>& start)
{
    using namespace platform::testing_support;
    QStringList scrolled;
    const int starts = DesktopStarts();
    for (int at = 0; at < starts; ++at) {
        SCOPED_TRACE(at);
        platform::FrameWindow* frame = start();
        ASSERT_NE(frame, nullptr);
        const XWindow window = WindowOf(*frame);
        // Where it first stood framed is the window manager's answer: until the answer comes,
        // the program holds the place it asked for, which the window manager may not give. The
        // frame's extents come before the frame: the answer is the window put into its frame.
        QRect framed;
        ASSERT_TRUE(TurnUntil([&] {
            framed = frame->frameGeometry();
            return frame->windowHandle() && frame->windowHandle()->isExposed() &&
                (!WithWindowManager() || (FrameExtents(window) && InItsFrame(window))) &&
                frame->RoomOwner().FrameKnown() && StandsAsHeld(*frame);
        })) << "the window never came on the screen framed";
        auto* area = qobject_cast<QScrollArea*>(frame->centralWidget());
        ASSERT_NE(area, nullptr);
        // What the program does once it heard of the frame (a layout, a size asked of the window
        // manager) is done once the window manager answered and the program went quiet.
        ASSERT_TRUE(SettleWith(*frame)) << "the window never stood as the program held it: held at "
                                        << ::testing::PrintToString(frame->geometry()) << ", on the server "
                                        << ::testing::PrintToString(ServerRect(window));
        if (area->horizontalScrollBar()->isVisible()) {
            scrolled << QStringLiteral("view %1 wide in a viewport %2 wide, window %3 wide")
                            .arg(area->widget()->width())
                            .arg(area->viewport()->width())
                            .arg(frame->frameGeometry().width());
        }
        // Whole within the screen's room where it first showed framed, and where the window
        // manager and the program left it. At a fractional scale a window that takes the whole
        // room may round a pixel past it.
        const QRect room = frame->screen()->availableGeometry().adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(room.contains(framed))
            << "shown at " << ::testing::PrintToString(framed) << " in " << ::testing::PrintToString(room);
        EXPECT_TRUE(room.contains(frame->frameGeometry()))
            << "left at " << ::testing::PrintToString(frame->frameGeometry()) << " in "
            << ::testing::PrintToString(room);
    }
    EXPECT_TRUE(scrolled.isEmpty()) << scrolled.size() << " of " << starts
                                    << " starts scroll sideways: " << scrolled.join(QStringLiteral("; "));
}

} // namespace editorui::testing
