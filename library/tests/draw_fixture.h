#pragma once
// Sprites of one or a few frames made for drawing tests, and what their pixels should become:
// the colours of the sprite palette as the blitter sees them, and the frame's cell as the
// decoder (a separate walk of the same code) reads it.
#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/testing/sprite_fixture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Colour i of FixturePalette() as 0x00RRGGBB.
inline uint32_t FixtureColour(int i)
{
    return static_cast<uint32_t>((i * 3 & 0xFF) << 16 | (255 - i) << 8 | i);
}

// The same colour packed in a 16-bit format.
inline uint16_t FixturePixel(int format, int i)
{
    return library::RgbToPixel(format, FixtureColour(i));
}

// A one-frame sprite: a box of w x h values in a cell of cw x ch at (x, y), run-length coded
// (0 transparent) unless raw; 32 light and 8 shadow colours unless the counts say otherwise.
struct OneFrame {
    std::vector<uint8_t> box;
    int w = 0, h = 0;
    int x = 0, y = 0;
    int cw = 0, ch = 0; // 0: the box's size
    bool raw = false;
    int light = 32, shadow = 8;
    int32_t compileFlags = 0;
    bool mirrorX = false, mirrorY = false; // negative entry width or height
    std::array<uint8_t, 1024> palette = FixturePalette();

    // Sets palette colour i to 0x00RRGGBB.
    OneFrame& Colour(int i, uint32_t rgb)
    {
        palette[4 * i] = static_cast<uint8_t>(rgb);
        palette[4 * i + 1] = static_cast<uint8_t>(rgb >> 8);
        palette[4 * i + 2] = static_cast<uint8_t>(rgb >> 16);
        return *this;
    }

    SpriteFixture Fixture() const
    {
        SpriteFixture f;
        f.palette = palette;
        f.frameWidth = static_cast<int16_t>(cw ? cw : w);
        f.frameHeight = static_cast<int16_t>(ch ? ch : h);
        f.rows = f.columns = 1;
        f.lightCount = static_cast<int16_t>(light);
        f.shadowCount = static_cast<int16_t>(shadow);
        f.compileFlags = compileFlags | (raw ? 0x80 : 0);
        f.userPaletteLength = 0;
        library::SpriteFrame frame;
        if (raw) {
            // Raw frames hold the whole cell, frame width bytes a row.
            frame = library::SpriteFrame{0, 0, f.frameWidth, f.frameHeight, 0};
            f.pixels = box;
        } else {
            frame = AddRleFrame(f.pixels, static_cast<int16_t>(x), static_cast<int16_t>(y), box, w, h);
        }
        if (mirrorX)
            frame.width = static_cast<int16_t>(-frame.width);
        if (mirrorY)
            frame.height = static_cast<int16_t>(-frame.height);
        f.frames = {frame};
        return f;
    }
    std::unique_ptr<library::Sprite> Make() const
    {
        return std::make_unique<library::Sprite>(Fixture().Build(), false);
    }
};

// The box's values as the destination should show them at (i, j) of the box drawn at full size,
// mirrored as asked.
inline uint8_t BoxValue(const OneFrame& f, int i, int j, bool mirrorX, bool mirrorY)
{
    const int sx = mirrorX ? f.w - 1 - i : i, sy = mirrorY ? f.h - 1 - j : j;
    return f.box[static_cast<size_t>(sy * f.w + sx)];
}
