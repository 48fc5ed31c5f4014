/*
 * Draws the marker pictures in code and makes them available as sprites. Picture paints a square
 * cell of ink numbers, BuildMarkerSprite wraps it into a sprite image, and RegisterMarkerSprites
 * adds the images to a resource module. MarkerSprites registers them with the program if needed,
 * then loads one sprite per id. The order of kMarkerIds ties images, ids and loaded sprites
 * together by index.
 */
#include "propwright/placement/marker_sprites.h"

#include "library/resource_module.h"
#include "library/sprite.h"
#include "library/sprite_builder.h"

#include <string>

using namespace library;

namespace propwright::placement {

namespace {

constexpr int kSide = 32;
using Cell = std::array<uint8_t, kSide * kSide>;

// These values are stored in the cells and index kInks, so both lists must keep the same order. A
// value-initialised Cell is all kClear.
enum Ink : uint8_t { kClear = 0, kBlack, kWhite, kRed, kYellow, kGreen, kCyan, kBlue, kMagenta };
constexpr std::array<uint32_t, 9> kInks = {0x000000, 0x101010, 0xFFFFFF, 0xFF3030, 0xFFE040,
                                           0x30D030, 0x30E0E0, 0x4060FF, 0xE040E0};

// Drops points outside the cell, so the shapes built on it need no clipping of their own.
void Put(Cell& c, int x, int y, Ink ink)
{
    if (x >= 0 && y >= 0 && x < kSide && y < kSide)
        c[static_cast<size_t>(y * kSide + x)] = ink;
}

void Box(Cell& c, int x0, int y0, int x1, int y1, Ink ink)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Put(c, x, y, ink);
}

void Ring(Cell& c, int radius, int thickness, Ink ink)
{
    const int centre2 = kSide - 1; // twice the centre, so the ring sits on the cell's middle
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Distances are doubled to stay in integers: columns 15 and 16 give -1 and 1, equally
            // far from the middle. The radii are therefore compared as 4 * r * r.
            const int dx = 2 * x - centre2, dy = 2 * y - centre2;
            const int d2 = dx * dx + dy * dy;
            if (d2 <= 4 * radius * radius && d2 >= 4 * (radius - thickness) * (radius - thickness))
                Put(c, x, y, ink);
        }
}

// Every marker stands on a dark disc so that it shows on any floor.
Cell Disc(Ink rim)
{
    Cell c{};
    // Thickness equal to the radius brings the inner bound to 0 and fills the disc. The rim comes
    // second because it overwrites the outer part.
    Ring(c, 15, 15, kBlack);
    Ring(c, 15, 2, rim);
    return c;
}

Cell Picture(int id)
{
    switch (id) {
    case kMarkerFallback: {
        Cell c{};
        Ring(c, 12, 2, kRed);
        Box(c, 15, 2, 16, 29, kRed);
        Box(c, 2, 15, 29, 16, kRed);
        return c;
    }
    case kMarkerHideItem:    // a chest with a plus
    case kMarkerHideOther: { // a chest with a wheel
        const bool item = id == kMarkerHideItem;
        const Ink ink = item ? kYellow : kCyan;
        Cell c = Disc(ink);
        Box(c, 8, 11, 23, 22, ink);
        if (item) {
            Box(c, 15, 13, 16, 20, kBlack);
            Box(c, 12, 16, 19, 17, kBlack);
        } else {
            Box(c, 11, 14, 20, 19, kBlack);
            Box(c, 13, 15, 18, 18, ink);
        }
        return c;
    }
    case kMarkerWarp: {
        Cell c = Disc(kMagenta);
        Ring(c, 10, 2, kMagenta);
        Ring(c, 5, 2, kWhite);
        return c;
    }
    case kMarkerSound: { // a loudspeaker
        Cell c = Disc(kGreen);
        Box(c, 8, 13, 12, 18, kGreen);
        // Each column is two pixels taller than the last, from rows 13 to 18 at column 13 to rows
        // 7 to 24 at column 19.
        for (int i = 0; i < 7; ++i)
            Box(c, 13 + i, 13 - i, 13 + i, 18 + i, kGreen);
        Box(c, 22, 12, 23, 19, kWhite);
        return c;
    }
    case kMarkerText: { // a T
        Cell c = Disc(kWhite);
        Box(c, 8, 8, 23, 10, kWhite);
        Box(c, 14, 8, 17, 24, kWhite);
        return c;
    }
    case kMarkerParallax: { // layers
        Cell c = Disc(kBlue);
        for (int i = 0; i < 3; ++i)
            Box(c, 7 + 2 * i, 9 + 5 * i, 20 + 2 * i, 11 + 5 * i, i == 1 ? kWhite : kBlue);
        return c;
    }
    default: return Cell{};
    }
}

bool IsMarker(int id)
{
    for (int marker : kMarkerIds)
        if (marker == id)
            return true;
    return false;
}

} // namespace

std::vector<uint8_t> BuildMarkerSprite(int id)
{
    if (!IsMarker(id))
        return {};
    SpriteBuilder builder("marker" + std::to_string(id), kSide, kSide, kInks);
    builder.AddFrame(Picture(id));
    return builder.Build();
}

void RegisterMarkerSprites(ResourceModule& module)
{
    // Built once and shared by later registrations. The array is never deleted, so its bytes
    // remain valid even during static destruction at exit.
    static const auto* images = [] {
        auto* all = new std::array<std::vector<uint8_t>, kMarkerIds.size()>;
        for (size_t i = 0; i < kMarkerIds.size(); ++i)
            (*all)[i] = BuildMarkerSprite(kMarkerIds[i]);
        return all;
    }();
    for (size_t i = 0; i < kMarkerIds.size(); ++i)
        module.Add("CFS", kMarkerIds[i], (*images)[i]);
}

MarkerSprites::MarkerSprites()
{
    ResourceModule& program = ResourceModule::Program();
    // All markers are registered together, so finding the fallback stands for finding the whole
    // set. This must precede the loop, which loads the sprites from the same module.
    if (!program.Find("CFS", kMarkerFallback))
        RegisterMarkerSprites(program);
    for (size_t i = 0; i < kMarkerIds.size(); ++i)
        sprites_[i] = std::make_unique<Sprite>("", &program, kMarkerIds[i], false);
}

// Defaulted here because the header only forward-declares Sprite, and unique_ptr needs the
// complete type to delete it.
MarkerSprites::~MarkerSprites() = default;

Sprite* MarkerSprites::Get(int id) const
{
    for (size_t i = 0; i < kMarkerIds.size(); ++i)
        if (kMarkerIds[i] == id)
            return sprites_[i].get();
    // Index 0 is the fallback only because kMarkerIds begins with it.
    return sprites_[0].get();
}

// Compares addresses, not pictures; null gives false, since every slot was filled by the
// constructor.
bool MarkerSprites::Holds(const Sprite* sprite) const
{
    for (const auto& own : sprites_)
        if (own.get() == sprite)
            return true;
    return false;
}

} // namespace propwright::placement
