#pragma once
// Builds sprite file images byte by byte in the layout of each file version, and run-length
// codes boxes of pixel values the way the sprite compiler does.
#include "library/sprite_builder.h"
#include "library/sprite_frame.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct SpriteFixture {
    int16_t version = 5;
    int16_t frameCount = -1;     // -1: the number of frames
    int32_t pixelDataSize = -1;  // -1: the size of the pixel data
    int16_t extraDataBytes = -1; // -1: the size of the extra data
    int16_t animationTime = 12, frameWidth = 8, frameHeight = 6, rows = 2, columns = 2;
    int16_t lightCount = 32, shadowCount = 8, ySortAdjust = -3;
    int32_t compileFlags = 0x21;
    int16_t blitMode = 3, rowMeaning = 1, reserved1 = 0;
    uint8_t maxSolidIndex = 200, sortTransform = 2, userPaletteStart = 16, userPaletteLength = 8;
    std::string name = "hero";
    std::string info = "walks about";
    uint8_t tintExcludeStart = 0, tintExcludeLength = 0;
    uint8_t reservedFill = 0; // fills the reserved bytes of a version-5 header
    std::array<uint8_t, 1024> palette{};
    std::vector<uint8_t> extra;
    std::vector<library::SpriteFrame> frames;
    std::vector<uint8_t> pixels;

    std::vector<uint8_t> Build() const
    {
        std::vector<uint8_t> b;
        I16(b, version);
        const int16_t count = frameCount >= 0 ? frameCount : static_cast<int16_t>(frames.size());
        const int32_t size = pixelDataSize >= 0 ? pixelDataSize : static_cast<int32_t>(pixels.size());
        const int16_t extraBytes = extraDataBytes >= 0 ? extraDataBytes : static_cast<int16_t>(extra.size());
        if (version >= 5) {
            I32(b, size);
            for (int16_t v : {count, animationTime, frameWidth, frameHeight, rows, columns, lightCount, shadowCount,
                              extraBytes, ySortAdjust})
                I16(b, v);
            I32(b, compileFlags);
            I16(b, blitMode);
            I16(b, rowMeaning);
            I16(b, reserved1);
            b.insert(b.end(), {maxSolidIndex, sortTransform, userPaletteStart, userPaletteLength});
            Text(b, name, 32);
            Text(b, info, 48);
            b.insert(b.end(), {tintExcludeStart, tintExcludeLength});
            b.insert(b.end(), 60, reservedFill);
            I16(b, static_cast<int16_t>(reservedFill));
        } else {
            for (int16_t v :
                 {count, animationTime, frameWidth, frameHeight, rows, columns, lightCount, shadowCount, extraBytes})
                I16(b, v);
            b.push_back(static_cast<uint8_t>(compileFlags));
            b.push_back(maxSolidIndex);
            if (version <= 2) {
                b.insert(b.end(), 6, 0xA5); // never read
                I32(b, size);
            } else {
                I32(b, size);
                Text(b, name, 16);
                b.push_back(static_cast<uint8_t>(blitMode));
                b.push_back(static_cast<uint8_t>(rowMeaning));
                I16(b, ySortAdjust);
                b.insert(b.end(), {sortTransform, userPaletteStart, userPaletteLength});
                if (version == 3) {
                    b.insert(b.end(), 9, 0xA5);
                } else {
                    Text(b, info, 48);
                    b.insert(b.end(), 32, 0xA5);
                }
            }
        }
        b.insert(b.end(), palette.begin(), palette.end());
        b.insert(b.end(), extra.begin(), extra.end());
        for (const library::SpriteFrame& f : frames) {
            I16(b, f.x);
            I16(b, f.y);
            I16(b, f.width);
            I16(b, f.height);
            I32(b, f.offset);
        }
        b.insert(b.end(), pixels.begin(), pixels.end());
        return b;
    }

    static void I16(std::vector<uint8_t>& b, int16_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    static void I32(std::vector<uint8_t>& b, int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
    // Text in a field of that width; a text as long as the field has no terminator.
    static void Text(std::vector<uint8_t>& b, const std::string& s, size_t width)
    {
        std::vector<uint8_t> field(width, 0);
        std::memcpy(field.data(), s.data(), std::min(s.size(), width));
        b.insert(b.end(), field.begin(), field.end());
    }
};

// Run-length codes a box of w x h pixel values (0 is transparent): the row length table, then
// the rows' codes.
inline std::vector<uint8_t> EncodeRle(const std::vector<uint8_t>& box, int w, int h)
{
    return library::SpriteBuilder::EncodeCell(box, w, h);
}

// Appends a coded box to the pixel data and answers its frame entry.
inline library::SpriteFrame AddRleFrame(std::vector<uint8_t>& pixels, int16_t x, int16_t y,
                                        const std::vector<uint8_t>& box, int w, int h)
{
    library::SpriteFrame f{x, y, static_cast<int16_t>(w), static_cast<int16_t>(h), static_cast<int32_t>(pixels.size())};
    const std::vector<uint8_t> code = EncodeRle(box, w, h);
    pixels.insert(pixels.end(), code.begin(), code.end());
    return f;
}

// A palette whose entry i is (blue i, green 255 - i, red i * 3, reserved i ^ 0x5A).
inline std::array<uint8_t, 1024> FixturePalette()
{
    std::array<uint8_t, 1024> p{};
    for (int i = 0; i < 256; ++i) {
        p[4 * i] = static_cast<uint8_t>(i);
        p[4 * i + 1] = static_cast<uint8_t>(255 - i);
        p[4 * i + 2] = static_cast<uint8_t>(i * 3);
        p[4 * i + 3] = static_cast<uint8_t>(i ^ 0x5A);
    }
    return p;
}

// A 2 x 2 sprite of run-length frames: frame 3 mirrors frame 0 and shares its data.
inline SpriteFixture TwoByTwoFixture()
{
    SpriteFixture s;
    s.palette = FixturePalette();
    s.extra = {1, 2, 3};
    auto box = [](int w, int h, int seed) {
        std::vector<uint8_t> b(static_cast<size_t>(w * h));
        for (int i = 0; i < w * h; ++i)
            b[i] = (i + seed) % 3 == 0 ? 0 : static_cast<uint8_t>(1 + (i * 7 + seed) % 250);
        return b;
    };
    s.frames.push_back(AddRleFrame(s.pixels, 1, 0, box(6, 5, 1), 6, 5));
    s.frames.push_back(AddRleFrame(s.pixels, 0, 1, box(8, 4, 2), 8, 4));
    s.frames.push_back(AddRleFrame(s.pixels, 2, 2, box(3, 3, 3), 3, 3));
    library::SpriteFrame mirrored = s.frames[0];
    mirrored.width = static_cast<int16_t>(-mirrored.width);
    s.frames.push_back(mirrored);
    return s;
}
