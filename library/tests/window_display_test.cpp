/*
 * Checks the windowed display from creation to failure, with a presenter that keeps the picture in
 * memory and lists each rectangle it is told to show. Drawing on the display goes to a back buffer
 * and reaches the picture on Present, whereas drawing on the front surface is shown at once.
 * Without a back buffer, both are the same surface. Window changes take effect in SyncWindow,
 * which makes new surfaces only if the size differs. Tests therefore follow the order of changing
 * the window, syncing, drawing and presenting, then read the picture.
 */
#include "library/memory_presenter.h"
#include "library/pixel_format.h"
#include "library/surface_dc.h"
#include "library/testing/display_fixture.h"
#include "library/testing/surface_fixture.h"
#include "library/window_display.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace library;

namespace {

// Returned by pointer so that a test can end the display's life before the presenter's. The
// presenter has to outlive the display, which still gives the system menu back when destroyed. A
// null window stands for the whole desktop.
std::unique_ptr<WindowDisplay> MakeDisplay(MemoryPresenter* window, bool noBackBuffer = false, bool strip = false)
{
    return std::make_unique<WindowDisplay>(window, false, false, noBackBuffer, strip, nullptr);
}

} // namespace

TEST(WindowDisplay, PresentedFrameArrivesPixelForPixel)
{
    // Both 16-bit layouts are run, because the display must take over the desktop's format and not
    // assume one.
    for (int format : {kPixelFormat565, kPixelFormat555}) {
        SCOPED_TRACE(format);
        DisplayScope scope(DisplayMode{1280, 1024, format});
        // The client area is 337 - 300 = 37 by 223 - 200 = 23. Odd sizes bring out rows whose
        // pitch is wider than their pixels.
        MemoryPresenter window(Rect{300, 200, 337, 223});
        WindowDisplay display(&window, false, true, false, false, nullptr);
        ASSERT_NE(display.Buffer(), nullptr);
        EXPECT_EQ(display.PixelFormat(), format);
        EXPECT_EQ(display.Width(), 37);
        EXPECT_EQ(display.Height(), 23);

        // Drawing into the back buffer shows nothing until the frame is presented.
        FillPattern(*display.Buffer(), static_cast<uint32_t>(format));
        const Rect box{3, 4, 9, 7};
        display.FillRect(0x7C1F, &box);
        EXPECT_TRUE(window.Shown().empty());

        display.Present(0);
        ASSERT_NE(window.Picture(), nullptr);
        ASSERT_EQ(window.Shown().size(), 1u);
        // Shown rectangles count from the client area's corner, not the screen's.
        EXPECT_EQ(window.Shown()[0], (Rect{0, 0, 37, 23}));
        EXPECT_EQ(window.Picture()->Format(), format);
        EXPECT_TRUE(SamePixels(*window.Picture(), *display.Buffer(), 0, 0, 37, 23));
        EXPECT_EQ(window.Picture()->ReadPixel(3, 4), 0x7C1Fu);

        // The presenter keeps the frame; the next one replaces it.
        FillPattern(*display.Buffer(), 99);
        display.Present(1);
        EXPECT_TRUE(SamePixels(*window.Picture(), *display.Buffer(), 0, 0, 37, 23));
    }
}

TEST(WindowDisplay, FrontSurfaceDrawingShowsWithoutPresent)
{
    DisplayScope scope;
    TestSurface source(4, 3, kPixelFormat565);
    FillPattern(*source.buffer, 7);
    // Each row performs one drawing step on a new display's front surface and lists the rectangles
    // the presenter must receive, in order.
    struct Case {
        const char* name;
        std::function<void(Surface&)> draw;
        std::vector<Rect> shown;
    };
    // Clipping comes before reporting: a 4 by 3 source drawn at (-2, -1) leaves 2 by 2 pixels at
    // the corner, and one at x = 60 misses the 40-pixel width and reports nothing. A frame reports
    // its four edges as left, right, top and bottom.
    const Case cases[] = {
        {"fill",
         [](Surface& s) {
             const Rect r{2, 3, 8, 6};
             s.FillRect(0xF800, &r);
         },
         {{2, 3, 8, 6}}},
        {"pixel", [](Surface& s) { s.SetPixel(5, 5, 0x07E0); }, {{5, 5, 6, 6}}},
        {"draw", [&](Surface& s) { s.Draw(10, 2, source.surface, nullptr, 0, nullptr); }, {{10, 2, 14, 5}}},
        {"draw cut at the corner",
         [&](Surface& s) { s.Draw(-2, -1, source.surface, nullptr, 0, nullptr); },
         {{0, 0, 2, 2}}},
        {"draw outside", [&](Surface& s) { s.Draw(60, 2, source.surface, nullptr, 0, nullptr); }, {}},
        {"shade",
         [](Surface& s) {
             const Rect r{1, 1, 5, 4};
             s.ShadeRect(5, 0xFFFF, &r);
         },
         {{1, 1, 5, 4}}},
        {"frame",
         [](Surface& s) {
             s.FrameRect(0x001F, Rect{0, 0, 20, 10}, 1);
         },
         {{0, 0, 1, 10}, {19, 0, 20, 10}, {0, 0, 20, 1}, {0, 9, 20, 10}}},
        {"locked memory",
         [](Surface& s) {
             int pitch = 0, bytes = 0;
             uint8_t* bits = s.Lock(&pitch, &bytes);
             // Row 2, byte 6 belongs to pixel 3, at two bytes each. Writes through the pointer
             // can't be followed, so unlocking reports the whole surface; the PutPixel16 in
             // between adds no rectangle of its own.
             bits[pitch * 2 + 6] = 0x55;
             s.PutPixel16(7, 7, 0x1234);
             s.Unlock();
         },
         {{0, 0, 40, 30}}},
        {"device context",
         [](Surface& s) {
             SurfaceDC* dc = s.GetDC();
             dc->SelectPen(SurfaceDC::Pen{0x00FF00, 1});
             dc->Rectangle(4, 4, 12, 9);
             // Releasing the context is what reports the drawing, again as the whole surface.
             s.ReleaseDC(dc);
         },
         {{0, 0, 40, 30}}},
        {"reading",
         [](Surface& s) {
             s.GetPixel(3, 3);
             s.ColorToPixel(0xFFFFFF);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The client area measures 40 by 30, which is also the full-surface rectangle in the
        // table.
        MemoryPresenter window(Rect{50, 60, 90, 90});
        auto display = MakeDisplay(&window);
        Surface* front = display->FrontSurface();
        ASSERT_NE(front, nullptr);
        c.draw(*front);
        EXPECT_EQ(window.Shown(), c.shown);
        if (!c.shown.empty()) {
            ASSERT_NE(window.Picture(), nullptr);
            EXPECT_TRUE(SamePixels(*window.Picture(), *front->Buffer(), 0, 0, 40, 30));
        }
        // Front drawing never reaches the back buffer: the next present covers it.
        display->Present(0);
        EXPECT_TRUE(SamePixels(*window.Picture(), *display->Buffer(), 0, 0, 40, 30));
    }
}

TEST(WindowDisplay, FollowsTheClientAreaAndKeepsTheBackBufferWhileTheSizeStays)
{
    DisplayScope scope;
    struct Case {
        const char* name;
        Rect before, after;
        // True when the size differs and a new back buffer is expected. An area without width or
        // height counts as 500 by 300, so going from minimised to a real 500 by 300 keeps the
        // buffer. A move alone keeps it too.
        bool remade;
        int width, height;
    };
    const Case cases[] = {
        {"same place and size", {10, 10, 210, 110}, {10, 10, 210, 110}, false, 200, 100},
        {"moved", {10, 10, 210, 110}, {400, -30, 600, 70}, false, 200, 100},
        {"one pixel wider", {10, 10, 210, 110}, {10, 10, 211, 110}, true, 201, 100},
        {"one pixel lower", {10, 10, 210, 110}, {10, 10, 210, 109}, true, 200, 99},
        {"minimised", {10, 10, 210, 110}, {10, 10, 10, 10}, true, 500, 300},
        {"no height", {10, 10, 210, 110}, {10, 10, 210, 10}, true, 500, 300},
        {"minimised twice", {10, 10, 10, 10}, {5, 5, 5, 45}, false, 500, 300},
        {"minimised to 500 x 300", {10, 10, 10, 10}, {0, 0, 500, 300}, false, 500, 300},
        {"500 x 300 to minimised", {0, 0, 500, 300}, {20, 20, 20, 20}, false, 500, 300},
        {"minimised to restored", {10, 10, 10, 10}, {10, 10, 210, 110}, true, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPresenter window(c.before);
        auto display = MakeDisplay(&window);
        ASSERT_NE(display->Buffer(), nullptr);
        // The colour marks the buffer, so that a kept one can be told from a new one after the
        // sync.
        display->FillRect(0x1234, nullptr);
        window.SetClientRect(c.after);
        display->SyncWindow();
        EXPECT_EQ(display->Width(), c.width);
        EXPECT_EQ(display->Height(), c.height);
        // The screen rectangle is the window's real one, even when it is empty and the display
        // uses 500 by 300 instead.
        EXPECT_EQ(display->ScreenRect(), c.after);
        ASSERT_NE(display->Buffer(), nullptr);
        EXPECT_EQ(display->Buffer()->Width(), c.width);
        EXPECT_EQ(display->Buffer()->Height(), c.height);
        // A new back buffer starts blank; a kept one holds the frame drawn into it.
        EXPECT_EQ(display->GetPixel(0, 0), c.remade ? 0u : 0x1234u);
        // The clip has to be set anew with the size; the old one would cut off drawing in a larger
        // buffer or reach past the edge of a smaller one.
        EXPECT_EQ(display->GetClipRect(), (Rect{0, 0, c.width, c.height}));
        // The picture always covers the display; a present fills it.
        display->Present(0);
        ASSERT_NE(window.Picture(), nullptr);
        EXPECT_EQ(window.Picture()->Width(), c.width);
        // The last pixel shows that the present covered the whole area and not just the old size.
        EXPECT_EQ(window.Picture()->ReadPixel(c.width - 1, c.height - 1), c.remade ? 0u : 0x1234u);
    }
}

TEST(WindowDisplay, WithoutBackBufferDrawsIntoTheWindowsPicture)
{
    DisplayScope scope(DisplayMode{800, 600, kPixelFormat555});
    MemoryPresenter window(Rect{100, 100, 160, 140});
    auto display = MakeDisplay(&window, true);
    ASSERT_NE(display->Buffer(), nullptr);
    EXPECT_EQ(display->Buffer(), display->FrontSurface()->Buffer());
    EXPECT_EQ(display->PixelFormat(), kPixelFormat555);
    // Empties the list, so that the check below sees the fill alone.
    window.ClearShown();

    const Rect box{4, 5, 10, 8};
    display->FillRect(0x03E0, &box);
    // The fill is reported straight away, without a Present, because it went into the picture
    // itself.
    EXPECT_EQ(window.Shown(), std::vector<Rect>{box});
    EXPECT_EQ(window.Picture()->ReadPixel(4, 5), 0x03E0u);
    // Right and bottom are exclusive, so (9, 7) is the last pixel inside the box.
    EXPECT_EQ(display->FrontSurface()->GetPixel(9, 7), 0x03E0u);

    // Presenting has nothing to copy.
    window.ClearShown();
    display->Present(0);
    EXPECT_TRUE(window.Shown().empty());

    // A new size makes a new picture, blank.
    window.SetClientRect(Rect{100, 100, 180, 140});
    display->SyncWindow();
    EXPECT_EQ(display->Buffer()->Width(), 80);
    // Both pointers must move to the new surface together, or drawing would go to a picture that
    // is no longer shown.
    EXPECT_EQ(display->Buffer(), display->FrontSurface()->Buffer());
    EXPECT_EQ(display->GetPixel(4, 5), 0u);
}

TEST(WindowDisplay, WithoutWindowTakesTheDesktop)
{
    for (int format : {kPixelFormat565, kPixelFormat555}) {
        DisplayScope scope(DisplayMode{320, 200, format});
        for (bool noBackBuffer : {true, false}) {
            auto display = MakeDisplay(nullptr, noBackBuffer);
            EXPECT_EQ(display->PixelFormat(), format);
            EXPECT_EQ(display->Width(), 320);
            EXPECT_EQ(display->Height(), 200);
            EXPECT_EQ(display->ScreenRect(), (Rect{0, 0, 320, 200}));
            int x = 30, y = 40;
            // The desktop starts at (0, 0), so screen and display coordinates agree.
            display->ScreenToDisplay(x, y);
            EXPECT_EQ(x, 30);
            EXPECT_EQ(y, 40);
            display->FillRect(1, nullptr);
            display->Present(0);
            // With a back buffer the pixel gets here through Present; without one, the fill has
            // already put it here.
            EXPECT_EQ(display->FrontSurface()->GetPixel(319, 199), 1u);
        }
    }
}

TEST(WindowDisplay, CoordinatesFollowTheClientArea)
{
    DisplayScope scope;
    MemoryPresenter window(Rect{100, 50, 300, 150});
    auto display = MakeDisplay(&window);
    int x = 130, y = 70;
    // Client points are display points already and stay as they are.
    display->ClientToDisplay(x, y);
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 70);
    // Subtracts the corner of the client area: 130 - 100 = 30 and 70 - 50 = 20.
    display->ScreenToDisplay(x, y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 20);
    // Screen points use where the window is now; the screen rectangle where it was last synced.
    window.MoveWindow(Rect{0, 0, 208, 108});
    x = 130, y = 70;
    display->ScreenToDisplay(x, y);
    EXPECT_EQ(x, 126);
    EXPECT_EQ(y, 66);
    EXPECT_EQ(display->ScreenRect(), (Rect{100, 50, 300, 150}));
    display->SyncWindow();
    EXPECT_EQ(display->ScreenRect(), (Rect{4, 4, 204, 104}));
    EXPECT_EQ(display->IsPaletted(), 0);
    EXPECT_EQ(display->BufferMode(), 0);
    EXPECT_EQ(display->PrimarySurface(), display->FrontSurface());
}

TEST(WindowDisplay, PresentKeyedLeavesOutTheKeyColour)
{
    DisplayScope scope;
    MemoryPresenter window(Rect{0, 0, 6, 4});
    auto display = MakeDisplay(&window);
    // Set before the resize on purpose: the width goes from 6 to 8, which replaces the back
    // buffer, and the key has to be carried over to the new one.
    display->SetColorKey(0xF81F, 0xF81F);
    // The display's key goes onto whatever back buffer it has by then.
    window.SetClientRect(Rect{0, 0, 8, 4});
    display->SyncWindow();
    // This colour is what must remain visible wherever the keyed present leaves pixels out.
    display->FrontSurface()->FillRect(0x5555, nullptr);
    display->FillRect(0x00FF, nullptr);
    // Covers x from 2 to 4 and y from 1 to 2, so (4, 2) is its last pixel and (5, 2) lies just
    // outside.
    const Rect hole{2, 1, 5, 3};
    display->FillRect(0xF81F, &hole);
    display->PresentKeyed();
    EXPECT_EQ(window.Picture()->ReadPixel(0, 0), 0x00FFu);
    EXPECT_EQ(window.Picture()->ReadPixel(2, 1), 0x5555u);
    EXPECT_EQ(window.Picture()->ReadPixel(4, 2), 0x5555u);
    EXPECT_EQ(window.Picture()->ReadPixel(5, 2), 0x00FFu);
    // An ordinary present copies every pixel.
    display->Present(0);
    EXPECT_EQ(window.Picture()->ReadPixel(2, 1), 0xF81Fu);
}

TEST(WindowDisplay, StrippedWindowGetsItsSystemMenuBack)
{
    DisplayScope scope;
    MemoryPresenter window;
    {
        // The inner scope destroys the display while the window lives on; its destructor restores
        // the menu.
        auto display = MakeDisplay(&window, false, true);
        EXPECT_FALSE(window.SystemMenu());
    }
    EXPECT_TRUE(window.SystemMenu());
    // A display that isn't asked to strip the window leaves the menu alone.
    auto display = MakeDisplay(&window);
    EXPECT_TRUE(window.SystemMenu());
}

TEST(WindowDisplay, SetUpFailuresShowTheirMessageAndLeaveADisplayThatDrawsNothing)
{
    struct Case {
        const char* name;
        DisplayMode desktop;
        Rect client;
        bool noBackBuffer;
        const char* message;
    };
    // One pixel past the largest side a surface may have, so creation fails for size alone.
    const int tooWide = DisplayDevice::kMaxSurfaceSide + 1;
    // The first two desktops give no device at all. The other two have one but ask for a surface
    // that is too large; whether the back buffer exists decides which surface fails and so which
    // message appears.
    const Case cases[] = {
        {"no screen", {0, 0, kPixelFormat565}, {0, 0, 100, 100}, false, kNoDeviceMessage},
        {"no pixel format", {800, 600, 0}, {0, 0, 100, 100}, false, kNoDeviceMessage},
        {"back buffer too large", {800, 600, kPixelFormat565}, {0, 0, tooWide, 10}, false, kBackBufferMessage},
        {"picture too large", {800, 600, kPixelFormat565}, {0, 0, 10, tooWide}, true, kPrimaryMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that each row starts with its own desktop and no message
        // boxes.
        DisplayScope scope(c.desktop);
        MemoryPresenter window(c.client);
        auto display = MakeDisplay(&window, c.noBackBuffer);
        ASSERT_EQ(DisplayScope::Boxes().size(), 1u);
        EXPECT_EQ(DisplayScope::Boxes()[0].text, c.message);
        EXPECT_EQ(DisplayScope::Boxes()[0].caption, "Error");
        EXPECT_EQ(DisplayScope::Boxes()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(display->Buffer(), nullptr);
        display->FillRect(1, nullptr);
        display->Present(0);
        // The front surface object exists even after a failure, so callers can draw on it without
        // a null check.
        display->FrontSurface()->FillRect(1, nullptr);
        EXPECT_EQ(display->GetPixel(0, 0), 0u);
        EXPECT_TRUE(window.Shown().empty());

        // A later sync to a size that fits brings the surfaces back, when there is a device.
        window.SetClientRect(Rect{0, 0, 30, 20});
        display->SyncWindow();
        // The rows with a device get a buffer of 30 by 20; the rows without one still have
        // neither, so both sides are false.
        EXPECT_EQ(display->Buffer() != nullptr, display->Device() != nullptr);
    }
}
