#pragma once
// A small compiled level and its two archives, written into a test folder: floors of one solid
// ink each (and one 64 x 64 floor in four quadrants), object sprites of several rows whose every
// row is a solid square of its own ink, and the level's tiles, objects and light colours as the
// test sets them.
#include "levels/level_file.h"
#include "levels/testing/object_record_fixture.h"
#include "library/palette_cache.h"
#include "library/sprite.h"
#include "library/sprite_builder.h"
#include "library/testing/blob_fixture.h"
#include <fstream>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace small_level {

// Inks: floors 1-4 (quadrants of the big floor 5-8), object rows from 10 on.
inline std::array<uint32_t, 256> Palette()
{
    std::array<uint32_t, 256> p{};
    for (uint32_t i = 1; i < 256; ++i)
        p[i] = (i * 37 & 0xFF) << 16 | (i * 91 & 0xFF) << 8 | (i * 53 & 0xFF);
    return p;
}

inline std::string SolidSprite(const std::string& name, int side, int rows, uint8_t firstInk)
{
    const auto palette = Palette();
    library::SpriteBuilder builder(name, side, side, palette);
    for (int row = 0; row < rows; ++row)
        builder.AddFrame(std::vector<uint8_t>(static_cast<size_t>(side * side), static_cast<uint8_t>(firstInk + row)));
    builder.SetRows(rows);
    const std::vector<uint8_t> bytes = builder.Build();
    return std::string(bytes.begin(), bytes.end());
}

// 64 x 64 pixels, one ink per 32 x 32 quadrant: 5 top left, 6 top right, 7 bottom left, 8
// bottom right.
inline std::string QuadrantSprite()
{
    const auto palette = Palette();
    library::SpriteBuilder builder("quad", 64, 64, palette);
    std::vector<uint8_t> cell(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            cell[static_cast<size_t>(y * 64 + x)] = static_cast<uint8_t>(5 + (x >= 32) + 2 * (y >= 32));
    builder.AddFrame(cell);
    const std::vector<uint8_t> bytes = builder.Build();
    return std::string(bytes.begin(), bytes.end());
}

// 32 x 32 pixels of ink 3 with every fourth column transparent (x % 4 == 0).
inline std::string HoledSprite()
{
    const auto palette = Palette();
    library::SpriteBuilder builder("holes", 32, 32, palette);
    std::vector<uint8_t> cell(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            cell[static_cast<size_t>(y * 32 + x)] = x % 4 == 0 ? 0 : 3;
    builder.AddFrame(cell);
    const std::vector<uint8_t> bytes = builder.Build();
    return std::string(bytes.begin(), bytes.end());
}

// floors.blo: plain1 (16 x 16, ink 1), plain2 (ink 2), quad (64 x 64), holes (32 x 32).
// things.blo: post (16 x 16, 8 rows, row r ink 10 + r), big (32 x 32, 2 rows, inks 30, 31).
inline void WriteArchives(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "floors.blo", std::ios::binary)
        << BuildArchive(2,
                        {{"plain1.cfs", SolidSprite("plain1", 16, 1, 1)},
                         {"plain2.cfs", SolidSprite("plain2", 16, 1, 2)},
                         {"quad.cfs", QuadrantSprite()},
                         {"holes.cfs", HoledSprite()}});
    std::ofstream(folder / "things.blo", std::ios::binary)
        << BuildArchive(2, {{"post.cfs", SolidSprite("post", 16, 8, 10)}, {"big.cfs", SolidSprite("big", 32, 2, 30)}});
}

// A level of width x height tiles, every tile on level floor `floor`, naming the floors
// plain1, plain2, quad, holes and the object sprites post, big.
inline levels::LevelContents Level(int width, int height, uint8_t floor = 0)
{
    levels::LevelContents level;
    levels::LevelHeader& h = level.header;
    h.version = levels::LevelFile::kVersion;
    h.width = width;
    h.height = height;
    h.left = 2;
    h.top = 3;
    h.lights = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    level.floorSprites = {{"floors.blo", "plain1.cfs"},
                          {"FLOORS.BLO", "plain2.cfs"},
                          {"Floors.blo", "quad.cfs"},
                          {"floors.blo", "holes.cfs"}};
    level.objectSprites = {{"things.blo", "post.cfs"}, {"Things.Blo", "big.cfs"}};
    level.tiles.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * levels::LevelFile::kTileBytes);
    for (size_t i = 0; i < level.tiles.size(); i += levels::LevelFile::kTileBytes)
        level.tiles[i] = floor;
    return level;
}

inline void SetFloor(levels::LevelContents& level, int column, int row, uint8_t floor)
{
    level.tiles[static_cast<size_t>(row * level.header.width + column) * levels::LevelFile::kTileBytes] = floor;
}

// Writes the level (counts taken from its tables) as `name` into `folder`.
inline std::filesystem::path WriteLevel(const std::filesystem::path& folder, levels::LevelContents level,
                                        const std::string& name = "small.lvl")
{
    level.header.objectCount = static_cast<int32_t>(level.objects.size());
    level.header.floorSpriteCount = static_cast<int32_t>(level.floorSprites.size());
    level.header.objectSpriteCount = static_cast<int32_t>(level.objectSprites.size());
    const std::vector<uint8_t> bytes = levels::LevelFile::Write(level);
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The 16-bit colour a sprite draws palette index `ink` in.
inline uint16_t InkOf(const library::Sprite& sprite, uint8_t ink)
{
    return sprite.Palette()->Base()[ink];
}

} // namespace small_level
