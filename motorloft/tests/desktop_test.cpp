// Motorloft on a desktop, with a window manager and without, started as a user starts it on its
// samples, start after start: however the window manager frames the window, the view never
// scrolls sideways on a screen 1024 logical pixels wide.
#include <gtest/gtest.h>

#include "motorloft_fixture.h"

namespace motorloft {
namespace {

class MotorloftDesktop : public MotorloftTest {};

TEST_F(MotorloftDesktop, NoStartScrollsSideways)
{
    KES_DESKTOP_ONLY();
    ExpectNoSidewaysScrollOnDesktop(QStringLiteral("kestrion.veh"),
                                    {QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.rpg")});
}

// Started by a user, with a window manager or without: the main window takes the keyboard.
class MotorloftDesktopStart : public MotorloftTest {};

TEST_F(MotorloftDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    CopySamples(
        QStringList{QStringLiteral("kestrion.itm"), QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh")});
    platform::testing_support::ExpectEachStartTakesTheKeyboard(
        [&]() -> QWidget* { return StartOnSample(QStringLiteral("kestrion.veh")) ? frame : nullptr; });
}

} // namespace
} // namespace motorloft
