// Tuneloft started by a user on a desktop, with a window manager or without: once the help file
// is chosen, the main window takes the keyboard.
#include <gtest/gtest.h>

#include "platform/testing/desktop.h"
#include "tuneloft_fixture.h"

namespace tuneloft {
namespace {

class TuneloftDesktopStart : public TuneloftTest {};

TEST_F(TuneloftDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    platform::testing_support::ExpectEachStartTakesTheKeyboard([&]() -> QWidget* {
        Start();
        return Frame();
    });
}

} // namespace
} // namespace tuneloft
