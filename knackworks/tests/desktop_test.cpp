// Knackworks started by a user on a desktop, with a window manager or without: the main window
// takes the keyboard.
#include <gtest/gtest.h>

#include "knackworks_fixture.h"
#include "platform/testing/desktop.h"

namespace knackworks {
namespace {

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
