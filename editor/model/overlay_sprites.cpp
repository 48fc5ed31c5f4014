#include "editor/model/overlay_sprites.h"

#include "library/resource_module.h"
#include "library/sprite_builder.h"

#include <array>
#include <mutex>

using namespace library;

namespace editor::model {

namespace {

constexpr int kSide = 16;
using Cell = std::array<uint8_t, kSide * kSide>;

// Palette indices of the overlays; 0 is transparent.
enum Ink : uint8_t { kClear = 0, kWhite, kRed, kOrange, kYellow, kGreen, kCyan, kMagenta, kBlue };

constexpr std::array<uint32_t, 9> kInkColours = {
    0x000000, 0xFFFFFF, 0xFF2020, 0xFF9000, 0xFFFF00, 0x20E020, 0x00FFFF, 0xFF40FF, 0x4060FF,
};

// One colour per height level of the solid and slope flags, lowest first.
constexpr std::array<Ink, 5> kLevelInks = {kRed, kOrange, kYellow, kGreen, kCyan};

void Put(Cell& cell, int x, int y, Ink ink)
{
    if (x >= 0 && y >= 0 && x < kSide && y < kSide)
        cell[static_cast<size_t>(y * kSide + x)] = ink;
}

// A shape given by `inside` (x, y): its edge in solid ink and every other row of its inside, so
// the floor beneath stays visible (whole rows keep the coded runs long and the drawing quick).
template <class Inside>
Cell Shape(Ink ink, Inside inside)
{
    Cell cell{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1 || !inside(x - 1, y) ||
                !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (edge || y % 2 == 0)
                Put(cell, x, y, ink);
        }
    return cell;
}

// An arrow through the middle pointing along (dx, dy).
Cell Arrow(int dx, int dy)
{
    Cell cell{};
    for (int t = 2; t <= 13; ++t)
        for (int w = 7; w <= 8; ++w)
            dx != 0 ? Put(cell, t, w, kMagenta) : Put(cell, w, t, kMagenta);
    // The head: from its wide base in the middle, narrowing to the tip at the edge.
    for (int step = 0; step < 6; ++step) {
        const int along = dx + dy > 0 ? 8 + step : 7 - step;
        for (int across = 2 + step; across <= 13 - step; ++across)
            dx != 0 ? Put(cell, along, across, kMagenta) : Put(cell, across, along, kMagenta);
    }
    return cell;
}

Cell PhysicsCell(int value)
{
    if (value >= 26 && value <= 29) {
        static constexpr int kDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}; // right, left, down, up
        return Arrow(kDirections[value - 26][0], kDirections[value - 26][1]);
    }
    if (value < 1 || value > 25)
        return Cell{};
    const Ink ink = kLevelInks[static_cast<size_t>((value - 1) / 5)];
    constexpr int last = kSide - 1;
    switch ((value - 1) % 5) {
    case 0: return Shape(ink, [](int x, int y) { return x >= 0 && y >= 0 && x <= last && y <= last; });
    case 1: return Shape(ink, [](int x, int y) { return x >= 0 && y >= 0 && x + y <= last; });        // upper left
    case 2: return Shape(ink, [](int x, int y) { return x <= last && y >= 0 && y <= x; });            // upper right
    case 3: return Shape(ink, [](int x, int y) { return x >= 0 && y <= last && x <= y; });            // lower left
    default: return Shape(ink, [](int x, int y) { return x <= last && y <= last && x + y >= last; }); // lower right
    }
}

// Digits 2-7 in a 3 x 5 font, one row of three bits per line, most significant bit left.
constexpr uint8_t kDigits[8][5] = {
    {}, {}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
};

Cell VisionCell(int value)
{
    Cell cell{};
    if (value == 0)
        return cell;
    for (int t = 0; t < kSide; ++t) {
        Put(cell, t, 0, kBlue);
        Put(cell, t, kSide - 1, kBlue);
        Put(cell, 0, t, kBlue);
        Put(cell, kSide - 1, t, kBlue);
    }
    if (value == 1) {
        // Opaque: a cross from corner to corner.
        for (int t = 1; t < kSide - 1; ++t) {
            Put(cell, t, t, kBlue);
            Put(cell, kSide - 1 - t, t, kBlue);
        }
        return cell;
    }
    // The value itself, each font pixel two pixels wide and high.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (kDigits[value][row] & (4 >> col))
                for (int k = 0; k < 4; ++k)
                    Put(cell, 5 + 2 * col + k % 2, 3 + 2 * row + k / 2, kWhite);
    return cell;
}

std::vector<uint8_t> BuildOverlay(const char* name, int frames, Cell (*draw)(int))
{
    SpriteBuilder builder(name, kSide, kSide, kInkColours);
    for (int f = 0; f < frames; ++f)
        builder.AddFrame(draw(f));
    // A row per flag: the palette offers each row's frame.
    builder.SetRows(frames);
    return builder.Build();
}

} // namespace

std::vector<uint8_t> BuildPhysicsOverlaySprite()
{
    return BuildOverlay("physics", kPhysicsOverlayFrames, PhysicsCell);
}

std::vector<uint8_t> BuildVisionOverlaySprite()
{
    return BuildOverlay("vision", kVisionOverlayFrames, VisionCell);
}

void RegisterOverlaySprites(ResourceModule& module)
{
    static const std::vector<uint8_t> physics = BuildPhysicsOverlaySprite();
    static const std::vector<uint8_t> vision = BuildVisionOverlaySprite();
    module.Add("CFS", kPhysicsOverlayResource, physics);
    module.Add("CFS", kVisionOverlayResource, vision);
}

void EnsureOverlayResources()
{
    static std::once_flag once;
    std::call_once(once, [] { RegisterOverlaySprites(ResourceModule::Program()); });
}

} // namespace editor::model
