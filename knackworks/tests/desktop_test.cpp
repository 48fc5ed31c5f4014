// Knackworks started by a user on a desktop, with a window manager or without: the main window
// takes the keyboard, and however the window manager frames it the view never scrolls sideways on
// a screen 1024 logical pixels wide.
#include <gtest/gtest.h>

#include "knackworks_fixture.h"
#include "editorui/testing/no_sideways_scroll.h"
#include "platform/testing/desktop.h"

namespace knackworks {
namespace {

class KnackworksDesktop : public KnackworksTest {};

TEST_F(KnackworksDesktop, NoStartScrollsSideways)
{
    KES_DESKTOP_ONLY();
    const QString path = CopySample();
    editorui::testing::ExpectNoSidewaysScroll(
        [&]() -> platform::FrameWindow* { return Start(path) ? frame : nullptr; });
}

class KnackworksDesktopStart : public KnackworksTest {};

TEST_F(KnackworksDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    const QString path = CopySample();
    platform::testing_support::ExpectEachStartTakesTheKeyboard(
        [&]() -> QWidget* { return Start(path) ? frame : nullptr; });
}

} // namespace
} // namespace knackworks
