#include "library/pixel_buffer.h"
#include "library/pixel_fill.h"
#include "library/pixel_format.h"
#include "library/surface.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

using namespace library;

namespace {

// Fills `count` pixels from byte `offset` of a guarded block and checks every byte: the colour
// inside, the guard pattern outside.
void CheckFill(size_t offset, size_t count, uint16_t colour)
{
    std::vector<unsigned char> block(offset + count * 2 + 96, 0xA5);
    // The block's own alignment varies; the offsets make every alignment appear.
    uint16_t* to;
    unsigned char* start = block.data() + offset;
    std::memcpy(&to, &start, sizeof to);
    FillPixels16(to, count, colour);
    for (size_t i = 0; i < block.size(); ++i) {
        const bool inside = i >= offset && i < offset + count * 2;
        const unsigned char expected = !inside ? 0xA5 : (i - offset) % 2 == 0 ? colour & 0xFF : colour >> 8;
        ASSERT_EQ(block[i], expected) << "byte " << i;
    }
}

} // namespace

TEST(PixelFill, EveryCountAndAlignmentGetsTheColourAndNothingElse)
{
    for (uint16_t colour : {0x1234, 0x4242, 0x00FF, 0xFF00, 0x0000, 0xFFFF})
        for (size_t offset = 0; offset < 36; ++offset)
            for (size_t count = 0; count < 140; ++count) {
                SCOPED_TRACE("colour " + std::to_string(colour) + ", offset " + std::to_string(offset) + ", count " +
                             std::to_string(count));
                CheckFill(offset, count, colour);
            }
    CheckFill(6, 100000, 0xBEEF);
}

TEST(PixelFill, RectanglesLeaveRowPaddingAndTheRestAlone)
{
    struct Case {
        int width, height;
        Rect rect;
    };
    const Case cases[] = {
        {64, 8, Rect{0, 0, 64, 8}},   // full width, no padding: one stretch
        {63, 8, Rect{0, 0, 63, 8}},   // full width with a padding pixel after every row
        {63, 8, Rect{1, 2, 62, 7}},   // odd start and width
        {101, 5, Rect{3, 0, 100, 5}}, // rows long enough for the vector stores, odd start
        {64, 8, Rect{0, 3, 64, 4}},   // one full row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, rectangle from " + std::to_string(c.rect.left));
        PixelBuffer memory(c.width, c.height, kPixelFormat565);
        std::memset(memory.Bits(), 0x5A, static_cast<size_t>(memory.Pitch()) * c.height);
        Surface s(&memory);
        s.SetClip(0, 0, -1, -1);
        s.FillRect(0x1234, &c.rect);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < memory.Pitch() / 2; ++x) {
                uint16_t pixel;
                std::memcpy(&pixel, memory.Row(y) + x * 2, 2);
                const bool inside = x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom;
                ASSERT_EQ(pixel, inside ? 0x1234 : 0x5A5A) << x << ", " << y;
            }
    }
}
