/*
 * Checks the size limit and the row layout of PixelBuffer. A table of sizes is put to Allows
 * first, and the refused ones go on to Create and the constructor, so the three have to agree on
 * where the limit lies. A second test pins the row padding through the pitch, a row address and
 * one pixel.
 */
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace library;

TEST(PixelBuffer, SizesPastTheLimitAreRefused)
{
    struct Case {
        int64_t width, height;
        int format;
        bool allowed;
    };
    const Case cases[] = {
        {16384, 16384, kPixelFormat32, true},       // exactly 1 GiB
        {16384, 16385, kPixelFormat32, false},      // one row more
        {21845, 16384, kPixelFormat24, true},       // rows padded to 65,536 bytes: 1 GiB
        {21846, 16384, kPixelFormat24, false},      // the padding takes it past
        {1'100'000'000, 1, kPixelFormat565, false}, // its row alone would overflow an int
        {1'100'000'000, 1, kPixelFormat32, false},
        {1'100'000'000, 0, kPixelFormat8, false}, // a row too long even without rows
        {INT_MAX, INT_MAX, kPixelFormat8, false},
        {1, INT_MAX, kPixelFormat8, false}, // a column too tall
        {0, 0, kPixelFormat565, true},
        {-5, -7, kPixelFormat565, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " format " +
                     std::to_string(c.format));
        EXPECT_EQ(PixelBuffer::Allows(c.width, c.height, c.format), c.allowed);
        // Allowed sizes stop here, so the two 1 GiB cases are never allocated. The INT_MAX tests
        // keep the casts below from changing a value.
        if (c.allowed || c.width > INT_MAX || c.height > INT_MAX)
            continue;
        const int w = static_cast<int>(c.width), h = static_cast<int>(c.height);
        EXPECT_EQ(PixelBuffer::Create(w, h, c.format), nullptr);
        EXPECT_THROW(PixelBuffer(w, h, c.format), std::length_error);
    }
}

TEST(PixelBuffer, PitchIsPaddedToFourBytes)
{
    const auto b = PixelBuffer::Create(5, 3, kPixelFormat24);
    ASSERT_NE(b, nullptr);
    // Five pixels of 3 bytes make 15, padded to 16, so row 2 starts at byte 32.
    EXPECT_EQ(b->Pitch(), 16);
    EXPECT_EQ(b->Row(2) - b->Bits(), 32);
    // The last pixel: bytes 44 to 46 of 48.
    b->WritePixel(4, 2, 0xABCDEF);
    EXPECT_EQ(b->ReadPixel(4, 2), 0xABCDEFu);
}
