/*
 * Builds small BMP images in memory with MakeBmp, reads their colour table back through
 * BmpColorTable::Read and compares status, count and entries. Colours supplies the same values to
 * the image and to the expectation, so a wrong entry points at the reading. A second group starts
 * from one good image, cuts it short or overwrites a header field, and expects Malformed each
 * time.
 */
#include "library/bmp_color_table.h"
#include "library/testing/display_fixture.h"

#include <gtest/gtest.h>

using namespace library;

namespace {

// Blue counts down from 255, so 256 entries in a row differ, and none of them is 0: entry 0 is
// 0x0007FF, entry 1 is 0x3B68FE, and entry 255 has blue 0 but red 0xC5. That keeps real entries
// apart from the zeros expected past the count.
std::vector<uint32_t> Colours(size_t n)
{
    std::vector<uint32_t> c(n);
    for (size_t i = 0; i < n; ++i)
        c[i] = static_cast<uint32_t>((i * 0x3B) & 0xFF) << 16 | static_cast<uint32_t>((i * 0x61 + 7) & 0xFF) << 8 |
            static_cast<uint32_t>(255 - i % 256);
    return c;
}

} // namespace

TEST(BmpColorTable, ReadsTheTableThatFollowsTheHeader)
{
    using Status = BmpColorTable::Status;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool withFileHeader;
        Status status;
        int count;
    };
    const Case cases[] = {
        {"4 bits, count from the depth", MakeBmp(4, 0, Colours(16)), true, Status::Read, 16},
        {"8 bits, count from the depth", MakeBmp(8, 0, Colours(256)), true, Status::Read, 256},
        {"1 bit", MakeBmp(1, 0, Colours(2)), true, Status::Read, 2},
        {"8 bits, 5 colours used", MakeBmp(8, 5, Colours(5)), true, Status::Read, 5},
        {"version 5 header", MakeBmp(8, 7, Colours(7), 124), true, Status::Read, 7},
        {"resource", MakeBmp(4, 3, Colours(3), 40, false), false, Status::Read, 3},
        {"24 bits", MakeBmp(24, 0, {}), true, Status::NoTable, 0},
        {"16 bits with a table", MakeBmp(16, 4, Colours(4)), true, Status::NoTable, 0},
        {"old 12-byte header", MakeBmp(8, 0, Colours(256), 12), true, Status::NoTable, 0},
        {"more than 256 colours", MakeBmp(8, 257, Colours(257)), true, Status::Malformed, 0},
        {"file header expected", MakeBmp(4, 3, Colours(3), 40, false), true, Status::Malformed, 0},
        {"empty", {}, true, Status::Malformed, 0},
        {"only the file header", std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true,
         Status::Malformed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BmpColorTable table = BmpColorTable::Read(c.bytes, c.withFileHeader);
        EXPECT_EQ(table.status, c.status);
        EXPECT_EQ(table.count, c.count);
        const std::vector<uint32_t> expected = Colours(static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(table.colors[i], expected[i]) << i;
        // With NoTable or Malformed the count is 0, so this covers the whole table: a refusal must
        // leave no partly read colours behind.
        for (int i = c.count; i < 256; ++i)
            ASSERT_EQ(table.colors[i], 0u) << i;
    }
}

TEST(BmpColorTable, RefusesHeadersAndTablesThatRunPastTheData)
{
    const std::vector<uint8_t> good = MakeBmp(8, 0, Colours(256));
    // Every cut inside the headers or the table is refused; the image is never read past its end.
    for (size_t size = 0; size < good.size(); ++size) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(BmpColorTable::Read(cut, true).status, BmpColorTable::Status::Malformed) << size;
    }
    struct Case {
        const char* name;
        size_t offset;
        uint32_t value;
    };
    // Offset 14 is the header's size field, right after the 14-byte file header, and 46 is the
    // colour count, 32 bytes into the header. A header of good.size() bytes that starts at 14 ends
    // 14 bytes past the data.
    const Case cases[] = {
        {"header larger than the image", 14, static_cast<uint32_t>(good.size())},
        {"header smaller than its own size field", 14, 3},
        {"colour count far past the data", 46, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = good;
        for (int i = 0; i < 4; ++i)
            bad[c.offset + i] = static_cast<uint8_t>(c.value >> (8 * i));
        EXPECT_EQ(BmpColorTable::Read(bad, true).status, BmpColorTable::Status::Malformed);
    }
}
