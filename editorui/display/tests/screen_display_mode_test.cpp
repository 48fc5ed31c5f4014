/*
 * Checks the mode a null-window display gets when the desktop is described by a QScreen. The scope
 * is set up before the display, which then takes the screen's size in 5-6-5. With a null screen
 * the display has no device, and the failure is reported as a message box text that the scope
 * records.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "editorui/display/screen_display_mode.h"
#include "library/pixel_format.h"
#include "library/testing/display_fixture.h"
#include "library/window_display.h"

using namespace library;
using namespace editorui::display;

namespace {

TEST(ScreenDisplayModeTest, DisplaysWithoutAWindowTakeTheScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    DisplayScope scope(ScreenDisplayMode(screen));
    const DisplayMode mode = DisplayDevice::DesktopMode();
    EXPECT_EQ(mode.pixelFormat, kPixelFormat565);

    WindowDisplay display(nullptr, false, false, false, false, nullptr);
    EXPECT_EQ(display.Width(), screen->geometry().width());
    EXPECT_EQ(display.Height(), screen->geometry().height());
    EXPECT_EQ(display.PixelFormat(), kPixelFormat565);
    EXPECT_TRUE(scope.Boxes().empty());
}

TEST(ScreenDisplayModeTest, WithoutAScreenNoDisplayCanBeMade)
{
    DisplayScope scope(ScreenDisplayMode(nullptr));
    WindowDisplay display(nullptr, false, false, false, false, nullptr);
    EXPECT_EQ(display.Device(), nullptr);
    // Comparing the whole list also proves that the message is reported once, not repeated.
    EXPECT_EQ(scope.BoxTexts(), std::vector<std::string>{kNoDeviceMessage});
}

} // namespace
