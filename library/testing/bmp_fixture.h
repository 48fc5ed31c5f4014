/*
 * Turns a set of plain fields into the bytes of a BMP image for tests. Build assembles the info
 * header, masks and colour table first, because the file header that precedes them states their
 * total size, and then appends the rows from the pixel function. Field values are written without
 * being checked against each other, so a caller can also describe an inconsistent image.
 */
#pragma once
// Writes BMP images byte by byte: the file header (optional), an info header of the asked
// size, masks, a colour table and the rows, padded to 4 bytes, bottom-up unless the height is
// negative.
#include <cstdint>
#include <functional>
#include <vector>

struct BmpFixture {
    int width = 3;
    int height = 2; // negative: top-down
    int bitCount = 24;
    uint32_t compression = 0;
    uint32_t headerSize = 40;
    std::vector<uint32_t> masks; // written after a 40-byte header, inside longer ones
    std::vector<uint32_t> table; // 0x00RRGGBB
    // Written as given, not derived from the size of table.
    uint32_t colorsUsed = 0;
    bool fileHeader = true;
    // The stored value of pixel (x, y), y counted from the top.
    std::function<uint32_t(int x, int y)> pixel = [](int x, int y) { return static_cast<uint32_t>(x * 40 + y * 90); };

    std::vector<uint8_t> Build() const
    {
        std::vector<uint8_t> b;
        const int rows = height < 0 ? -height : height;
        // Rounds the row's bits up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 +
        // 31) / 32 = 3 units, 12 bytes.
        const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
        std::vector<uint8_t> info;
        U32(info, headerSize);
        // The 12-byte header has 16-bit dimensions and no compression field, and masks are not
        // written with it.
        if (headerSize == 12) {
            U16(info, static_cast<uint16_t>(width));
            U16(info, static_cast<uint16_t>(height));
            U16(info, 1);
            U16(info, static_cast<uint16_t>(bitCount));
        } else {
            U32(info, static_cast<uint32_t>(width));
            U32(info, static_cast<uint32_t>(height));
            U16(info, 1);
            U16(info, static_cast<uint16_t>(bitCount));
            U32(info, compression);
            U32(info, static_cast<uint32_t>(stride * rows));
            U32(info, 2835);
            U32(info, 2835);
            U32(info, colorsUsed);
            U32(info, 0);
            for (uint32_t m : masks)
                if (headerSize > 40)
                    U32(info, m);
            // Pads the header with zeros to the stated size, or cuts it. Masks after a 40-byte
            // header must be added later, or this would remove them.
            info.resize(headerSize, 0);
            if (headerSize == 40)
                for (uint32_t m : masks)
                    U32(info, m);
        }
        // Entries are stored blue, green, red, with a fourth zero byte except after the 12-byte
        // header.
        for (uint32_t c : table) {
            info.push_back(static_cast<uint8_t>(c));
            info.push_back(static_cast<uint8_t>(c >> 8));
            info.push_back(static_cast<uint8_t>(c >> 16));
            if (headerSize != 12)
                info.push_back(0);
        }
        if (fileHeader) {
            b.push_back('B');
            b.push_back('M');
            // The file header itself takes 14 bytes. The default 3 x 2 image has its pixels at 14
            // + 40 = 54 and is 54 + 12 * 2 = 78 bytes long.
            U32(b, static_cast<uint32_t>(14 + info.size() + stride * rows));
            U32(b, 0);
            U32(b, static_cast<uint32_t>(14 + info.size()));
        }
        b.insert(b.end(), info.begin(), info.end());
        for (int r = 0; r < rows; ++r) {
            // Bottom-up images start with the last row: with 2 rows, r = 0 writes y = 1.
            const int y = height < 0 ? r : rows - 1 - r;
            std::vector<uint8_t> row(stride, 0);
            for (int x = 0; x < width; ++x) {
                const uint32_t v = pixel(x, y);
                switch (bitCount) {
                // The leftmost pixel takes the highest bits of its byte: x = 9 at 1 bit lands in
                // byte 1, bit 6, and an even x at 4 bits takes the upper half.
                case 1: row[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8)); break;
                case 4: row[x / 2] |= static_cast<uint8_t>((v & 15) << (x % 2 ? 0 : 4)); break;
                default:
                    for (int i = 0; i < bitCount / 8; ++i)
                        row[x * bitCount / 8 + i] = static_cast<uint8_t>(v >> (8 * i));
                }
            }
            b.insert(b.end(), row.begin(), row.end());
        }
        return b;
    }

    static void U16(std::vector<uint8_t>& b, uint16_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    static void U32(std::vector<uint8_t>& b, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
};
