// Tuneloft started by a user on a desktop, with a window manager or without: the main window
// takes the keyboard.
#include <gtest/gtest.h>

#include "platform/testing/desktop.h"
#include "tuneloft_fixture.h"

namespace tuneloft {
namespace {

class TuneloftDesktopStart : public TuneloftTest {};

TEST_F(TuneloftDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    // The help file is asked for at the first start only: the next ones take the one chosen.
    bool first = true;
    platform::testing_support::ExpectEachStartTakesTheKeyboard([&]() -> QWidget* { return StartAgain(first); });
}

} // namespace
} // namespace tuneloft
