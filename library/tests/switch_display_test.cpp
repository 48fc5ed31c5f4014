/*
 * Exercises one switching display over an in-memory presenter, driven through mode changes, window
 * moves and palette calls. The switching display forwards to whichever display Current() returns,
 * and a zero width selects the windowed kind. Since its own buffer, width and clip have to follow
 * the current display, the checks compare them again after each switch or sync. A DisplayScope
 * comes first in every test: it sets the desktop mode and collects the message boxes that set-up
 * failures raise.
 */
#include "library/full_screen_display.h"
#include "library/memory_presenter.h"
#include "library/pixel_format.h"
#include "library/switch_display.h"
#include "library/testing/display_fixture.h"
#include "library/window_display.h"

#include <gtest/gtest.h>

using namespace library;

TEST(SwitchDisplay, SwitchesBetweenWindowAndScreen)
{
    DisplayScope scope;
    // The rectangle is in screen coordinates with exclusive right and bottom edges, so the client
    // area is 120 by 80.
    MemoryPresenter window(Rect{10, 10, 130, 90});
    SwitchDisplay display(&window, 0, 0, 16, false, false, false, false, true);
    auto* windowed = dynamic_cast<WindowDisplay*>(display.Current());
    ASSERT_NE(windowed, nullptr);
    EXPECT_EQ(windowed->Device(), display.Device());
    EXPECT_FALSE(window.SystemMenu());

    // Windowed to windowed keeps the same display, whatever the other values say.
    display.SetMode(0, 0, 16);
    // The zero width alone decides for the window; a height of 480 and a depth of 32 change
    // nothing.
    display.SetMode(0, 480, 32);
    EXPECT_EQ(display.Current(), windowed);

    // Drawing on the switching display draws into the current display's back buffer.
    EXPECT_EQ(display.Buffer(), windowed->Buffer());
    EXPECT_EQ(display.Width(), 120);
    EXPECT_EQ(display.FrontSurface(), windowed->FrontSurface());
    const Rect box{2, 2, 6, 6};
    display.FillRect(0x7E0, &box);
    display.Present(0);
    EXPECT_EQ(window.Picture()->ReadPixel(3, 3), 0x7E0u);
    EXPECT_EQ(display.ScreenRect(), (Rect{10, 10, 130, 90}));

    // Following the window re-syncs the drawing surface.
    window.SetClientRect(Rect{10, 10, 70, 50});
    display.SyncWindow();
    EXPECT_EQ(display.Width(), 60);
    // The smaller client area gives the windowed display another back buffer, so a pointer held
    // over from before the sync would no longer match here.
    EXPECT_EQ(display.Buffer(), windowed->Buffer());
    EXPECT_EQ(display.GetClipRect(), (Rect{0, 0, 60, 40}));

    display.SetMode(64, 48, 8);
    auto* full = dynamic_cast<FullScreenDisplay*>(display.Current());
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(window.IsFullScreen());
    EXPECT_EQ(display.Width(), 64);
    EXPECT_EQ(display.Buffer(), full->Buffer());
    EXPECT_EQ(display.IsPaletted(), 1);
    EXPECT_EQ(display.BufferMode(), 1);

    // Full-screen to full-screen changes the mode of the same display.
    display.SetMode(80, 60, 32);
    EXPECT_EQ(display.Current(), full);
    EXPECT_EQ(display.Width(), 80);
    EXPECT_EQ(display.PixelFormat(), kPixelFormat32);
    EXPECT_EQ(display.Buffer(), full->Buffer());
    display.FillRect(0x123456, nullptr);
    display.Present(1);
    EXPECT_EQ(window.Picture()->ReadPixel(79, 59), 0x123456u);

    display.SetMode(0, 0, 16);
    EXPECT_FALSE(window.IsFullScreen());
    // Current() is asked again because the display was replaced on the way through full screen, so
    // the earlier pointer proves nothing now.
    ASSERT_NE(dynamic_cast<WindowDisplay*>(display.Current()), nullptr);
    // The client area set before the full-screen part still counts: 70 - 10 = 60.
    EXPECT_EQ(display.Width(), 60);
    EXPECT_EQ(display.Buffer(), display.Current()->Buffer());
    EXPECT_TRUE(DisplayScope::Boxes().empty());
}

TEST(SwitchDisplay, ForwardsPalettesToTheCurrentDisplay)
{
    DisplayScope scope;
    MemoryPresenter window;
    SwitchDisplay display(&window, 32, 16, 8, false, true, false, false, false);
    std::array<PaletteColor, 256> entries{};
    entries[1] = PaletteColor{10, 20, 30, 0};
    display.CreatePalette(entries);
    std::array<PaletteColor, 256> read{};
    display.Current()->GetPaletteEntries(read);
    EXPECT_EQ(read[1], entries[1]);
    display.GetPaletteEntries(read);
    EXPECT_EQ(read[1], entries[1]);
    // The drawing surface carries the palette: device-context colours map through it.
    EXPECT_EQ(display.ColorToPixel(0x1E140A), 1u);
}

TEST(SwitchDisplay, WithoutADeviceThereIsNothingToDrawOn)
{
    // A desktop without width or height makes device creation fail.
    DisplayScope scope(DisplayMode{0, 0, kPixelFormat565});
    MemoryPresenter window;
    SwitchDisplay display(&window, 0, 0, 16, false, false, false, false, false);
    // Its own device and then the window display's own attempt both fail.
    EXPECT_EQ(DisplayScope::BoxTexts(), (std::vector<std::string>{kNoDeviceMessage, kNoDeviceMessage}));
    EXPECT_EQ(display.Buffer(), nullptr);
    // Drawing and presenting must be harmless without a buffer, and the presenter never receives a
    // picture.
    display.FillRect(1, nullptr);
    display.Present(0);
    EXPECT_EQ(window.Picture(), nullptr);
}
