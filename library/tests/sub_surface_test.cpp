/*
 * Checks that a SubSurface is a moved window onto its parent: coordinates given to the view arrive
 * in the parent with the view's corner added, and the pixels live in the parent only. Clip
 * rectangle and colour key belong to the parent too, so setting them through the view changes them
 * for others who use that parent. The size is fixed when the view is made, and a later SetRect
 * moves the view without resizing it. The last test draws a sprite through a view, for which the
 * sprite code needs no special case.
 */
#include "library/pixel_format.h"
#include "library/sub_surface.h"
#include "library/testing/colour_fixture.h"
#include "library/tests/draw_fixture.h"
#include "library/testing/surface_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace library;

// Runs each drawing call on a view of 10 x 8 pixels at (5, 6) and then compares the whole parent,
// so a pixel outside the expected rectangle fails as well as one missing inside it.
TEST(SubSurface, ForwardsToTheParentMovedByTheView)
{
    const Rect view{5, 6, 15, 14};
    struct Case {
        const char* name;
        std::function<void(SubSurface&, TestSurface& other)> act;
        Rect touched; // in the parent; filled with 0xF00F unless `value` says otherwise
        uint32_t value;
    };
    // Moved by (5, 6) this becomes {6, 8, 9, 9}, three pixels in one row. The checkerboard of
    // shade type 5 paints just the middle one of them, at x = 7.
    const Rect inner{1, 2, 4, 3};
    const Case cases[] = {
        {"fill, whole view", [](SubSurface& s, TestSurface&) { s.FillRect(0xF00F, nullptr); }, view, 0xF00F},
        {"fill, a rectangle", [&](SubSurface& s, TestSurface&) { s.FillRect(0xF00F, &inner); }, {6, 8, 9, 9}, 0xF00F},
        {"shade", [&](SubSurface& s, TestSurface&) { s.ShadeRect(5, 0xF00F, &inner); }, {7, 8, 8, 9}, 0xF00F},
        {"set pixel", [](SubSurface& s, TestSurface&) { s.SetPixel(2, 3, 0xF00F); }, {7, 9, 8, 10}, 0xF00F},
        {"put pixel without a lock",
         [](SubSurface& s, TestSurface&) { s.PutPixel16(0, 0, 0xF00F); },
         {5, 6, 6, 7},
         0xF00F},
        {"draw",
         [](SubSurface& s, TestSurface& o) { s.Draw(1, 1, o.surface, nullptr, 0, nullptr); },
         {6, 7, 9, 9},
         0x0F0F},
        {"blend", [](SubSurface& s, TestSurface& o) { s.Blend(256, 1, 1, o.surface, nullptr); }, {6, 7, 9, 9}, 0x0F0F},
        {"stretch",
         [](SubSurface& s, TestSurface& o) {
             s.StretchDraw(Rect{0, 0, 6, 4}, o.surface, nullptr, 0);
         },
         {5, 6, 11, 10},
         0x0F0F},
        {"frame",
         [](SubSurface& s, TestSurface&) {
             s.FrameRect(0xF00F, Rect{0, 0, 1, 1}, 1);
         },
         {5, 6, 6, 7},
         0xF00F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface parent(20, 20, kPixelFormat565);
        TestSurface other(3, 2, kPixelFormat565);
        // The source has a colour of its own, which tells copied pixels from filled ones. Blending
        // with 256 takes the source in full and so must give the same colour as a plain draw.
        other.Fill(0x0F0F);
        SubSurface s(parent.surface, &view);
        EXPECT_EQ(s.Width(), 10);
        EXPECT_EQ(s.Height(), 8);
        c.act(s, other);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool in =
                    x >= c.touched.left && x < c.touched.right && y >= c.touched.top && y < c.touched.bottom;
                ASSERT_EQ(parent.At(x, y), in ? c.value : 0u) << x << ", " << y;
            }
        // PutPixel16 on a Surface needs a lock, but the view is called without one. Whatever lock
        // was taken for that must be released again.
        EXPECT_EQ(parent.surface.LockCount(), 0);
    }
}

// The steps build on each other: the clip and the colour key set on the way stay in force in the
// parent until they are changed.
TEST(SubSurface, ReadsDrawsFromAndClipsThroughTheParent)
{
    TestSurface parent(20, 20, kPixelFormat565);
    // The pixels get the values 1 to 400, so each one names its own position and 0 is free to mark
    // cleared pixels.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            parent.buffer->WritePixel(x, y, static_cast<uint32_t>(y * 20 + x + 1));
    const Rect view{5, 6, 15, 14};
    SubSurface s(parent.surface, &view);
    // (2, 3) in the view is (7, 9) in the parent, whose value is 188.
    EXPECT_EQ(s.GetPixel(2, 3), 9u * 20 + 7 + 1);

    // Drawing from the view: null is the view itself, a rectangle is moved into it.
    TestSurface target(10, 8, kPixelFormat565);
    s.DrawOnto(nullptr, target.surface, 0, 0, 0, nullptr);
    EXPECT_EQ(target.At(0, 0), 6u * 20 + 5 + 1);
    EXPECT_EQ(target.At(9, 7), 13u * 20 + 14 + 1);
    const Rect part{1, 1, 3, 2};
    // The part moves to {6, 7, 8, 8} in the parent, so its second pixel is the one at (7, 7).
    s.DrawOnto(&part, target.surface, 0, 0, 0, nullptr);
    EXPECT_EQ(target.At(1, 0), 7u * 20 + 7 + 1);

    // The clip is the parent's: -1 stands for the view's size.
    s.SetClip(1, 2, -1, -1);
    // The size counts from the new corner and not from the view's: 6 + 10 and 8 + 8. The clip may
    // thus reach past the view, which ends at (15, 14).
    EXPECT_EQ(parent.surface.GetClipRect(), (Rect{6, 8, 16, 16}));
    s.SetClip(0, 0, 3, 3);
    EXPECT_EQ(parent.surface.GetClipRect(), (Rect{5, 6, 8, 9}));
    // The whole view is filled, but the parent's clip lets only 3 x 3 pixels through.
    s.FillRect(0, nullptr);
    EXPECT_EQ(parent.Count(0), 9);

    // The key is set on the parent and taken over.
    s.SetColorKey(7, 9);
    EXPECT_EQ(parent.surface.ColorKeyLow(), 7);
    EXPECT_EQ(s.ColorKeyHigh(), 9);
    // A null rectangle makes the view as large as the parent, and the parent's key is taken over
    // when the view is made.
    SubSurface keyed(parent.surface, nullptr);
    EXPECT_EQ(keyed.ColorKeyLow(), 7);
    EXPECT_EQ(keyed.Width(), 20);

    // Moving the view keeps the size.
    const Rect moved{0, 0, 4, 4};
    s.SetRect(&moved);
    EXPECT_EQ(s.ViewRect(), moved);
    EXPECT_EQ(s.Width(), 10);
    // The clip set above does not contain (3, 3) and would make the read return 0, so it is opened
    // to the whole parent first.
    parent.surface.SetClip(0, 0, -1, -1);
    EXPECT_EQ(s.GetPixel(3, 3), 3u * 20 + 3 + 1);
}

TEST(SubSurface, SpritesDrawIntoTheViewLikeIntoAnySurface)
{
    ScopedShadeTables tables(kPixelFormat555);
    OneFrame f;
    f.w = 4;
    f.h = 3;
    // The box values are 30 to 41, none of them 0, so the twelve pixels can be counted afterwards.
    for (int i = 0; i < 12; ++i)
        f.box.push_back(static_cast<uint8_t>(30 + i));
    auto sprite = f.Make();
    TestSurface parent(20, 20, kPixelFormat555);
    const Rect view{8, 4, 18, 12};
    SubSurface s(parent.surface, &view);
    sprite->DrawFrameAt(0, s, 1, 2, 3 | 0x200);
    // The view's corner (8, 4) plus the position (1, 2) puts the frame at (9, 6) in the parent.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(parent.At(9 + i, 6 + j), FixturePixel(kPixelFormat555, BoxValue(f, i, j, false, true)));
    EXPECT_EQ(parent.Count(0), 400 - 12);
}
