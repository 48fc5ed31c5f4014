#include "samples/sample_sprites.h"

#include "library/sprite_builder.h"
#include "samples/sample_canvas.h"
#include "samples/content/sample_names.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

using namespace library;

namespace samples {

namespace {

constexpr int kSide = 24;
constexpr int kCentre = kSide / 2;
constexpr int kFrames = 4;

// Palette indices of the sample art; 0 is transparent.
enum Ink : uint8_t {
    kClear = 0,
    kWhite,
    kOutline,
    kRed,
    kOrange,
    kYellow,
    kGreen,
    kDarkGreen,
    kCyan,
    kBlue,
    kMagenta,
    kGrey,
    kDarkGrey,
    kBrown,
};

constexpr std::array<uint32_t, 14> kPalette = {
    0x000000, 0xFFFFFF, 0x181818, 0xE02020, 0xFF9000, 0xFFE040, 0x30C030,
    0x106010, 0x40E0FF, 0x3050E0, 0xE040E0, 0xA0A0A0, 0x505050, 0x8B5A2B,
};

using Draw = void (*)(SampleCanvas&, int frame, int row);

SampleMember Build(const char* name, Draw draw, int rows = 1, int16_t animationTime = 10)
{
    SpriteBuilder builder(name, kSide, kSide, kPalette);
    for (int row = 0; row < rows; ++row)
        for (int frame = 0; frame < kFrames; ++frame) {
            SampleCanvas canvas(kSide, kSide);
            draw(canvas, frame, row);
            builder.AddFrame(canvas.Pixels());
        }
    builder.SetRows(rows);
    builder.SetAnimationTime(animationTime);
    return {std::string(name) + ".cfs", builder.Build()};
}

// A coin turning about its upright axis.
void Coin(SampleCanvas& c, int frame, int)
{
    static constexpr int kWidths[kFrames] = {9, 6, 2, 6};
    c.FillEllipse(kCentre, kCentre, kWidths[frame], 9, kYellow, kOrange);
    if (kWidths[frame] > 4)
        c.FillRect(kCentre - 1, kCentre - 4, kCentre + 1, kCentre + 4, kOrange);
}

// A power cell filling up.
void Cell(SampleCanvas& c, int frame, int)
{
    c.FillRect(9, 2, 14, 4, kGrey);
    c.FillRect(6, 4, 17, 21, kOutline);
    c.FillRect(7, 5, 16, 20, kDarkGreen);
    for (int bar = 0; bar <= frame; ++bar)
        c.FillRect(8, 17 - 4 * bar, 15, 19 - 4 * bar, kGreen);
}

// A rifle with a muzzle flash every other frame.
void Rifle(SampleCanvas& c, int frame, int)
{
    c.FillRect(2, 10, 19, 12, kGrey);
    c.FillRect(2, 13, 7, 18, kBrown);
    c.FillRect(10, 13, 11, 15, kDarkGrey);
    if (frame % 2 == 1) {
        c.Line(20, 11, 23, 11, kYellow);
        c.Line(20, 9, 23, 7, kOrange);
        c.Line(20, 13, 23, 15, kOrange);
    }
}

// A bolt of energy flying right, pulsing.
void Bolt(SampleCanvas& c, int frame, int)
{
    static constexpr int kRadii[kFrames] = {4, 5, 6, 5};
    const int r = kRadii[frame];
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (std::abs(dx) + std::abs(dy) <= r)
                c.Put(kCentre + 4 + dx, kCentre + dy, std::abs(dx) + std::abs(dy) < r - 1 ? kWhite : kCyan);
    c.Line(1, kCentre, kCentre + 4 - r, kCentre, kCyan);
}

// An explosion: a flash that grows into a ring of smoke.
void Blast(SampleCanvas& c, int frame, int)
{
    static constexpr Ink kInks[kFrames] = {kYellow, kOrange, kRed, kDarkGrey};
    const int outer = 3 + 3 * frame;
    if (frame == 0)
        c.FillEllipse(kCentre, kCentre, outer, outer, kWhite, kYellow);
    else
        c.Ring(kCentre, kCentre, outer - 2, outer, kInks[frame]);
    if (frame == 1)
        c.FillEllipse(kCentre, kCentre, 3, 3, kYellow, kOrange);
}

// A repair kit whose cross blinks.
void Kit(SampleCanvas& c, int frame, int)
{
    c.FillRect(9, 3, 14, 5, kDarkGrey);
    c.FillRect(3, 6, 20, 20, kOutline);
    c.FillRect(4, 7, 19, 19, kWhite);
    const Ink cross = frame % 2 == 0 ? kRed : kMagenta;
    c.FillRect(10, 9, 13, 17, cross);
    c.FillRect(7, 11, 16, 14, cross);
}

// A spark turning by an eighth of a turn each frame.
void Spark(SampleCanvas& c, int frame, int)
{
    const int reach = frame % 2 == 0 ? 10 : 8;
    if (frame % 2 == 0) {
        c.Line(kCentre - reach, kCentre, kCentre + reach, kCentre, kYellow);
        c.Line(kCentre, kCentre - reach, kCentre, kCentre + reach, kYellow);
    } else {
        c.Line(kCentre - reach, kCentre - reach, kCentre + reach, kCentre + reach, kOrange);
        c.Line(kCentre - reach, kCentre + reach, kCentre + reach, kCentre - reach, kOrange);
    }
    c.FillEllipse(kCentre, kCentre, 2, 2, kWhite, kYellow);
}

// A warp gate with a light running round it.
void Gate(SampleCanvas& c, int frame, int)
{
    static constexpr int kSpots[kFrames][2] = {{0, -8}, {8, 0}, {0, 8}, {-8, 0}};
    c.Ring(kCentre, kCentre, 7, 9, kBlue);
    c.FillEllipse(kCentre + kSpots[frame][0], kCentre + kSpots[frame][1], 2, 2, kWhite, kCyan);
}

// A shield plate with a glint moving across it.
void Plate(SampleCanvas& c, int frame, int)
{
    c.FillEllipse(kCentre, kCentre, 8, 10, kGrey, kDarkGrey);
    c.FillEllipse(kCentre, kCentre, 2, 2, kDarkGrey, kOutline);
    const int glint = 7 + 2 * frame;
    c.Line(glint, 5, glint + 2, 9, kWhite);
}

// A book whose page turns.
void Book(SampleCanvas& c, int frame, int)
{
    c.FillRect(3, 4, 20, 19, kBrown);
    c.FillRect(5, 5, 11, 18, kWhite);
    c.FillRect(12, 5, 18, 18, kWhite);
    c.Line(11, 4, 11, 19, kOutline);
    // The turning page, from flat on the right to flat on the left.
    static constexpr int kPageTips[kFrames] = {18, 15, 8, 5};
    c.Line(12, 12, kPageTips[frame], 7, kDarkGrey);
    for (int y = 8; y <= 16; y += 2)
        c.Line(6, y, 10, y, kGrey);
}

// A rover; row 0 drives right, row 1 left, the wheels turning.
void Rover(SampleCanvas& c, int frame, int row)
{
    auto x = [row](int at) { return row == 0 ? at : kSide - 1 - at; };
    c.FillRect(std::min(x(2), x(21)), 9, std::max(x(2), x(21)), 15, kGreen);
    c.FillRect(std::min(x(12), x(18)), 5, std::max(x(12), x(18)), 9, kDarkGreen);
    c.Put(x(17), 7, kCyan);
    for (int wheel : {6, 17}) {
        c.FillEllipse(x(wheel), 17, 3, 3, kDarkGrey, kOutline);
        // The spoke's end goes round the wheel.
        static constexpr int kSpoke[kFrames][2] = {{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
        const int dx = row == 0 ? kSpoke[frame][0] : -kSpoke[frame][0];
        c.Line(x(wheel), 17, x(wheel) + dx, 17 + kSpoke[frame][1], kGrey);
    }
}

// A gun turret sweeping round.
void Turret(SampleCanvas& c, int frame, int)
{
    static constexpr int kAim[kFrames][2] = {{10, 0}, {7, 7}, {0, 10}, {-7, 7}};
    c.FillEllipse(kCentre, kCentre, 6, 6, kGrey, kDarkGrey);
    c.Line(kCentre, kCentre, kCentre + kAim[frame][0], kCentre + kAim[frame][1], kOutline);
    c.FillEllipse(kCentre, kCentre, 2, 2, kDarkGrey, kOutline);
}

// A tower with a warning light that blinks.
void Tower(SampleCanvas& c, int frame, int)
{
    c.FillRect(3, 3, 20, 20, kOutline);
    c.FillRect(4, 4, 19, 19, kGrey);
    c.FillRect(7, 7, 16, 16, kDarkGrey);
    c.FillEllipse(kCentre, kCentre, 2, 2, frame < 2 ? kRed : kDarkGrey, kOutline);
}

} // namespace

std::vector<SampleMember> SampleItemSprites()
{
    return {
        Build(kSampleCoin, Coin),         Build(kSampleCell, Cell),   Build(kSampleRifle, Rifle),
        Build(kSampleBolt, Bolt, 1, 5),   Build(kSampleBlast, Blast), Build(kSampleKit, Kit, 1, 25),
        Build(kSampleSpark, Spark, 1, 5), Build(kSampleGate, Gate),   Build(kSamplePlate, Plate),
        Build(kSampleBook, Book, 1, 20),
    };
}

std::vector<SampleMember> SampleVehicleSprites()
{
    return {Build(kSampleRover, Rover, 2), Build(kSampleTurret, Turret, 1, 20), Build(kSampleTower, Tower, 1, 40)};
}

} // namespace samples
