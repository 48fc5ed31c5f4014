/*
 * Drives a full-screen display against an in-memory window and checks what the window was asked to
 * do, which pixels it shows and which message boxes come up. A DisplayScope opens each test,
 * supplies the desktop mode and collects the boxes; it is declared before the displays, so it
 * outlives them. Only one display can hold the screen at a time, so a test that wants a second one
 * either lets the first go or expects a failure.
 */
#include "library/full_screen_display.h"
#include "library/memory_presenter.h"
#include "library/pixel_format.h"
#include "library/testing/display_fixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace library;

namespace {

struct Buffering {
    bool single, systemMemory, triple;
};

// Leaving out the buffering gives a flipping chain of two surfaces, the double-buffered case. A
// null window is allowed and leads to a message box rather than an exception.
std::unique_ptr<FullScreenDisplay> MakeDisplay(MemoryPresenter* window, int w, int h, int bits,
                                               Buffering b = {false, false, false})
{
    return std::make_unique<FullScreenDisplay>(window, w, h, bits, false, b.single, b.systemMemory, b.triple, nullptr);
}

} // namespace

TEST(FullScreenDisplay, TakesTheScreenAndGivesTheWindowBack)
{
    DisplayScope scope;
    MemoryPresenter window(Rect{100, 100, 420, 340});
    // Kept for the end of the test: the display must put the window back here although it is moved
    // in the meantime.
    const Rect frame = window.WindowRect();
    {
        auto display = MakeDisplay(&window, 320, 240, 16);
        EXPECT_TRUE(window.IsFullScreen());
        EXPECT_EQ(window.FullScreenWidth(), 320);
        EXPECT_EQ(window.FullScreenHeight(), 240);
        EXPECT_EQ(window.FullScreenBits(), 16);
        EXPECT_FALSE(window.SystemMenu());
        EXPECT_EQ(display->Width(), 320);
        EXPECT_EQ(display->ScreenRect(), (Rect{0, 0, 320, 240}));
        EXPECT_EQ(display->PixelFormat(), kPixelFormat565);
        EXPECT_EQ(display->GetClipRect(), (Rect{0, 0, 320, 240}));
        // The blank first frame was shown.
        ASSERT_NE(window.Picture(), nullptr);
        EXPECT_EQ(window.Picture()->Width(), 320);

        // A minimised window shows its system menu again.
        window.SetMinimized(true);
        display->SyncWindow();
        EXPECT_TRUE(window.SystemMenu());
        window.SetMinimized(false);
        display->SyncWindow();
        EXPECT_FALSE(window.SystemMenu());

        // The display starts at the screen's origin, so screen coordinates pass through unchanged.
        // Client coordinates gain the window's corner at (100, 100): (10, 20) becomes (110, 120).
        int x = 10, y = 20;
        display->ScreenToDisplay(x, y);
        EXPECT_EQ(x, 10);
        display->ClientToDisplay(x, y);
        EXPECT_EQ(x, 110);
        EXPECT_EQ(y, 120);

        // Moved while the display is alive, so the rectangle checked after the block can only
        // match if the display restored it.
        window.MoveWindow(Rect{0, 0, 320, 240});
    }
    EXPECT_FALSE(window.IsFullScreen());
    EXPECT_TRUE(window.SystemMenu());
    EXPECT_EQ(window.WindowRect(), frame);

    // The screen is free for the next display.
    auto next = MakeDisplay(&window, 64, 48, 32);
    // Had the first display kept the screen, this one would have failed with a message box.
    EXPECT_TRUE(DisplayScope::Boxes().empty());
    EXPECT_EQ(next->PixelFormat(), kPixelFormat32);
}

TEST(FullScreenDisplay, PresentFlipsThroughTheChain)
{
    // The 16-bit displays below take the 555 layout from this desktop mode; with the default scope
    // the same depth gives 565.
    DisplayScope scope(DisplayMode{1024, 768, kPixelFormat555});
    struct Case {
        const char* name;
        Buffering buffering;
        int bufferMode;
        // After presenting frames 1, 2 and 3: the frame each present showed, and the frame the
        // back buffer holds after each present (0 = blank).
        uint32_t backAfter[3];
    };
    // With two surfaces, frame 1 is drawn on the second and flipped to the front, which brings the
    // blank first one back; frame 2 goes there, and the next flip brings back frame 1. With three,
    // two blank surfaces come round before frame 1 returns, hence 0, 0, 1. In buffer mode 0 the
    // back buffer still holds the frame just presented. System memory wins over the request for
    // triple buffering.
    const Case cases[] = {
        {"double", {false, false, false}, 1, {0, 1, 2}},
        {"triple", {false, false, true}, 2, {0, 0, 1}},
        {"single", {true, false, false}, 0, {1, 2, 3}},
        {"system memory", {false, true, true}, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPresenter window;
        auto display = MakeDisplay(&window, 40, 30, 16, c.buffering);
        EXPECT_EQ(display->BufferMode(), c.bufferMode);
        EXPECT_EQ(display->PixelFormat(), kPixelFormat555);
        PixelBuffer* drawing = display->Buffer();
        for (uint32_t frame = 1; frame <= 3; ++frame) {
            // Forgets the rectangles shown so far, the blank first frame among them, so that the
            // check below sees this one present alone.
            window.ClearShown();
            display->FillRect(frame, nullptr);
            display->Present(1);
            EXPECT_EQ(window.Shown(), (std::vector<Rect>{Rect{0, 0, 40, 30}}));
            // The far corner shows that the whole picture arrived, not just its first pixels.
            EXPECT_EQ(window.Picture()->ReadPixel(39, 29), frame);
            EXPECT_EQ(display->FrontSurface()->GetPixel(0, 0), frame);
            EXPECT_EQ(display->GetPixel(5, 5), c.backAfter[frame - 1]);
            // The drawing surface stays the same object whatever moved behind it.
            EXPECT_EQ(display->Buffer(), drawing);
        }
    }
}

TEST(FullScreenDisplay, ModesAndTheirDepths)
{
    DisplayScope scope;
    struct Case {
        int bits, format, paletted;
    };
    const Case cases[] = {
        {8, kPixelFormat8, 1}, {16, kPixelFormat565, 0}, {24, kPixelFormat24, 0}, {32, kPixelFormat32, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        MemoryPresenter window;
        auto display = MakeDisplay(&window, 16, 8, c.bits);
        EXPECT_EQ(display->PixelFormat(), c.format);
        EXPECT_EQ(display->IsPaletted(), c.paletted);
        EXPECT_EQ(window.Picture()->Format(), c.format);

        // A new mode makes new, blank surfaces of its own size and depth.
        display->FillRect(3, nullptr);
        // The old surface was filled with 3, so a 0 read afterwards proves that the new surface
        // was cleared and nothing was carried over.
        display->SetMode(20, 10, 32);
        EXPECT_EQ(display->PixelFormat(), kPixelFormat32);
        EXPECT_EQ(display->Width(), 20);
        EXPECT_EQ(display->GetPixel(0, 0), 0u);
        EXPECT_EQ(window.FullScreenWidth(), 20);
        EXPECT_EQ(window.FullScreenBits(), 32);
    }
    EXPECT_TRUE(DisplayScope::Boxes().empty());
}

// The constructor reports a failure through one message box and still returns an object. The cases
// go through the set-up in order: taking the screen, setting the mode, making the surfaces. Each
// step has its own message, and the last has two, one for a chain and one for a lone primary.
TEST(FullScreenDisplay, SetUpFailuresShowTheirMessage)
{
    const int tooWide = DisplayDevice::kMaxSurfaceSide + 1;
    struct Case {
        const char* name;
        bool window, otherHolder, accepts;
        int width, bits;
        Buffering buffering;
        const char* message;
    };
    const Case cases[] = {
        {"no window", false, false, true, 64, 16, {}, kCooperativeLevelMessage},
        {"screen taken", true, true, true, 64, 16, {}, kCooperativeLevelMessage},
        {"mode refused", true, false, false, 64, 16, {}, kResolutionMessage},
        {"no such depth", true, false, true, 64, 12, {}, kResolutionMessage},
        {"flipping chain too large", true, false, true, tooWide, 16, {}, kPrimaryMessage},
        {"lone primary too large", true, false, true, tooWide, 16, {true, false, false}, kSolitaryPrimaryMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayScope scope;
        MemoryPresenter window, other;
        window.SetAcceptsFullScreen(c.accepts);
        // Lives to the end of the pass, so the screen is still taken when the display under test
        // asks for it.
        std::unique_ptr<FullScreenDisplay> holder;
        if (c.otherHolder)
            holder = MakeDisplay(&other, 32, 32, 16);
        auto display = MakeDisplay(c.window ? &window : nullptr, c.width, 48, c.bits, c.buffering);
        // Exactly one box: set-up stops at the first failure, and the holder came up without a
        // message.
        ASSERT_EQ(DisplayScope::Boxes().size(), 1u);
        EXPECT_EQ(DisplayScope::Boxes()[0].text, c.message);
        EXPECT_EQ(DisplayScope::Boxes()[0].caption, "Error");
        EXPECT_EQ(display->Buffer(), nullptr);
        // Drawing and presenting must be harmless without surfaces, and so must drawing on the
        // front surface, which can be fetched and called even now.
        display->FillRect(1, nullptr);
        display->Present(0);
        display->FrontSurface()->FillRect(1, nullptr);
        EXPECT_EQ(window.Picture(), nullptr);
    }
}

TEST(FullScreenDisplay, ModeWhoseSurfacesCannotBeMadeLeavesNoDrawingSurfaceUntilTheNext)
{
    DisplayScope scope;
    MemoryPresenter window;
    auto display = MakeDisplay(&window, 64, 48, 16, {true, false, false});
    ASSERT_NE(display->Buffer(), nullptr);
    // One pixel wider than a surface may be, so the mode is accepted but its surface is not. The
    // message is the one for a lone primary: the buffering chosen at construction still applies in
    // SetMode.
    display->SetMode(DisplayDevice::kMaxSurfaceSide + 1, 1, 16);
    EXPECT_EQ(DisplayScope::BoxTexts(), std::vector<std::string>{kSolitaryPrimaryMessage});
    EXPECT_EQ(display->Buffer(), nullptr);
    // The same object recovers with a size that fits; no new display is needed.
    display->SetMode(64, 48, 16);
    EXPECT_NE(display->Buffer(), nullptr);
}
