/*
 * Drives window, full-screen and switching displays through a WidgetPresenter onto a real
 * DisplayWidget and checks what the widget then shows. A test writes a computable 16-bit pattern
 * into a display, presents it, grabs the widget as an image and turns the shown colours back into
 * 16-bit pixels for comparison. A DisplayScope fixes the desktop mode first, since the window
 * displays take their pixel format from it. Tests that need no window use WidgetDisplay; those
 * about resizing, window flags or full screen put the widget in the fixture's frame.
 */
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "editorui/display/widget_presenter.h"
#include "library/full_screen_display.h"
#include "library/pixel_format.h"
#include "library/switch_display.h"
#include "library/testing/display_fixture.h"
#include "library/window_display.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/display_widget.h"

using namespace library;
using namespace editorui::display;

namespace {

using platform::DisplayWidget;

// Renders the widget into an image, so it works for a widget that was not shown. The fixed 32-bit
// format lets grabs be compared with == and read pixel by pixel.
QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The 16-bit pixel a shown colour stands for: its top bits.
uint16_t PixelOf(int format, QRgb c)
{
    // Shifting right drops the low bits that widening a channel to 8 bits filled in, so the result
    // does not depend on how they were filled. Magenta (255, 0, 255) in 5-6-5 gives 31 << 11 | 0 |
    // 31, which is 0xF81F.
    return static_cast<uint16_t>(format == kPixelFormat555
                                     ? (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3
                                     : (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3);
}

// A 16-bit pattern that differs from pixel to pixel and from one seed to another; bit 15 stays
// clear in 5-5-5.
uint16_t Pattern(int format, int x, int y, uint32_t seed)
{
    // The arithmetic is unsigned, so overflow wraps and the value is the same on each call. The
    // shift leaves the upper 19 bits, of which the mask keeps 15 or 16.
    const uint32_t v =
        (seed * 0x9E3779B9u + static_cast<uint32_t>(x) * 0x85EBCA6Bu + static_cast<uint32_t>(y) * 0xC2B2AE35u) >> 13;
    return static_cast<uint16_t>(format == kPixelFormat555 ? v & 0x7FFF : v & 0xFFFF);
}

// Writes the pattern into the whole drawing surface of a 16-bit display.
void DrawPattern(Surface& s, uint32_t seed)
{
    // The surface's own format is used, so the same helper serves 5-6-5 and 5-5-5. The ASSERT
    // macros return from the function when they fail, which is why it returns void.
    const int format = s.PixelFormat();
    int pitch = 0, bpp = 0;
    uint8_t* bits = s.Lock(&pitch, &bpp);
    ASSERT_NE(bits, nullptr);
    ASSERT_EQ(bpp, 2);
    // The pitch counts bytes, so the row offset is added to the byte pointer before the cast; x
    // then counts 16-bit pixels. With a pitch of 152, row 2 starts at byte 304.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            reinterpret_cast<uint16_t*>(bits + static_cast<size_t>(y) * pitch)[x] = Pattern(format, x, y, seed);
    s.Unlock();
}

// Counts the shown pixels in `area` that do not stand for `expected`, naming the first.
int Mismatches(const QImage& shown, int format, const QRect& area, const std::function<uint16_t(int, int)>& expected)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. A QRect(0, 0,
    // 75, 50) is walked from 0 to 74 and from 0 to 49.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const uint16_t got = PixelOf(format, shown.pixel(x, y));
            if (got != expected(x, y)) {
                // One failure is enough to locate the fault; a wholly wrong frame would otherwise
                // report thousands. The count still goes back to the caller, which expects 0.
                if (count == 0)
                    ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << "): " << std::hex << got
                                  << " instead of " << expected(x, y);
                ++count;
            }
        }
    }
    return count;
}

// A window display on a display widget of the given size, on a desktop in `format`.
struct WidgetDisplay {
    WidgetDisplay(int format, QSize size) : scope(DisplayMode{1024, 768, format})
    {
        // The size has to be set before the display is made, because the display takes its own
        // size from the widget's client area.
        widget.resize(size);
        display = std::make_unique<WindowDisplay>(&presenter, false, false, false, false, nullptr);
    }

    // Draws the pattern of `seed` into the whole back buffer and presents it.
    void PresentPattern(uint32_t seed)
    {
        DrawPattern(*display, seed);
        display->Present(0);
    }

    // The order of these members matters. The scope is built first, so the desktop mode is in
    // place for the display, and destruction runs in reverse: the display goes while the presenter
    // and the widget it draws through still exist.
    DisplayScope scope;
    DisplayWidget widget;
    WidgetPresenter presenter{&widget};
    std::unique_ptr<WindowDisplay> display;
};

// Holds a real top-level frame for tests that need one. The layout makes the widget a child of the
// frame, which deletes it, so the widget outlives the presenter and display that a test body
// declares.
class WidgetPresenterTest : public platform::testing_support::UiTest {
protected:
    // A frame window with the display widget as its client.
    void MakeFrame(QSize client)
    {
        auto* layout = new QVBoxLayout(&frame);
        // Without margins the widget fills the frame, so the frame's size is also the display's
        // client size.
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new DisplayWidget;
        layout->addWidget(widget);
        frame.resize(client);
        frame.show();
        // The layout gives the widget its size as the window is shown, so the size is checked
        // after the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        ASSERT_EQ(widget->size(), client);
    }

    QWidget frame;
    DisplayWidget* widget = nullptr;
};

// Seeds 1 and 2 give different patterns, so a frame shown too early or left over from before is
// caught.
TEST_F(WidgetPresenterTest, PresentedFrameAppearsPixelForPixelAndStaysUntilTheNext)
{
    for (const int format : {kPixelFormat565, kPixelFormat555}) {
        SCOPED_TRACE(format == kPixelFormat565 ? "5-6-5" : "5-5-5");
        WidgetDisplay shown(format, QSize(75, 50));
        DisplayWidget& widget = shown.widget;
        WindowDisplay& display = *shown.display;
        ASSERT_EQ(display.Width(), 75);
        ASSERT_EQ(display.Height(), 50);
        ASSERT_EQ(display.PixelFormat(), format);
        const QRect all(0, 0, 75, 50);

        DrawPattern(display, 1);
        display.Present(0);
        const QImage first = Grab(widget);
        EXPECT_EQ(Mismatches(first, format, all, [&](int x, int y) { return Pattern(format, x, y, 1); }), 0);

        // Drawing the next frame shows nothing until it is presented.
        DrawPattern(display, 2);
        // The second pattern is in the back buffer by now, and the widget must still show the
        // first.
        EXPECT_EQ(Grab(widget), first);
        display.Present(0);
        EXPECT_EQ(Mismatches(Grab(widget), format, all, [&](int x, int y) { return Pattern(format, x, y, 2); }), 0);
        EXPECT_TRUE(DisplayScope::Boxes().empty());
    }
}

// PixelOf cannot tell 248 from 255, since both give 31 after >> 3. This test therefore looks at
// the full 8-bit colour: a channel with its bits all set must widen to 255.
TEST_F(WidgetPresenterTest, FullWhiteShowsAsWhite)
{
    for (const int format : {kPixelFormat565, kPixelFormat555}) {
        WidgetDisplay shown(format, QSize(4, 4));
        DisplayWidget& widget = shown.widget;
        WindowDisplay& display = *shown.display;
        display.FillRect(format == kPixelFormat565 ? 0xFFFF : 0x7FFF, nullptr);
        display.Present(0);
        // The mask removes the top byte, which Format_RGB32 fills with 0xFF.
        EXPECT_EQ(Grab(widget).pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu) << format;
    }
}

TEST_F(WidgetPresenterTest, FrontSurfaceDrawingShowsWithoutAPresent)
{
    WidgetDisplay shown(kPixelFormat565, QSize(40, 30));
    shown.PresentPattern(3);
    DisplayWidget& widget = shown.widget;

    // The right and bottom edges lie outside a library Rect: this band covers columns 5 to 24 and
    // rows 6 to 11. Column 25 must still show the pattern.
    const Rect band{5, 6, 25, 12};
    Surface* front = shown.display->FrontSurface();
    front->FillRect(0xF81F, &band);
    front->SetPixel(30, 20, 0x07E0);
    const auto inBand = [&](int x, int y) {
        return x >= band.left && x < band.right && y >= band.top && y < band.bottom;
    };
    // The whole area is compared, so drawing that spills past the band or the single pixel is
    // caught as well as drawing that is missing.
    EXPECT_EQ(Mismatches(Grab(widget), kPixelFormat565, QRect(0, 0, 40, 30),
                         [&](int x, int y) -> uint16_t {
                             if (inBand(x, y))
                                 return 0xF81F;
                             if (x == 30 && y == 20)
                                 return 0x07E0;
                             return Pattern(kPixelFormat565, x, y, 3);
                         }),
              0);
}

TEST_F(WidgetPresenterTest, OverlayOverAPresentedFrameIsWipedByTheNextPresent)
{
    WidgetDisplay shown(kPixelFormat565, QSize(40, 30));
    shown.PresentPattern(4);
    DisplayWidget& widget = shown.widget;
    const QImage plain = Grab(widget);

    // InvertFrame changes the border of the rectangle and not its inside: (3, 10) lies on the left
    // edge and turns to its complement, while (10, 10) is inside and stays.
    widget.InvertFrame(QRect(3, 3, 30, 20));
    const QImage banded = Grab(widget);
    EXPECT_EQ(banded.pixel(3, 10) & 0xFFFFFF, ~plain.pixel(3, 10) & 0xFFFFFF);
    EXPECT_EQ(banded.pixel(10, 10), plain.pixel(10, 10));
    // Nothing was drawn since the first present, so the back buffer still holds pattern 4 and
    // presenting it again must restore the earlier picture exactly.
    shown.display->Present(0);
    EXPECT_EQ(Grab(widget), plain);
}

TEST_F(WidgetPresenterTest, DisplayFollowsTheClientArea)
{
    DisplayScope scope(DisplayMode{1024, 768, kPixelFormat565});
    MakeFrame(QSize(120, 90));
    WidgetPresenter presenter(widget);
    WindowDisplay display(&presenter, false, false, false, false, nullptr);
    // The resize below makes no SyncWindow call of its own, so the display learns its new size
    // through this connection, before frame.resize returns.
    QObject::connect(widget, &DisplayWidget::ClientResized, [&] { display.SyncWindow(); });

    const Rect client = display.ScreenRect();
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    // The client rectangle is in screen coordinates with its right and bottom edges exclusive, so
    // they are the corner plus 120 and 90.
    EXPECT_EQ(client, (Rect{corner.x(), corner.y(), corner.x() + 120, corner.y() + 90}));

    frame.resize(150, 100);
    EXPECT_EQ(display.Width(), 150);
    EXPECT_EQ(display.Height(), 100);
    DrawPattern(display, 5);
    display.Present(0);
    EXPECT_EQ(Mismatches(Grab(*widget), kPixelFormat565, QRect(0, 0, 150, 100),
                         [](int x, int y) { return Pattern(kPixelFormat565, x, y, 5); }),
              0);

    // Screen points map into the client area.
    int x = corner.x() + 7, y = corner.y() + 9;
    // Converts its arguments in place by taking off the client corner: corner + (7, 9) becomes (7,
    // 9).
    display.ScreenToDisplay(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);

    // A minimized window has no useful client area; the display is expected to be 500 by 300 then,
    // not the 150 by 100 it had.
    frame.showMinimized();
    display.SyncWindow();
    EXPECT_EQ(display.Width(), 500);
    EXPECT_EQ(display.Height(), 300);
}

TEST_F(WidgetPresenterTest, StrippedSystemMenuIsGivenBackWithTheDisplay)
{
    DisplayScope scope;
    MakeFrame(QSize(80, 60));
    // Read before the display exists, because making the display with its fourth flag set changes
    // the frame's flags.
    const Qt::WindowFlags original = frame.windowFlags();
    WidgetPresenter presenter(widget);
    {
        // The inner block ends the display's life before the last check, since its destruction is
        // what gives the flags back.
        WindowDisplay display(&presenter, false, false, false, true, nullptr);
        EXPECT_TRUE(frame.windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_FALSE(frame.windowFlags() & Qt::WindowSystemMenuHint);
    }
    EXPECT_EQ(frame.windowFlags(), original);
}

TEST_F(WidgetPresenterTest, FullScreenFlipsShowTheDrawnFrameAndSwitchingBackRestoresTheWindow)
{
    DisplayScope scope(DisplayMode{1024, 768, kPixelFormat565});
    MakeFrame(QSize(160, 120));
    const QRect frameRect = frame.frameGeometry();
    WidgetPresenter presenter(widget);
    SwitchDisplay display(&presenter, 0, 0, 16, false, false, false, false, false);
    // SetMode can replace the display behind Current(), so the test asks for it again after each
    // switch instead of keeping the pointer.
    ASSERT_NE(dynamic_cast<WindowDisplay*>(display.Current()), nullptr);
    EXPECT_FALSE(widget->IsFullScreen());

    // Using the screen's own size puts one picture pixel on one widget pixel, which the exact
    // comparison below needs.
    const QSize screen = widget->screen()->geometry().size();
    display.SetMode(screen.width(), screen.height(), 16);
    ASSERT_NE(dynamic_cast<FullScreenDisplay*>(display.Current()), nullptr);
    EXPECT_TRUE(widget->IsFullScreen());
    // The widget's new size may arrive through window events, so the test lets them run before it
    // grabs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->size() == screen; }));
    const QRect all(QPoint(0, 0), screen);

    // Two flips: each shows the frame drawn just before it.
    for (const uint32_t seed : {6u, 7u}) {
        DrawPattern(display, seed);
        display.Present(1);
        EXPECT_EQ(Mismatches(Grab(*widget), kPixelFormat565, all,
                             [&](int x, int y) { return Pattern(kPixelFormat565, x, y, seed); }),
                  0)
            << seed;
    }
    EXPECT_TRUE(scope.Boxes().empty());

    display.SetMode(0, 0, 16);
    ASSERT_NE(dynamic_cast<WindowDisplay*>(display.Current()), nullptr);
    EXPECT_FALSE(widget->IsFullScreen());
    // Going full screen may take the widget out of its frame; back in a window it must be the
    // frame's child again, with the frame where it was.
    EXPECT_EQ(widget->parentWidget(), &frame);
    EXPECT_EQ(frame.frameGeometry(), frameRect);
}

TEST_F(WidgetPresenterTest, PalettedFullScreenShowsThePaletteColours)
{
    DisplayScope scope(DisplayMode{1024, 768, kPixelFormat565});
    MakeFrame(QSize(100, 80));
    WidgetPresenter presenter(widget);
    {
        FullScreenDisplay display(&presenter, 64, 48, 8, false, false, false, false, nullptr);
        ASSERT_TRUE(widget->IsFullScreen());
        // The 8-bit surface holds indexes into this table, so the fills below write 1 and 2 and
        // the colours come from the entries.
        std::array<PaletteColor, 256> entries{};
        entries[0] = PaletteColor{0, 0, 0, 0};
        entries[1] = PaletteColor{200, 100, 50, 0};
        entries[2] = PaletteColor{10, 220, 130, 0};
        display.CreatePalette(entries);
        display.FillRect(1, nullptr);
        const Rect right{32, 0, 64, 48};
        display.FillRect(2, &right);
        display.Present(1);
        const QImage shown = Grab(*widget);
        const QSize screen = widget->size();
        // The points at a quarter and three quarters of the width lie well inside the two halves,
        // away from the seam, where scaling could matter. The colours must match exactly although
        // the desktop is 5-6-5: a 5-bit channel cannot give 200, its nearest values being 197 and
        // 206.
        EXPECT_EQ(shown.pixel(screen.width() / 4, screen.height() / 2) & 0xFFFFFF, qRgb(200, 100, 50) & 0xFFFFFFu);
        EXPECT_EQ(shown.pixel(screen.width() * 3 / 4, screen.height() / 2) & 0xFFFFFF, qRgb(10, 220, 130) & 0xFFFFFFu);
    }
    EXPECT_FALSE(widget->IsFullScreen());
}

} // namespace
