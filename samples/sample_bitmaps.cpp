/*
 * Draws the frames of a walking figure and one picture of colour bands in memory, and returns them
 * as named BMP files. SampleBitmaps builds one colour table and hands it to BmpWriter along with
 * pixels that are only indices into it. Nothing is saved here; the caller gets the bytes.
 */
#include "samples/sample_bitmaps.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "library/bmp_writer.h"

using namespace library;

namespace samples {

namespace {

constexpr int kWalkFrames = 8;
constexpr int kFrameSize = 32;

// Entry 0 the backdrop, then a ramp of 255 colours round the colour wheel.
std::array<uint8_t, 1024> WheelTable()
{
    std::array<uint8_t, 1024> table{};
    table[0] = 0x40; // a dull blue backdrop (blue, green, red)
    table[1] = 0x30;
    table[2] = 0x20;
    // Entry 1 sits at angle 0, with red 255 and green and blue 63; green peaks a third of a turn
    // on, at entry 86. Dividing by 255 leaves entry 255 one step short of a full turn, so it does
    // not repeat entry 1.
    for (int i = 1; i < 256; ++i) {
        const double angle = (i - 1) * 6.283185307179586 / 255.0;
        table[i * 4 + 2] = static_cast<uint8_t>(127.5 + 127.5 * std::cos(angle));
        table[i * 4 + 1] = static_cast<uint8_t>(127.5 + 127.5 * std::cos(angle - 2.0943951023931957));
        table[i * 4 + 0] = static_cast<uint8_t>(127.5 + 127.5 * std::cos(angle + 2.0943951023931957));
    }
    return table;
}

// A figure with a round head and legs that swing with the frame.
std::vector<uint8_t> WalkFrame(int frame)
{
    std::vector<uint8_t> pixels(kFrameSize * kFrameSize, 0);
    auto put = [&](int x, int y, uint8_t index) {
        if (x >= 0 && y >= 0 && x < kFrameSize && y < kFrameSize)
            pixels[static_cast<size_t>(y) * kFrameSize + x] = index;
    };
    const uint8_t body = static_cast<uint8_t>(1 + frame * 30);
    for (int y = 3; y < 11; ++y)
        for (int x = 12; x < 20; ++x)
            if ((x - 15.5) * (x - 15.5) + (y - 6.5) * (y - 6.5) < 16)
                put(x, y, 200);
    for (int y = 11; y < 21; ++y)
        for (int x = 13; x < 19; ++x)
            put(x, y, body);
    // Runs -2, -1, 0, 1, 2, 1, 0, -1 over the eight frames, so the last leads back into the first.
    // With swing 2, the lowest row y = 29 gets step 4 and the legs have crossed.
    const int swing = frame < kWalkFrames / 2 ? frame - 2 : 6 - frame;
    for (int y = 21; y < 30; ++y) {
        const int step = (y - 21) * swing / 4;
        put(14 + step, y, 120);
        put(15 + step, y, 120);
        put(17 - step, y, 90);
        put(18 - step, y, 90);
    }
    return pixels;
}

// The whole wheel in bands, with a swatch of every entry along the foot.
std::vector<uint8_t> HuesPicture(int width, int height)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
    // Only the foot starts at entry 0; the bands above start at 1 and so leave out the backdrop.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] =
                static_cast<uint8_t>(y < height - 8 ? 1 + (x * 255 / width) : (x * 256 / width));
    return pixels;
}

} // namespace

std::vector<SampleBitmap> SampleBitmaps()
{
    const auto table = WheelTable();
    const std::string folder = std::string(kSampleBitmapFolder) + "/";
    std::vector<SampleBitmap> bitmaps;
    for (int k = 0; k < kWalkFrames; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "walk%03d.bmp", k);
        bitmaps.push_back({folder + name, BmpWriter::Indexed8(kFrameSize, kFrameSize, WalkFrame(k), table)});
    }
    constexpr int kHuesWidth = 61; // rows padded to 64 bytes
    constexpr int kHuesHeight = 40;
    bitmaps.push_back({folder + "hues.bmp",
                       BmpWriter::Indexed8(kHuesWidth, kHuesHeight, HuesPicture(kHuesWidth, kHuesHeight), table)});
    return bitmaps;
}

} // namespace samples
