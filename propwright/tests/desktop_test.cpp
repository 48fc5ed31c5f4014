// Propwright on a desktop, with a window manager and without, started as a user starts it on its
// samples, start after start: however the window manager frames the window, the view never
// scrolls sideways on a screen 1024 logical pixels wide.
#include <gtest/gtest.h>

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

} // namespace
} // namespace propwright
