// Gearsmith on a desktop, with a window manager and without, started as a user starts it on its
// samples, start after start: however the window manager frames the window, the view never
// scrolls sideways on a screen 1024 logical pixels wide.
#include <gtest/gtest.h>

#include "gearsmith_fixture.h"

namespace gearsmith {
namespace {

class GearsmithDesktop : public GearsmithTest {};

TEST_F(GearsmithDesktop, NoStartScrollsSideways)
{
    KES_DESKTOP_ONLY();
    ExpectNoSidewaysScrollOnDesktop(QStringLiteral("kestrion.itm"),
                                    {QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh")});
}

// Started by a user, with a window manager or without: the main window takes the keyboard.
class GearsmithDesktopStart : public GearsmithTest {};

TEST_F(GearsmithDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    CopySamples(
        QStringList{QStringLiteral("kestrion.rpg"), QStringLiteral("kestrion.veh"), QStringLiteral("kestrion.itm")});
    platform::testing_support::ExpectEachStartTakesTheKeyboard(
        [&]() -> QWidget* { return StartOnSample(QStringLiteral("kestrion.itm")) ? frame : nullptr; });
}

} // namespace
} // namespace gearsmith
