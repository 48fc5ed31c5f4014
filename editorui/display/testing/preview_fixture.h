#pragma once
// A dialog for a preview, sprites for it, and reading back the picture a preview showed.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/testing/sprite_fixture.h"
#include "platform/ui/layout/dialog_template.h"

namespace preview_fixture {

namespace dlg = platform::dlg;

constexpr int kAnimationTime = 1278;

// A dialog with every control a preview works on, at the graphics page's default ids (the
// animation time box at kAnimationTime) and with the page's 164 x 164 preview frame.
inline constexpr platform::ControlSpec kControls[] = {
    dlg::Edit(1007, "Light Permutation"),
    dlg::Edit(1008, "Palette Offset"),
    dlg::Edit(1260, "Hue"),
    dlg::Spin(1264),
    dlg::Edit(1261, "Saturation"),
    dlg::Spin(1265),
    dlg::Edit(1262, "Value"),
    dlg::Spin(1266),
    dlg::Edit(kAnimationTime, "Animation Time"),
    dlg::Edit(1020, "Current Frame", dlg::kReadOnly),
    dlg::Spin(1019, dlg::kWrap),
    dlg::Check(1014, "Display Graphics?"),
    dlg::Check(1016, "Stop Animation?"),
    dlg::Check(1015, "Display Graphic Origin?"),
    dlg::Frame(1024, dlg::kNotify).Size(20, 20),
    dlg::Frame(1025, dlg::kNotify).Size(20, 20),
    dlg::Frame(1026, dlg::kNotify).Size(20, 20),
    dlg::Frame(1027, dlg::kNotify).Size(20, 20),
    dlg::Slider(1151, "Red"),
    dlg::Slider(1152, "Green"),
    dlg::Slider(1153, "Blue"),
    dlg::Check(1154, "Link Sliders?"),
    dlg::ColumnBreak(),
    dlg::Frame(1124).Size(164, 164),
    dlg::Static(1017, "Relative Coordinates ( xxxx, xxxx )"),
};
inline constexpr platform::DialogTemplate kTemplate{900, "Preview", 0, 0, dlg::kChild, kControls};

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
inline std::unique_ptr<library::Sprite> MakeSprite(int frames, int16_t animationTime)
{
    return std::make_unique<library::Sprite>(SpriteBytes(frames, animationTime), false);
}

// The 16-bit pixel a shown colour stands for.
inline uint16_t Shown16(const QImage& image, int x, int y, int format = library::kPixelFormat565)
{
    const QRgb c = image.pixel(x, y);
    return static_cast<uint16_t>(format == library::kPixelFormat555
                                     ? (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3
                                     : (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3);
}

inline QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace preview_fixture
