#pragma once
// Sprites for the preview tests, and reading back the picture a preview showed.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/tests/sprite_fixture.h"

namespace preview_fixture {

// Frame i of a test sprite is a solid 8 x 8 box of this colour (0x00RRGGBB).
inline uint32_t FrameColor(int frame)
{
    static const uint32_t colors[] = {0xF80000, 0x00FC00, 0x0000F8, 0xF8FC00, 0x00FCF8, 0xF800F8};
    return colors[frame % 6];
}

// The file image of a sprite of `frames` frames in one row, 8 x 8 cells, each frame a box of
// FrameColor filling its cell; `animationTime` in centiseconds.
inline std::vector<uint8_t> SpriteBytes(int frames, int16_t animationTime)
{
    SpriteFixture f;
    f.animationTime = animationTime;
    f.frameWidth = 8;
    f.frameHeight = 8;
    f.rows = 1;
    f.columns = static_cast<int16_t>(std::max(frames, 1));
    f.lightCount = 0;
    f.shadowCount = 0;
    f.compileFlags = 0;
    f.userPaletteLength = 0;
    f.extra.clear();
    for (int i = 0; i < frames; ++i) {
        const int index = 10 + i;
        const uint32_t c = FrameColor(i);
        f.palette[4 * index] = static_cast<uint8_t>(c);
        f.palette[4 * index + 1] = static_cast<uint8_t>(c >> 8);
        f.palette[4 * index + 2] = static_cast<uint8_t>(c >> 16);
        f.frames.push_back(AddRleFrame(f.pixels, 0, 0, std::vector<uint8_t>(64, static_cast<uint8_t>(index)), 8, 8));
    }
    return f.Build();
}

// That sprite, loaded.
inline std::unique_ptr<Sprite> MakeSprite(int frames, int16_t animationTime)
{
    return std::make_unique<Sprite>(SpriteBytes(frames, animationTime), false);
}

// The 16-bit pixel a shown colour stands for.
inline uint16_t Shown16(const QImage& image, int x, int y, int format = kPixelFormat565)
{
    const QRgb c = image.pixel(x, y);
    return static_cast<uint16_t>(format == kPixelFormat555 ? (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3
                                                           : (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3);
}

inline QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace preview_fixture
