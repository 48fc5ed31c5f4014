// Packwright started by a user on a desktop, with a window manager or without: the main window
// takes the keyboard.
#include <gtest/gtest.h>

#include "packwright_fixture.h"
#include "platform/testing/desktop.h"

namespace packwright {
namespace {

class PackwrightDesktopStart : public PackwrightTest {};

TEST_F(PackwrightDesktopStart, TheMainWindowTakesTheKeyboard)
{
    KES_DESKTOP_ONLY();
    platform::testing_support::ExpectEachStartTakesTheKeyboard([&]() -> QWidget* {
        Start();
        return Frame();
    });
}

} // namespace
} // namespace packwright
