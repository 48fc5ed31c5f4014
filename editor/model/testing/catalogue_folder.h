#pragma once
// A working folder of small sprite archives to build a catalogue from: the objects and floors
// the map's tests and benchmarks use.
#include "library/testing/blob_image.h"
#include "library/testing/sprite_fixture.h"
#include "platform/testing_core/test_dir.h"

#include <cstdint>
#include <string>
#include <vector>

// The colour (0x00RRGGBB) of palette index 1 of a fixture sprite of that seed.
inline uint32_t FixtureColour(int seed)
{
    return static_cast<uint32_t>(0x10 + seed * 0x20) << 16 | static_cast<uint32_t>(0xF0 - seed * 0x18) << 8 |
        static_cast<uint32_t>(0x38 + seed * 0x0C);
}

// A sprite of rows x columns frames, each a cell of w x h filled with palette index 1 (coloured
// after the seed) inside a box of the given inset.
inline std::vector<uint8_t> FixtureSprite(int w, int h, int rows, int columns, const std::string& name,
                                          const std::string& info, int seed, int inset = 0)
{
    SpriteFixture s;
    s.frameWidth = static_cast<int16_t>(w);
    s.frameHeight = static_cast<int16_t>(h);
    s.rows = static_cast<int16_t>(rows);
    s.columns = static_cast<int16_t>(columns);
    s.lightCount = 0;
    s.shadowCount = 0;
    s.compileFlags = 0;
    s.maxSolidIndex = 255;
    s.ySortAdjust = 0;
    s.animationTime = 0;
    s.name = name;
    s.info = info;
    s.palette = {};
    const uint32_t rgb = FixtureColour(seed);
    s.palette[4] = static_cast<uint8_t>(rgb);
    s.palette[5] = static_cast<uint8_t>(rgb >> 8);
    s.palette[6] = static_cast<uint8_t>(rgb >> 16);
    const int bw = w - 2 * inset, bh = h - 2 * inset;
    const std::vector<uint8_t> box(static_cast<size_t>(bw * bh), 1);
    for (int i = 0; i < rows * columns; ++i)
        s.frames.push_back(
            AddRleFrame(s.pixels, static_cast<int16_t>(inset), static_cast<int16_t>(inset), box, bw, bh));
    return s.Build();
}

// The colour of palette index i of the patterned sprite.
inline uint32_t PatternColour(int i)
{
    return static_cast<uint32_t>(i) << 16 | static_cast<uint32_t>(255 - i) << 8 | static_cast<uint32_t>((i * 3) & 0xFF);
}

// The palette index at (x, y) of a patterned sprite's cell: every pixel of a 64 x 48 cell
// differs from its neighbours.
inline int PatternIndex(int x, int y)
{
    return 1 + (x * 7 + y * 13) % 250;
}

// One frame of w x h whose every pixel has its own palette index, so that a picture shows
// where the frame was placed.
inline std::vector<uint8_t> PatternSprite(int w, int h, const std::string& name)
{
    SpriteFixture s;
    s.frameWidth = static_cast<int16_t>(w);
    s.frameHeight = static_cast<int16_t>(h);
    s.rows = 1;
    s.columns = 1;
    s.lightCount = 0;
    s.shadowCount = 0;
    s.compileFlags = 0;
    s.maxSolidIndex = 255;
    s.ySortAdjust = 0;
    s.name = name;
    s.info = "";
    for (int i = 0; i < 256; ++i) {
        const uint32_t rgb = PatternColour(i);
        s.palette[static_cast<size_t>(4 * i)] = static_cast<uint8_t>(rgb);
        s.palette[static_cast<size_t>(4 * i + 1)] = static_cast<uint8_t>(rgb >> 8);
        s.palette[static_cast<size_t>(4 * i + 2)] = static_cast<uint8_t>(rgb >> 16);
        s.palette[static_cast<size_t>(4 * i + 3)] = 0;
    }
    std::vector<uint8_t> box(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            box[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>(PatternIndex(x, y));
    s.frames.push_back(AddRleFrame(s.pixels, 0, 0, box, w, h));
    return s.Build();
}

// Objects: 0 o_default.blo,default.cfs; 1 o_rocks.blo,a.cfs ("rock", 3 rows, info "boulder");
// 2 o_rocks.blo,obj00007.cfs. Floors: 0 f_default.blo,default.cfs; 1 f_ground.blo,flr00003.cfs;
// 2 f_ground.blo,grass.cfs (a 64 x 48 PatternSprite); 3 f_ground.blo,stone.cfs (info "nr").
class CatalogueFolder {
public:
    CatalogueFolder()
    {
        BlobImage objectDefault;
        objectDefault.Add("default.cfs", FixtureSprite(16, 16, 1, 1, "default", "", 1));
        objectDefault.Save(Path() / "o_default.blo");
        BlobImage rocks;
        rocks.Add("a.cfs", FixtureSprite(32, 24, 3, 2, "rock", "boulder", 2, 4));
        rocks.Add("b.wav", {'R', 'I', 'F', 'F'});
        rocks.Add("obj00007.cfs", FixtureSprite(8, 8, 1, 1, "seven", "", 3));
        rocks.Save(Path() / "o_rocks.blo");

        BlobImage floorDefault;
        floorDefault.Add("default.cfs", FixtureSprite(16, 16, 1, 1, "floor", "", 4));
        floorDefault.Save(Path() / "f_default.blo");
        BlobImage ground;
        ground.Add("flr00003.cfs", FixtureSprite(16, 16, 1, 1, "three", "", 5));
        ground.Add("grass.cfs", PatternSprite(64, 48, "grass"));
        ground.Add("stone.cfs", FixtureSprite(16, 16, 1, 1, "stone", "nr", 7));
        ground.Save(Path() / "f_ground.blo");
    }

    const std::filesystem::path& Path() const { return dir_.path(); }

private:
    platform::testing_support::TempDir dir_;
};
