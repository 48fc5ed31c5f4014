/*
 * Describes images with BmpFixture, turns them into bytes with Build and checks what
 * BmpImage::Read makes of them. Readable forms are compared pixel by pixel, both as colour and as
 * table index, against functions that compute the expected value from x and y. Refused forms are
 * made either by changing the fixture before Build or by damaging the bytes after it. The last
 * test checks the offsets an image reports against positions worked out from the BMP layout.
 */
#include "library/bmp_image.h"
#include "library/testing/bmp_fixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace library;

namespace {

// A colour of every pixel that tells rows and columns apart.
uint32_t Rgb(int x, int y)
{
    // Pixel (1, 1) is red 60, green 90, blue 42, that is 0x3C5A2A. A channel stays below 256 only
    // while x is at most 4 and y at most 3; beyond that it would carry into the next one.
    return static_cast<uint32_t>((x * 50 + 10) << 16 | (y * 70 + 20) << 8 | (x * 13 + y * 29));
}

// A 16-bit 5-6-5 value of that colour and back, with the low bits gone.
uint32_t Via565(uint32_t rgb)
{
    // The lost low bits come back as zeros, not as a copy of the high ones: 0x3C5A2A returns as
    // 0x385828, and a full 5-bit channel as 0xF8, not 0xFF.
    return (rgb >> 16 & 0xF8) << 16 | (rgb >> 8 & 0xFC) << 8 | (rgb & 0xF8);
}
uint32_t Via555(uint32_t rgb)
{
    return (rgb >> 16 & 0xF8) << 16 | (rgb >> 8 & 0xF8) << 8 | (rgb & 0xF8);
}
uint32_t To565(uint32_t rgb)
{
    // Takes the top 5, 6 and 5 bits of the channels: 0x3C5A2A gives 7, 22 and 5, packed as 0x3AC5.
    return (rgb >> 19 & 31) << 11 | (rgb >> 10 & 63) << 5 | (rgb >> 3 & 31);
}
uint32_t To555(uint32_t rgb)
{
    return (rgb >> 19 & 31) << 10 | (rgb >> 11 & 31) << 5 | (rgb >> 3 & 31);
}

} // namespace

TEST(BmpImage, ReadsEveryUncompressedForm)
{
    // Red falls while green rises, so no two entries match and none is black; entry 3 is 0xFC030F.
    // A black pixel can therefore only come from an index past the table.
    std::vector<uint32_t> grey(256);
    for (uint32_t i = 0; i < 256; ++i)
        grey[i] = (255 - i) << 16 | i << 8 | (i * 5 & 0xFF);
    struct Case {
        std::string name;
        BmpFixture bmp;
        std::function<uint32_t(int, int)> colour; // what pixel (x, y) reads as
        int index;                                // -1: the image has no table
    };
    // Values run from 0 to 15 and are masked down to the depth: pixel (2, 1) is 11, which stays 11
    // at 4 bits and becomes 1 at 1 bit.
    auto indexOf = [](int x, int y) { return static_cast<uint32_t>((x * 3 + y * 5) % 16); };
    std::vector<Case> cases;
    {
        BmpFixture b;
        b.width = 5; // rows padded to 4 bytes
        b.pixel = [](int x, int y) { return Rgb(x, y); };
        cases.push_back({"24 bits, bottom-up", b, Rgb, -1});
        // Each case stores a copy of b, so a change made here carries over to the cases added
        // later but not to those already stored. A negative height means the top row is stored
        // first.
        b.height = -2;
        b.bitCount = 32;
        cases.push_back({"32 bits, top-down", b, Rgb, -1});
        b.fileHeader = false;
        cases.push_back({"32 bits, resource", b, Rgb, -1});
    }
    {
        BmpFixture b;
        b.bitCount = 16;
        b.pixel = [](int x, int y) { return To555(Rgb(x, y)); };
        cases.push_back({"16 bits, 5-5-5", b, [](int x, int y) { return Via555(Rgb(x, y)); }, -1});
        // Compression 3 says that channel masks are given. Behind a 40-byte header they are three
        // extra values; the 108- and 124-byte headers hold them as fields.
        b.compression = 3;
        b.masks = {0xF800, 0x07E0, 0x001F};
        b.pixel = [](int x, int y) { return To565(Rgb(x, y)); };
        cases.push_back({"16 bits, masks after the header", b, [](int x, int y) { return Via565(Rgb(x, y)); }, -1});
        b.headerSize = 108;
        cases.push_back({"16 bits, masks in a longer header", b, [](int x, int y) { return Via565(Rgb(x, y)); }, -1});
        b.headerSize = 124;
        b.bitCount = 32;
        b.masks = {0x0000FF00, 0x00FF0000, 0xFF000000}; // red, green, blue a byte higher each
        // Moves each channel under its mask: 0x3C5A2A is stored as 0x2A5A3C00, and the lowest byte
        // belongs to no channel.
        b.pixel = [](int x, int y) {
            const uint32_t c = Rgb(x, y);
            return (c >> 16 & 0xFF) << 8 | (c >> 8 & 0xFF) << 16 | (c & 0xFF) << 24;
        };
        cases.push_back({"32 bits, masks", b, Rgb, -1});
        // A red mask with gaps spans 6 bits: 0x37 of them reads as 0x37 << 2, never into green.
        b.masks = {0x37000000, 0x0000FF00, 0x000000FF};
        b.pixel = [](int x, int y) { return static_cast<uint32_t>(0x37000000 | (x * 40) << 8 | y * 50); };
        cases.push_back({"32 bits, a mask with gaps", b,
                         [](int x, int y) { return static_cast<uint32_t>(0xDC0000 | (x * 40) << 8 | y * 50); }, -1});
    }
    for (int bits : {1, 4, 8}) {
        BmpFixture b;
        // At 1, 4 and 8 bits a row of 11 pixels takes 2, 6 and 11 bytes, padded to 4, 8 and 12, so
        // the last byte is partly used at the two lower depths.
        b.width = 11;
        b.height = 3;
        b.bitCount = bits;
        b.table.assign(grey.begin(), grey.begin() + (1 << bits));
        // The depth is copied into the lambda because the cases are run after this loop has ended.
        b.pixel = [bits, indexOf](int x, int y) { return indexOf(x, y) & ((1u << bits) - 1); };
        const std::function<uint32_t(int, int)> colour = [bits, grey, indexOf](int x, int y) {
            return grey[indexOf(x, y) & ((1u << bits) - 1)];
        };
        cases.push_back({std::to_string(bits) + " bits", b, colour, 0});
        if (bits == 8) {
            // This header has no colour count, and its table entries are 3 bytes long instead of
            // 4.
            b.headerSize = 12;
            cases.push_back({"8 bits, short header", b, colour, 0});
            // A shorter table: indices past it are black.
            b.headerSize = 40;
            b.colorsUsed = 6;
            b.table.resize(6);
            b.fileHeader = false;
            cases.push_back({"8 bits, 6 colours", b,
                             [grey, indexOf](int x, int y) { return indexOf(x, y) < 6 ? grey[indexOf(x, y)] : 0; }, 0});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = BmpImage::Read(c.bmp.Build(), c.bmp.fileHeader);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->Width(), c.bmp.width);
        EXPECT_EQ(image->Height(), std::abs(c.bmp.height));
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x) {
                EXPECT_EQ(image->Color(x, y), c.colour(x, y)) << x << ", " << y;
                // The index is the stored value even when the table is too short for it: with 6
                // colours, a pixel of 9 has index 9 and the colour black.
                EXPECT_EQ(image->Index(x, y), c.index < 0 ? -1 : static_cast<int>(c.bmp.pixel(x, y))) << x << ", " << y;
            }
    }
}

TEST(BmpImage, RefusesWhatDoesNotFitOrIsNotReadHere)
{
    // Change alters the fixture before the bytes are built, so the image is consistent with it;
    // damage edits the finished bytes, so a header can contradict the data behind it.
    struct Case {
        const char* name;
        std::function<void(BmpFixture&)> change;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    auto none = [](BmpFixture&) {};
    auto keep = [](std::vector<uint8_t>&) {};
    // Returns an edit that stores v least significant byte first. Offsets 10, 14, 18 and 22 are
    // the pixel offset, header size, width and height of a file with its file header.
    auto patch32 = [](size_t at, uint32_t v) {
        return [at, v](std::vector<uint8_t>& b) {
            for (int i = 0; i < 4; ++i)
                b[at + i] = static_cast<uint8_t>(v >> (8 * i));
        };
    };
    const Case cases[] = {
        {"not BM", none, [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"header size 20", none, patch32(14, 20)},
        {"header longer than the data", none, patch32(14, 4000)},
        {"width 0", [](BmpFixture& f) { f.width = 0; }, keep},
        {"height 0", [](BmpFixture& f) { f.height = 0; }, keep},
        {"2 bits", [](BmpFixture& f) { f.bitCount = 2; }, keep},
        {"run-length compression",
         [](BmpFixture& f) {
             f.bitCount = 8;
             f.table.assign(256, 0);
             f.compression = 1;
         },
         keep},
        {"masks on 24 bits",
         [](BmpFixture& f) {
             f.compression = 3;
             f.masks = {1, 2, 3};
         },
         keep},
        {"300 colours",
         [](BmpFixture& f) {
             f.bitCount = 8;
             f.table.assign(256, 0);
             f.colorsUsed = 300;
         },
         keep},
        {"table past the end",
         [](BmpFixture& f) {
             // 256 entries need 1024 bytes after the 54 bytes of headers; the cut leaves 500,
             // enough for 125.
             f.bitCount = 8;
             f.table.assign(256, 0);
         },
         [](std::vector<uint8_t>& b) { b.resize(54 + 500); }},
        {"pixels one byte short", none, [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"pixel offset past the end", none, patch32(10, 1 << 30)},
        {"a height no data can hold",
         [](BmpFixture& f) {
             // The fixture stays at one pixel and the height is patched in afterwards, so no huge
             // image is built. At 4 bytes a row, 0x7FFFFFFF rows need more than 32 bits can count.
             f.width = 1;
             f.height = 1;
             f.bitCount = 32;
         },
         patch32(22, 0x7FFFFFFF)},
        {"the lowest height",
         [](BmpFixture& f) {
             // As a signed value this is -2147483648, whose absolute value does not fit in 32
             // bits, and 4 bytes times 2^31 rows would wrap to 0 there.
             f.width = 1;
             f.height = 1;
             f.bitCount = 32;
         },
         patch32(22, 0x80000000)},
        {"a width no data can hold", none, patch32(18, 0x7FFFFFFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpFixture f;
        c.change(f);
        std::vector<uint8_t> bytes = f.Build();
        c.damage(bytes);
        EXPECT_FALSE(BmpImage::Read(bytes, true).has_value());
    }
    EXPECT_FALSE(BmpImage::Read({}, true).has_value());
    EXPECT_FALSE(BmpImage::Read({}, false).has_value());
}

// Tools that rewrite a file in place find its table and rows where the header puts them.
TEST(BmpImage, TellsWhereTheTableAndTheRowsLie)
{
    BmpFixture bmp;
    bmp.width = 5;
    bmp.height = -2;
    bmp.bitCount = 8;
    bmp.colorsUsed = 3;
    bmp.table = {0x010203, 0x040506, 0x070809};
    bmp.pixel = [](int x, int y) { return static_cast<uint32_t>((x + y) % 3); };
    const auto bytes = bmp.Build();
    const auto image = BmpImage::Read(bytes, true);
    ASSERT_TRUE(image);
    const auto& where = image->Where();
    EXPECT_EQ(where.headerSize, 40u);
    EXPECT_EQ(where.tableOffset, 54u);
    // Three entries of 4 bytes follow the headers, so the pixels start at 66. Rows of 5 bytes are
    // padded to 8.
    EXPECT_EQ(where.pixelOffset, 54u + 12);
    EXPECT_EQ(where.stride, 8u);
    EXPECT_TRUE(image->TopDown());
    EXPECT_TRUE(image->HeadBeforePixels());
    // Entries are stored blue first, so 0x040506 begins with 0x06 at offset 58. Pixel (4, 1) lies
    // at 66 + 8 + 4 = 78, because the rows run top-down, and holds (4 + 1) % 3 = 2.
    EXPECT_EQ(bytes[where.tableOffset + 4], 0x06) << "entry 1 blue";
    EXPECT_EQ(bytes[where.pixelOffset + where.stride + 4], 2) << "pixel (4, 1)";

    // Pixels said to start inside the table, and an old 12-byte header: read, but their head
    // is not one to rewrite.
    auto overlapping = bytes;
    // Replacing the low byte is enough, since the offset was 66; the new 58 falls inside the
    // table, which spans 54 to 65.
    overlapping[10] = 54 + 4;
    const auto inside = BmpImage::Read(overlapping, true);
    ASSERT_TRUE(inside);
    EXPECT_FALSE(inside->HeadBeforePixels());
    bmp.headerSize = 12;
    // The 12-byte header cannot express a negative height, so the rows go back to bottom-up.
    bmp.height = 2;
    bmp.table.assign(256, 0);
    const auto old = BmpImage::Read(bmp.Build(), true);
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->HeadBeforePixels());
}
