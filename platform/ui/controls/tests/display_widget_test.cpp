/*
 * Tests a picture-showing widget by comparing what it paints, pixel by pixel, with colours
 * computed separately from the pixels it was given. MakePicture builds a picture together with a
 * function giving the colour due at each position, the widget is told to show, scroll or draw over
 * it, Grab reads the result back, and Mismatches compares the two over an area. Outline supplies
 * the pixels a frame should touch. Most tests run on a hidden widget, while those about screen
 * contents, window frames or placement show a real window and wait for it to be exposed. The later
 * tests leave pixels aside and check geometry, window flags, resize reports and full-screen state.
 */
#include <gtest/gtest.h>

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/testing/ui_test.h"
#include "platform/ui/controls/display_widget.h"

namespace platform {
namespace {

using testing_support::UiTest;

// A channel of `bits` bits widened to 8 the way a screen shows it: the top bits repeated
// below, so that the largest value is full brightness.
int Widen(int value, int bits)
{
    // Each pass places the value `bits` lower than the one before, until no bit of it would land
    // in the byte. With 5 bits the shifts are 3 and -2, so 31 gives 248 | 7 = 255 and 16 gives 128
    // | 4 = 132; with 6 bits they are 2 and -4. With 8 bits the single shift is 0 and the value
    // comes back unchanged.
    int out = 0;
    for (int shift = 8 - bits; shift > -bits; shift -= bits)
        out |= shift >= 0 ? value << shift : value >> -shift;
    return out & 0xFF;
}

// qRgb sets the alpha byte to 0xFF. It is cleared here and in At, so that colours from either side
// compare equal and an inverted colour can be written as an XOR with 0xFFFFFF.
QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xFFFFFF;
}

// A picture in memory with its own pixels, and the colour each pixel must show as.
struct TestPicture {
    // Owns the pixels that `view` points into. Moving a TestPicture keeps the vector's buffer and
    // so the pointer, but a copy's view would still point into the bytes of the picture it was
    // copied from, and be good only as long as that one lives.
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> palette;
    PictureView view;
    // Holds its own copies of all it needs, so it stays usable wherever the TestPicture is moved.
    // Coordinates are those of the picture, from (0, 0) at the top left.
    std::function<QRgb(int x, int y)> expected;
};

// Every pixel a different colour where the format allows, covering each channel's full range.
TestPicture MakePicture(PictureFormat format, int width, int height, int seed = 0)
{
    TestPicture p;
    const int bpp = format == PictureFormat::Indexed8 ? 1
        : format == PictureFormat::Rgb24              ? 3
        : format == PictureFormat::Rgb32              ? 4
                                                      : 2;
    // Rows are rounded up to a multiple of 4 bytes. A width of 67 takes 67 bytes in 8-bit, padded
    // to 68, 134 in the 16-bit formats, padded to 136, and 201 in 24-bit, padded to 204; in 32-bit
    // the 268 bytes need no padding.
    const int pitch = (width * bpp + 3) / 4 * 4;
    p.bytes.assign(static_cast<size_t>(pitch) * height, 0xEE); // padding that must not show
    // Green falls by one from entry to entry, so all 256 entries differ and a wrong index shows as
    // a wrong colour. The seed changes red alone.
    for (int i = 0; i < 256; ++i)
        p.palette.push_back(static_cast<uint32_t>((i * 7 + seed) % 256) << 16 | static_cast<uint32_t>(255 - i) << 8 |
                            static_cast<uint32_t>(i ^ 0x5A));
    // The offset of 11 per channel keeps red, green and blue apart, so that swapped channels are
    // noticed: at (0, 0) with seed 0 they are 0, 11 and 22. The modulus keeps the value within its
    // channel, so it can be shifted into place without spilling into the next one.
    const auto channel = [=](int x, int y, int which, int bits) {
        return (x * 3 + y * 5 + which * 11 + seed) % (1 << bits);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* at = p.bytes.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * bpp;
            uint32_t value = 0;
            switch (format) {
            case PictureFormat::Indexed8: value = static_cast<uint32_t>((x + 16 * y + seed) % 256); break;
            case PictureFormat::Rgb555:
                value = channel(x, y, 0, 5) << 10 | channel(x, y, 1, 5) << 5 | channel(x, y, 2, 5);
                break;
            case PictureFormat::Rgb565:
                value = channel(x, y, 0, 5) << 11 | channel(x, y, 1, 6) << 5 | channel(x, y, 2, 5);
                break;
            case PictureFormat::Rgb24:
            case PictureFormat::Rgb32:
                value =
                    static_cast<uint32_t>(channel(x, y, 0, 8) << 16 | channel(x, y, 1, 8) << 8 | channel(x, y, 2, 8));
                break;
            }
            // Stores the lowest byte first whatever the machine's own byte order. A 16-bit 0xF800
            // becomes the bytes 00 F8, and a 24-bit pixel lies in memory as blue, green, red.
            for (int i = 0; i < bpp; ++i)
                at[i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }
    p.view = PictureView{width, height, format, pitch, p.bytes.data(), p.palette};
    // Works the colour out again from the position instead of reading the bytes back, so the test
    // does not depend on decoding the picture the way the widget does. It must follow the same
    // formulas as the switch above; a change to one needs the same change to the other.
    p.expected = [format, channel, seed, palette = p.palette](int x, int y) -> QRgb {
        switch (format) {
        case PictureFormat::Indexed8: return palette[static_cast<size_t>((x + 16 * y + seed) % 256)];
        case PictureFormat::Rgb555:
            return Rgb(Widen(channel(x, y, 0, 5), 5), Widen(channel(x, y, 1, 5), 5), Widen(channel(x, y, 2, 5), 5));
        case PictureFormat::Rgb565:
            return Rgb(Widen(channel(x, y, 0, 5), 5), Widen(channel(x, y, 1, 6), 6), Widen(channel(x, y, 2, 5), 5));
        default: return Rgb(channel(x, y, 0, 8), channel(x, y, 1, 8), channel(x, y, 2, 8));
        }
    };
    return p;
}

// QWidget::grab paints the widget into a pixmap, which works for a widget that was never shown.
// The fixed format lets two grabs be compared with == as whole images.
QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Counts the pixels of `image` inside `area` that differ from `expected`, naming the first.
int Mismatches(const QImage& image, const QRect& area, const std::function<QRgb(int, int)>& expected)
{
    // QRect's bottom() and right() are the last row and column inside, hence the <=. An empty area
    // gives 0 without looking at a pixel. The first difference is already recorded as a failure
    // here, so a caller that ignores the count still fails.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (At(image, x, y) != expected(x, y)) {
                if (count == 0)
                    ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << "): " << std::hex << At(image, x, y)
                                  << " instead of " << expected(x, y);
                ++count;
            }
        }
    }
    return count;
}

class DisplayWidgetTest : public UiTest {
protected:
    // Sizes the widget to a new picture and shows the whole of it.
    static TestPicture ShowNew(DisplayWidget& widget, PictureFormat format, int width, int height, int seed = 0)
    {
        // The widget gets the picture's size first, so that one picture pixel falls on one widget
        // pixel and the coordinates of `expected` can be used directly on a grab.
        widget.resize(width, height);
        TestPicture picture = MakePicture(format, width, height, seed);
        widget.ShowPicture(picture.view, QRect(0, 0, width, height));
        return picture;
    }
};

TEST_F(DisplayWidgetTest, ScrollingMovesWhatIsShownAndPicturesLandWhereTheyAreAsked)
{
    DisplayWidget widget;
    const TestPicture first = ShowNew(widget, PictureFormat::Rgb565, 40, 30);
    const TestPicture second = MakePicture(PictureFormat::Rgb565, 40, 30, 9);

    // Twice, so that what is kept wraps round both edges: (5, -3), then (-8, 2).
    widget.ScrollPicture(5, -3);
    // The two scrolls add up to (-3, -1), yet more than 3 columns and 1 row are lost, because what
    // the first pushes out does not come back with the second. The pixel now at (x, y) was at (x +
    // 8, y - 2) before this scroll and at (x + 3, y + 1) in the first picture, which holds only
    // for x < 32 and 2 <= y < 29.
    widget.ScrollPicture(-8, 2);
    // What each scroll dropped: the right 8 columns, the top 2 rows and the bottom row, shown
    // from the second picture; a part of it also shown elsewhere, as a wrapped picture is.
    widget.ShowPicture(second.view, QRect(32, 0, 8, 30));
    widget.ShowPicture(second.view, QRect(0, 0, 32, 2));
    widget.ShowPicture(second.view, QRect(0, 29, 32, 1));
    widget.ShowPicture(second.view, QRect(30, 20, 4, 2), QPoint(1, 5));
    // The small part is tested first because it was shown last and lies over the scrolled picture.
    // Its source corner (30, 20) went to (1, 5), so a shown pixel comes from 29 columns and 15
    // rows further on.
    const auto expected = [&](int x, int y) {
        if (x >= 1 && x < 5 && y >= 5 && y < 7)
            return second.expected(x + 29, y + 15);
        if (x >= 32 || y < 2 || y >= 29)
            return second.expected(x, y);
        return first.expected(x + 3, y + 1);
    };
    const QImage shown = Grab(widget);
    EXPECT_EQ(Mismatches(shown, QRect(0, 0, 40, 30), expected), 0);

    // Frames are drawn where they are seen.
    widget.InvertFrame(QRect(2, 2, 36, 26));
    // The corners of the frame: its last column is 2 + 36 - 1 = 37 and its last row 2 + 26 - 1 =
    // 27. After the scrolls these must be positions in the widget, not in wherever the picture's
    // pixels are kept.
    EXPECT_EQ(At(Grab(widget), 2, 2), expected(2, 2) ^ 0xFFFFFF);
    EXPECT_EQ(At(Grab(widget), 37, 27), expected(37, 27) ^ 0xFFFFFF);
    widget.InvertFrame(QRect(2, 2, 36, 26));
    EXPECT_EQ(Grab(widget), shown);

    // A picture of another size keeps what is seen where it is.
    const TestPicture larger = MakePicture(PictureFormat::Rgb565, 50, 40, 3);
    // Both the widget and the picture grow, but only a 5 x 5 corner of the new picture is shown.
    // The old 40 x 30 area must survive with its scrolling taken into account; the area between
    // the two is not checked.
    widget.resize(50, 40);
    widget.ShowPicture(larger.view, QRect(45, 35, 5, 5));
    const QImage grown = Grab(widget);
    EXPECT_EQ(Mismatches(grown, QRect(0, 0, 40, 30), expected), 0);
    EXPECT_EQ(Mismatches(grown, QRect(45, 35, 5, 5), larger.expected), 0);
}

TEST_F(DisplayWidgetTest, AScrollLeavesNoCopyOfTheWindowsOverThePicture)
{
    // Inside a window of its own, as a view's picture is: all green, with a red float window
    // (a picture of its own) over it.
    QWidget window;
    window.resize(80, 48);
    // The outer window owns this widget through Qt's parent link. The float window below is a
    // local child of it, declared after `window`, so it is destroyed first and takes itself off
    // its parent; in the other order the parent would delete an object on the stack.
    DisplayWidget& widget = *new DisplayWidget(&window);
    widget.move(4, 4);
    widget.resize(64, 32);
    // The vector is taken by reference because the view keeps a pointer to its pixels; with a copy
    // the pointer would dangle once the lambda returned. Both widths used are even, so width * 2
    // is already a multiple of 4 bytes.
    const auto solid = [](std::vector<uint16_t>& pixels, int width, int height) {
        return PictureView{
            width, height, PictureFormat::Rgb565, width * 2, reinterpret_cast<const uint8_t*>(pixels.data()), {}};
    };
    std::vector<uint16_t> green(64 * 32, 0x07E0), red(16 * 16, 0xF800);
    const PictureView picture = solid(green, 64, 32);
    widget.ShowPicture(picture, QRect(0, 0, 64, 32));
    DisplayWidget over(&widget);
    over.setGeometry(32, 8, 16, 16);
    over.ShowPicture(solid(red, 16, 16), QRect(0, 0, 16, 16));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // What the window system shows, not a fresh painting of the widget.
    const auto onScreen = [&] {
        // Lets repaints that are still waiting reach the screen before it is read. The grabbed
        // area is the 64 x 32 of the widget at its place (4, 4) in the window.
        QCoreApplication::processEvents();
        return window.screen()
            ->grabWindow(window.winId(), 4, 4, 64, 32)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto colourAt = [&](int x, int y) {
        return QRect(32, 8, 16, 16).contains(x, y) ? Rgb(255, 0, 0) : Rgb(0, 255, 0);
    };
    // Confirms the starting state, so that a failure further down can be put down to the scroll.
    // It also stops the test at once if the screen cannot be read back as expected.
    ASSERT_EQ(Mismatches(onScreen(), QRect(0, 0, 64, 32), colourAt), 0);
    struct Step {
        QPoint by;
        QRect exposed;
    };
    // The picture is one solid green, so scrolling it must leave the screen looking the same, and
    // any red outside the float window is a copy dragged along. Moving by -16, for example, would
    // leave one at columns 16 to 31. Each `exposed` is the strip its scroll uncovers: 16 columns
    // on the right, 8 rows at the top, 8 columns on the left.
    for (const Step& step :
         {Step{{-16, 0}, {48, 0, 16, 32}}, Step{{0, 8}, {0, 0, 64, 8}}, Step{{8, 0}, {0, 0, 8, 32}}}) {
        SCOPED_TRACE(testing::Message() << step.by.x() << ", " << step.by.y());
        widget.ScrollPicture(step.by.x(), step.by.y());
        // Only what the scroll uncovered is shown again, as a view does.
        widget.ShowPicture(picture, step.exposed);
        EXPECT_EQ(Mismatches(onScreen(), QRect(0, 0, 64, 32), colourAt), 0)
            << "the float window stays and leaves no copy";
    }
}

TEST_F(DisplayWidgetTest, ShownPictureAppearsPixelForPixelInEveryFormat)
{
    const std::pair<PictureFormat, const char*> formats[] = {
        {PictureFormat::Rgb565, "5-6-5"}, {PictureFormat::Rgb555, "5-5-5"}, {PictureFormat::Indexed8, "8-bit"},
        {PictureFormat::Rgb24, "24-bit"}, {PictureFormat::Rgb32, "32-bit"},
    };
    for (const auto& [format, name] : formats) {
        SCOPED_TRACE(name);
        // An odd width leaves padding at the end of each row.
        DisplayWidget widget;
        const TestPicture picture = ShowNew(widget, format, 67, 41);
        EXPECT_EQ(Mismatches(Grab(widget), QRect(0, 0, 67, 41), picture.expected), 0);
    }
}

TEST_F(DisplayWidgetTest, FullRangeChannelsShowAtFullBrightness)
{
    DisplayWidget widget;
    widget.resize(2, 1);
    const uint16_t white565 = 0xFFFF, red555 = 0x7C00;
    // One row of two 16-bit pixels, copied in the machine's own byte order. The first view sees
    // only the white one; the second is 2 wide and shows only its column 1, which starts at byte
    // 2. Red 0x7C00 is 31 << 10, and 31 must widen to 255, not to the 248 that a plain shift
    // gives.
    uint8_t bytes[4];
    std::memcpy(bytes, &white565, 2);
    std::memcpy(bytes + 2, &red555, 2);
    widget.ShowPicture(PictureView{1, 1, PictureFormat::Rgb565, 4, bytes, {}}, QRect(0, 0, 1, 1));
    widget.ShowPicture(PictureView{2, 1, PictureFormat::Rgb555, 4, bytes, {}}, QRect(1, 0, 1, 1));
    const QImage shown = Grab(widget);
    EXPECT_EQ(At(shown, 0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(At(shown, 1, 0), Rgb(255, 0, 0));
}

TEST_F(DisplayWidgetTest, ShowingARectangleKeepsTheRestOfTheLastPicture)
{
    DisplayWidget widget;
    widget.resize(40, 30);
    const TestPicture first = MakePicture(PictureFormat::Rgb565, 40, 30, 0);
    const TestPicture second = MakePicture(PictureFormat::Rgb565, 40, 30, 9);
    widget.ShowPicture(first.view, QRect(0, 0, 40, 30));
    // Partly outside the picture: only the part inside is taken.
    const QRect part(25, 10, 30, 8);
    widget.ShowPicture(second.view, part);
    // The requested columns 25 to 54 run past the last one, 39, so what remains is 15 x 8 pixels
    // at (25, 10). Everywhere else the first picture must still be seen.
    const QRect inside = part & QRect(0, 0, 40, 30);
    const QImage shown = Grab(widget);
    EXPECT_EQ(
        Mismatches(shown, QRect(0, 0, 40, 30),
                   [&](int x, int y) { return inside.contains(x, y) ? second.expected(x, y) : first.expected(x, y); }),
        0);
    // Painting again (after the window was covered) shows the same.
    EXPECT_EQ(Grab(widget), shown);
}

TEST_F(DisplayWidgetTest, PictureOfAnotherSizeKeepsWhatOverlaps)
{
    DisplayWidget widget;
    const TestPicture big = ShowNew(widget, PictureFormat::Rgb565, 40, 30, 0);
    const TestPicture small = MakePicture(PictureFormat::Rgb565, 20, 20, 5);
    // The widget stays 40 x 30 while the picture shrinks to 20 x 20. Of those, the 10 x 10 just
    // shown come from the small picture and the rest still from the big one.
    widget.ShowPicture(small.view, QRect(0, 0, 10, 10));
    const QImage shown = Grab(widget);
    EXPECT_EQ(Mismatches(shown, QRect(0, 0, 20, 20),
                         [&](int x, int y) { return x < 10 && y < 10 ? small.expected(x, y) : big.expected(x, y); }),
              0);
    // Beyond the picture the window's own background shows.
    const QRgb background = widget.palette().window().color().rgb() & 0xFFFFFF;
    // One point to the right of the 20 x 20 picture and one below it, both of which showed the big
    // picture before.
    EXPECT_EQ(At(shown, 30, 5), background);
    EXPECT_EQ(At(shown, 5, 25), background);
}

TEST_F(DisplayWidgetTest, UnusablePicturesShowNothing)
{
    DisplayWidget widget;
    const TestPicture base = ShowNew(widget, PictureFormat::Rgb565, 8, 8);
    const QImage before = Grab(widget);
    const TestPicture other = MakePicture(PictureFormat::Rgb565, 8, 8, 3);
    PictureView noBits = other.view;
    noBits.bits = nullptr;
    PictureView shortPitch = other.view;
    // A row of 8 pixels at 2 bytes each needs 16 bytes, so a pitch of 14 would make the rows
    // overlap.
    shortPitch.pitch = 14;
    // The last three pair a good picture with a rectangle that takes nothing from it: one starts
    // at column 8, just past the last; one ends at column and row -1; one has no width. After each
    // case the first picture must still stand unchanged.
    const std::pair<PictureView, QRect> cases[] = {
        {noBits, QRect(0, 0, 8, 8)},       {shortPitch, QRect(0, 0, 8, 8)}, {other.view, QRect(8, 0, 4, 4)},
        {other.view, QRect(-5, -5, 5, 5)}, {other.view, QRect(2, 2, 0, 3)},
    };
    for (const auto& [view, rect] : cases) {
        widget.ShowPicture(view, rect);
        EXPECT_EQ(Grab(widget), before) << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
}

// The pixels of the outline round the edge of `frame`.
std::set<std::pair<int, int>> Outline(const QRect& frame)
{
    // A set holds a corner once although it belongs to two edges, so its size is the true number
    // of pixels: 2 * (w + h) - 4 when both sides are at least 2. The outline is not clipped to a
    // picture, and an empty frame gives an empty set.
    std::set<std::pair<int, int>> out;
    if (frame.isEmpty())
        return out;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x)
            if (x == frame.left() || x == frame.right() || y == frame.top() || y == frame.bottom())
                out.insert({x, y});
    return out;
}

TEST_F(DisplayWidgetTest, InvertedFrameInvertsItsOutlineOnceAndDrawingItAgainErasesIt)
{
    // The thin frames are here because their edges coincide. Inverting a pixel twice restores it,
    // so drawing four separate edges would leave the corners, and the whole of a one-pixel frame,
    // looking untouched. The last frame spans columns -4 to 7 and rows 20 to 49, so on a 32 x 24
    // picture only part of its top and right edges can show.
    const QRect frames[] = {
        QRect(5, 4, 20, 12),  // an ordinary band
        QRect(7, 3, 1, 10),   // one pixel wide
        QRect(2, 9, 15, 1),   // one pixel high
        QRect(6, 6, 1, 1),    // one pixel
        QRect(2, 2, 2, 2),    // all edge, no inside
        QRect(-4, 20, 12, 30) // running off the picture
    };
    for (const QRect& frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height());
        DisplayWidget widget;
        const TestPicture picture = ShowNew(widget, PictureFormat::Rgb565, 32, 24);
        const QImage before = Grab(widget);

        widget.InvertFrame(frame);
        const auto outline = Outline(frame);
        EXPECT_EQ(Mismatches(Grab(widget), QRect(0, 0, 32, 24),
                             [&](int x, int y) {
                                 const QRgb c = picture.expected(x, y);
                                 return outline.count({x, y}) ? (~c & 0xFFFFFF) : c;
                             }),
                  0);

        // The same frame again must restore every pixel, which is how a caller erases it.
        widget.InvertFrame(frame);
        EXPECT_EQ(Grab(widget), before);
    }
}

TEST_F(DisplayWidgetTest, EmptyFrameDrawsNothing)
{
    DisplayWidget widget;
    const TestPicture picture = ShowNew(widget, PictureFormat::Rgb565, 16, 16);
    const QImage before = Grab(widget);
    // One frame without width and one without height, so both ways of being empty are covered,
    // once inverted and once in a colour.
    widget.InvertFrame(QRect(4, 4, 0, 6));
    widget.DrawFrame(QRect(4, 4, 6, 0), Qt::red, false);
    EXPECT_EQ(Grab(widget), before);
}

TEST_F(DisplayWidgetTest, BandMovesByErasingItAndDrawingItAgain)
{
    DisplayWidget widget;
    const TestPicture picture = ShowNew(widget, PictureFormat::Rgb555, 40, 30);
    // A band dragged from (4, 4) through two corners, as a rubber band is.
    const QRect steps[] = {QRect(4, 4, 10, 8), QRect(4, 4, 22, 15), QRect(4, 4, 30, 20)};
    // Each step first erases the band before it, then draws its own. The bands share their top
    // left corner, so (4, 4) is inverted five times in all, an odd number, and ends inverted; a
    // left-out or doubled call would show there and along the shared edges.
    for (size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0)
            widget.InvertFrame(steps[i - 1]);
        widget.InvertFrame(steps[i]);
    }
    const auto outline = Outline(steps[2]);
    EXPECT_EQ(Mismatches(Grab(widget), QRect(0, 0, 40, 30),
                         [&](int x, int y) {
                             const QRgb c = picture.expected(x, y);
                             return outline.count({x, y}) ? (~c & 0xFFFFFF) : c;
                         }),
              0);
}

TEST_F(DisplayWidgetTest, ShowingAPictureOverTheOverlayWipesIt)
{
    DisplayWidget widget;
    const TestPicture picture = ShowNew(widget, PictureFormat::Rgb565, 30, 20);
    widget.InvertFrame(QRect(2, 2, 20, 10));
    widget.DrawFrame(QRect(5, 5, 20, 10), Qt::green, false);
    // The next frame covers the left half only: the right half keeps the drawing over it.
    widget.ShowPicture(picture.view, QRect(0, 0, 15, 20));
    const QImage shown = Grab(widget);
    EXPECT_EQ(Mismatches(shown, QRect(0, 0, 15, 20), picture.expected), 0);
    // The top right corners of the two frames, at 5 + 20 - 1 = 24 and 2 + 20 - 1 = 21. Both lie
    // right of column 14, the last one shown again, and neither is touched by the other frame.
    EXPECT_EQ(At(shown, 24, 5), Rgb(0, 255, 0));
    EXPECT_EQ(At(shown, 21, 2), ~picture.expected(21, 2) & 0xFFFFFF);
}

TEST_F(DisplayWidgetTest, FramesInAColourSolidOrDotted)
{
    const QRect frame(3, 2, 11, 7);
    const auto outline = Outline(frame);
    for (const bool dotted : {false, true}) {
        SCOPED_TRACE(dotted ? "dotted" : "solid");
        DisplayWidget widget;
        const TestPicture picture = ShowNew(widget, PictureFormat::Rgb565, 20, 12);
        // The solid black pen first, a dotted white one over it: every outline pixel black or
        // white, the dots alternating with the black along the edge.
        widget.DrawFrame(frame, Qt::black, false);
        if (dotted)
            widget.DrawFrame(frame, Qt::white, true);
        const QImage shown = Grab(widget);
        int white = 0, black = 0;
        for (const auto& [x, y] : outline) {
            const QRgb c = At(shown, x, y);
            white += c == Rgb(255, 255, 255);
            black += c == Rgb(0, 0, 0);
        }
        EXPECT_EQ(white + black, static_cast<int>(outline.size()));
        if (dotted) {
            // The 11 x 7 frame has 2 * 18 - 4 = 32 outline pixels, so 16 are white. The number is
            // even, which lets the dots alternate all the way round without two alike meeting at
            // the end.
            EXPECT_EQ(white, static_cast<int>(outline.size()) / 2);
            // Along the top edge the dots alternate.
            for (int x = frame.left(); x < frame.right(); ++x)
                EXPECT_NE(At(shown, x, frame.top()), At(shown, x + 1, frame.top())) << x;
        } else {
            EXPECT_EQ(white, 0);
        }
        // On the outline the grab is compared with itself, which always agrees, since those pixels
        // were counted above. What is tested here is that nothing inside or outside the frame
        // changed.
        EXPECT_EQ(Mismatches(shown, QRect(0, 0, 20, 12),
                             [&](int x, int y) {
                                 return outline.count({x, y}) ? At(shown, x, y) : picture.expected(x, y);
                             }),
                  0);
    }
}

TEST_F(DisplayWidgetTest, ClientRectIsTheWidgetOnTheScreenAndEmptyWhileMinimised)
{
    QWidget frame;
    frame.setGeometry(120, 80, 300, 200);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(10, 20, 10, 10);
    auto* widget = new DisplayWidget;
    // Adding it to the layout makes `frame` its parent, which then deletes it.
    layout->addWidget(widget);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    const QRect client = widget->ClientRectOnScreen();
    EXPECT_EQ(client.topLeft(), widget->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(client.topLeft(), frame.mapToGlobal(QPoint(10, 20)));
    // The margins take 10 + 10 from the width of 300 and 20 + 10 from the height of 200.
    EXPECT_EQ(client.size(), QSize(280, 170));
    EXPECT_EQ(widget->WindowFrameRect(), frame.frameGeometry());
    EXPECT_FALSE(widget->IsWindowMinimized());

    frame.showMinimized();
    EXPECT_TRUE(widget->IsWindowMinimized());
    // While minimised the rectangle keeps the corner it had before and only its size drops to
    // nothing, so callers must test the size, not the position.
    EXPECT_EQ(widget->ClientRectOnScreen(), QRect(client.topLeft(), QSize(0, 0)));
}

TEST_F(DisplayWidgetTest, ResizingTheClientAreaIsReported)
{
    DisplayWidget widget;
    widget.resize(50, 40);
    widget.show();
    // The spy counts only from here on, so the first sizing and the showing are left out. Of the
    // three resizes below, the second changes nothing and must not be reported.
    QSignalSpy resized(&widget, &DisplayWidget::ClientResized);
    widget.resize(60, 40);
    widget.resize(60, 40);
    widget.resize(60, 45);
    EXPECT_EQ(resized.count(), 2);
}

TEST_F(DisplayWidgetTest, MovingTheWindowFramePlacesTheWholeFrame)
{
    QWidget frame;
    auto* layout = new QVBoxLayout(&frame);
    auto* widget = new DisplayWidget;
    layout->addWidget(widget);
    frame.setGeometry(50, 50, 200, 150);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QRect target(10, 30, 320, 240);
    widget->MoveWindowFrame(target);
    // The target is the outer rectangle, with the title bar and borders the window system adds, so
    // it is compared with frameGeometry() and not geometry().
    EXPECT_EQ(frame.frameGeometry(), target);
    EXPECT_EQ(widget->WindowFrameRect(), target);
}

TEST_F(DisplayWidgetTest, SystemMenuComesOffTheWindowAndBack)
{
    QWidget frame;
    frame.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint);
    auto* widget = new DisplayWidget(&frame);
    frame.show();
    const Qt::WindowFlags original = frame.windowFlags();

    widget->SetSystemMenu(false);
    // Taking the menu off twice must still need only one call to bring it back. If the second call
    // remembered the flags as it found them, the stripped ones would replace the original ones and
    // the last comparison would fail.
    widget->SetSystemMenu(false);
    const Qt::WindowFlags stripped = frame.windowFlags();
    EXPECT_FALSE(stripped & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(stripped & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(stripped & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(stripped & Qt::WindowTitleHint);
    // Changing the frame does not hide the window.
    EXPECT_TRUE(frame.isVisible());

    widget->SetSystemMenu(true);
    EXPECT_EQ(frame.windowFlags(), original);
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(DisplayWidgetTest, FullScreenStretchesTheModeOverTheScreenAndLeavingPutsTheWidgetBack)
{
    QWidget frame;
    auto* layout = new QVBoxLayout(&frame);
    auto* widget = new DisplayWidget;
    layout->addWidget(widget);
    frame.resize(200, 150);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QRect childGeometry = widget->geometry();

    const QSize screen = widget->screen()->geometry().size();
    // Half of an odd size would be rounded down, and the mode would no longer be stretched by
    // exactly 2, which the pixel comparison relies on.
    ASSERT_EQ(screen.width() % 2, 0);
    ASSERT_EQ(screen.height() % 2, 0);
    const int w = screen.width() / 2, h = screen.height() / 2;
    ASSERT_TRUE(widget->EnterFullScreen(w, h, 16));
    // IsFullScreen() is the widget's own answer and isFullScreen() is Qt's window state; both must
    // agree. To fill the screen the child has to become a window of its own, which is why its
    // parent and geometry are checked after leaving.
    EXPECT_TRUE(widget->IsFullScreen());
    EXPECT_TRUE(widget->isWindow());
    EXPECT_TRUE(widget->isFullScreen());
    // The window system places a full-screen window when it gets to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->size() == screen; }));

    const TestPicture picture = MakePicture(PictureFormat::Rgb565, w, h);
    widget->ShowPicture(picture.view, QRect(0, 0, w, h));
    // Each pixel of the mode covers 2 x 2 pixels of the screen.
    EXPECT_EQ(Mismatches(Grab(*widget), QRect(QPoint(0, 0), screen),
                         [&](int x, int y) { return picture.expected(x / 2, y / 2); }),
              0);

    widget->LeaveFullScreen();
    EXPECT_FALSE(widget->IsFullScreen());
    EXPECT_FALSE(widget->isWindow());
    EXPECT_EQ(widget->parentWidget(), &frame);
    EXPECT_EQ(widget->geometry(), childGeometry);
    EXPECT_TRUE(widget->isVisible());
}

TEST_F(DisplayWidgetTest, ModesItCannotShowAreRefused)
{
    // Each row has a single bad value, a size that is not positive or a depth outside 8, 16, 24
    // and 32, so a refusal can be traced to it.
    const int modes[][3] = {{0, 480, 16}, {640, 0, 16}, {640, 480, 15}, {640, 480, 0}, {-1, 480, 32}};
    DisplayWidget widget;
    widget.resize(50, 50);
    for (const auto& m : modes) {
        EXPECT_FALSE(widget.EnterFullScreen(m[0], m[1], m[2])) << m[0] << "x" << m[1] << "x" << m[2];
        EXPECT_FALSE(widget.IsFullScreen());
        EXPECT_FALSE(widget.isFullScreen());
    }
    for (const int bits : {8, 16, 24, 32}) {
        EXPECT_TRUE(widget.EnterFullScreen(640, 480, bits)) << bits;
        // Leaves again before the next depth, so that each one is entered from the normal state.
        widget.LeaveFullScreen();
    }
}

} // namespace
} // namespace platform
