/*
 * Draws floor and object sprites, packs them into two archives, lays out an island map that uses
 * them and compiles that map into a level. SampleLevel::Write runs these stages in a fixed order,
 * because WriteMap looks the sprites up in a catalogue made from the folder and needs the archives
 * there first. The paint functions choose colours by Ink, MakeSprite turns them into sprite
 * members, and WriteMap works with the indices the catalogue returns. Failures are reported on the
 * errors stream and end in a false result.
 */
#include "samples/sample_level.h"

#include "editor/model/level_compiler.h"
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/sprite_catalogue.h"
#include "levels/level_object_record.h"
#include "library/sprite_builder.h"
#include "samples/sample_canvas.h"
#include "samples/sample_member.h"
#include "samples/sample_writer.h"

#include <algorithm>
#include <array>
#include <system_error>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace samples {

namespace fs = std::filesystem;

namespace {

// Each value is an index into kPalette, so the two lists must keep the same order and length: kRed
// is 17 and finds 0xE02020. Inserting a colour in one alone shifts the ones after it.
enum Ink : uint8_t {
    kClear = 0,
    kBlack,
    kGrass,
    kGrassDark,
    kStone,
    kStoneDark,
    kWater,
    kWaterLight,
    kSand,
    kSandDark,
    kTrunk,
    kLeaf,
    kLeafLight,
    kRock,
    kRockLight,
    kCrate,
    kCrateDark,
    kRed,
    kYellow,
};

constexpr std::array<uint32_t, 19> kPalette = {
    0x000000, 0x080808, 0x3C8C2C, 0x2E6E22, 0x8C8C8C, 0x6A6A6A, 0x2050B0, 0x4A78D8, 0xD8C078, 0xB89C58,
    0x6B4423, 0x1E7A1E, 0x3EAA3E, 0x707070, 0x9A9A9A, 0xB07830, 0x7A5020, 0xE02020, 0xFFE040,
};

// WriteMap spells these names out again in its lookup strings, so a rename has to be made there
// too.
constexpr const char* kFloorArchive = "f_ground.blo";
constexpr const char* kObjectArchive = "o_props.blo";

using Paint = void (*)(SampleCanvas&, int frame, int row);

SampleMember MakeSprite(const char* name, int side, int rows, int frames, Paint paint)
{
    SpriteBuilder builder(name, side, side, kPalette);
    // Frames go in row by row: the tree's two rows of two give row 0 frame 0, row 0 frame 1, then
    // the same for row 1. Each starts on a fresh canvas, so nothing carries over from the frame
    // before.
    for (int row = 0; row < rows; ++row)
        for (int frame = 0; frame < frames; ++frame) {
            SampleCanvas canvas(side, side);
            paint(canvas, frame, row);
            builder.AddFrame(canvas.Pixels());
        }
    builder.SetRows(rows);
    builder.SetAnimationTime(20);
    return {std::string(name) + ".cfs", builder.Build()};
}

// Floors: 32 x 32 patterns repeated over the map.
void Pattern(SampleCanvas& c, uint8_t base, uint8_t speck, int step)
{
    c.FillRect(0, 0, 31, 31, base);
    // Every second line of specks is moved by half a step: with step 6 the line at y = 0 starts at
    // x = 0 and the one at y = 6 starts at x = 3. The step must be above zero, or the loops would
    // not advance.
    for (int y = 0; y < 32; y += step)
        for (int x = (y / step) % 2 * (step / 2); x < 32; x += step)
            c.FillRect(x, y, x + 1, y + 1, speck);
}
void Blank(SampleCanvas& c, int, int)
{
    c.FillRect(0, 0, 31, 31, kBlack);
}
void Grass(SampleCanvas& c, int, int)
{
    Pattern(c, kGrass, kGrassDark, 6);
}
void Stone(SampleCanvas& c, int, int)
{
    c.FillRect(0, 0, 31, 31, kStone);
    for (int y = 0; y < 32; y += 8) {
        c.Line(0, y, 31, y, kStoneDark);
        // Joints are 16 pixels apart and shift by 8 in every second course, as in brickwork: x = 0
        // and 16 in the first, 8 and 24 in the next.
        for (int x = (y / 8) % 2 * 8; x < 32; x += 16)
            c.Line(x, y, x, y + 7, kStoneDark);
    }
}
void Water(SampleCanvas& c, int, int)
{
    c.FillRect(0, 0, 31, 31, kWater);
    // Two dots on the line, then two a pixel lower, give a ripple that repeats every 8 pixels. As
    // 32 is a multiple of 8, it joins up with itself at the pattern's left and right edges.
    for (int y = 4; y < 32; y += 10)
        for (int x = 0; x < 32; x += 2)
            c.Put(x, y + (x / 4) % 2, kWaterLight);
}
void Sand(SampleCanvas& c, int, int)
{
    Pattern(c, kSand, kSandDark, 5);
}

// Objects: a tree swaying (row 1: in autumn), a rock, a crate (row 1: broken open), a beacon.
void Tree(SampleCanvas& c, int frame, int row)
{
    // The trunk comes first so that the leaves, which reach down to y = 44, cover its top.
    c.FillRect(28, 36, 35, 63, kTrunk);
    const int sway = frame % 2;
    const uint8_t leaf = row == 0 ? kLeaf : kYellow;
    c.FillEllipse(32 + sway, 24, 22, 20, leaf, row == 0 ? kLeafLight : kRed);
}
void Rock(SampleCanvas& c, int, int)
{
    c.FillEllipse(16, 20, 14, 10, kRock, kRockLight);
}
void Crate(SampleCanvas& c, int, int row)
{
    c.FillRect(4, 4, 27, 27, kCrateDark);
    c.FillRect(6, 6, 25, 25, kCrate);
    if (row == 0) {
        c.Line(6, 6, 25, 25, kCrateDark);
        c.Line(25, 6, 6, 25, kCrateDark);
    } else {
        c.FillRect(10, 10, 21, 21, kBlack);
    }
}
void Beacon(SampleCanvas& c, int frame, int)
{
    c.FillRect(14, 12, 17, 31, kStoneDark);
    c.FillEllipse(16, 8, 6, 6, frame % 2 == 0 ? kRed : kYellow, kBlack);
}

// Takes the position in pixels, not tiles, and it must fit in 16 bits. The row picks the sprite's
// variant, such as the autumn tree or the broken crate.
void Place(MapData& map, int sprite, int row, int x, int y)
{
    LevelObjectRecord record;
    record.SetX(static_cast<int16_t>(x));
    record.SetY(static_cast<int16_t>(y));
    record.SetSpriteIndex(static_cast<uint32_t>(sprite));
    record.SetAnimationRow(static_cast<uint32_t>(row));
    record.SetDrawLayer(4);
    map.Objects().Insert(record);
}

bool WriteMap(const fs::path& folder, std::ostream& errors)
{
    SpriteCatalogue catalogue(folder);
    const int blank = catalogue.FindFloor("f_ground.blo,blank.cfs");
    const int grass = catalogue.FindFloor("f_ground.blo,grass.cfs");
    const int stone = catalogue.FindFloor("f_ground.blo,stone.cfs");
    const int water = catalogue.FindFloor("f_ground.blo,water.cfs");
    const int sand = catalogue.FindFloor("f_ground.blo,sand.cfs");
    const int tree = catalogue.FindObject("o_props.blo,tree.cfs");
    const int rock = catalogue.FindObject("o_props.blo,rock.cfs");
    const int crate = catalogue.FindObject("o_props.blo,crate.cfs");
    const int beacon = catalogue.FindObject("o_props.blo,beacon.cfs");
    // The smallest index tells whether any lookup came back negative. Stopping here matters
    // because the floor indices are cast to unsigned below, where a negative one would turn into a
    // large valid-looking number.
    if (std::min({blank, grass, stone, water, sand, tree, rock, crate, beacon}) < 0) {
        errors << "the sample archives were not catalogued\n";
        return false;
    }
    (void)blank;
    MapData map("", &catalogue);
    // An island of grass in water, a sand shore, a stone yard in the middle; 96 x 72 tiles.
    constexpr int kLeft = 8, kTop = 6, kWidth = 96, kHeight = 72;
    for (int row = kTop; row < kTop + kHeight; ++row)
        for (int column = kLeft; column < kLeft + kWidth; ++column) {
            const int dx = column - (kLeft + kWidth / 2), dy = row - (kTop + kHeight / 2);
            // Weights of 9 and 16 make the island an ellipse in a 4 to 3 shape, like the map area,
            // using whole numbers only. The shore's outer limit is 44 tiles sideways and 33 up or
            // down. At dy = 0, dx = 45 gives 18225, over 17424, so water; dx = 40 gives 14400,
            // still over 12544, so sand.
            const int d = dx * dx * 9 + dy * dy * 16;
            MapTile& tile = map.Tile(column, row);
            if (d > 33 * 33 * 16) {
                tile.SetFloor(static_cast<uint16_t>(water));
                tile.SetPhysics(1);
            } else if (d > 28 * 28 * 16) {
                tile.SetFloor(static_cast<uint16_t>(sand));
            } else if (std::abs(dx) < 10 && std::abs(dy) < 7) {
                tile.SetFloor(static_cast<uint16_t>(stone));
                // The yard spans 19 by 13 tiles, and only its outermost ring gets the vision flag.
                if (std::abs(dx) == 9 || std::abs(dy) == 6)
                    tile.SetVision(1);
            } else {
                tile.SetFloor(static_cast<uint16_t>(grass));
            }
        }
    const int16_t pixel = 16;
    // The multipliers scatter the trees while giving the same places on every run.
    for (int i = 0; i < 14; ++i) {
        const int column = kLeft + 14 + (i * 37) % 68, row = kTop + 10 + (i * 23) % 52;
        // Keeps trees off the yard and two tiles around it. For i = 1 the place is column 59, row
        // 39, three tiles from the centre both ways, so that tree is left out.
        if (std::abs(column - (kLeft + kWidth / 2)) < 12 && std::abs(row - (kTop + kHeight / 2)) < 9)
            continue;
        Place(map, tree, i % 3 == 0 ? 1 : 0, column * pixel, row * pixel);
    }
    for (int i = 0; i < 6; ++i)
        Place(map, rock, 0, (kLeft + 20 + i * 11) * pixel, (kTop + 60 - (i % 2) * 4) * pixel);
    // The crates alternate between row 0, whole, and row 1, broken open, and stand inside the
    // yard.
    for (int i = 0; i < 4; ++i)
        Place(map, crate, i % 2, (kLeft + 42 + i * 3) * pixel, (kTop + 33) * pixel);
    Place(map, beacon, 0, (kLeft + 48) * pixel, (kTop + 38) * pixel);
    std::string error;
    if (!map.WriteMapFile((folder / SampleLevel::kMapFile).string(), &error)) {
        errors << error << '\n';
        return false;
    }
    // Tiles and objects are complete by now, so the map file and the compiled level come from the
    // same layout. If compiling fails, the map file already written stays in the folder.
    MapRenderer renderer(map, nullptr, folder);
    const LevelCompileResult compiled =
        LevelCompiler(map, renderer).Compile((folder / SampleLevel::kLevelFile).string(), "", nullptr);
    if (!compiled.levelWritten) {
        errors << compiled.error << '\n';
        return false;
    }
    return true;
}

} // namespace

bool SampleLevel::Write(const fs::path& folder, std::ostream& errors)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that already exists is no error, so the code tests ec and not the return value.
    if (ec) {
        errors << folder.string() << ": " << ec.message() << '\n';
        return false;
    }
    bool ok = WriteSampleArchive(folder / kFloorArchive,
                                 {MakeSprite("blank", 32, 1, 1, Blank), MakeSprite("grass", 32, 1, 1, Grass),
                                  MakeSprite("stone", 32, 1, 1, Stone), MakeSprite("water", 32, 1, 1, Water),
                                  MakeSprite("sand", 32, 1, 1, Sand)},
                                 errors);
    // Uses &= so that the second archive is tried even after the first has failed, and both
    // failures get reported. The map step below is skipped unless both succeeded.
    ok &= WriteSampleArchive(folder / kObjectArchive,
                             {MakeSprite("tree", 64, 2, 2, Tree), MakeSprite("rock", 32, 1, 1, Rock),
                              MakeSprite("crate", 32, 2, 1, Crate), MakeSprite("beacon", 32, 1, 2, Beacon)},
                             errors);
    return ok && WriteMap(folder, errors);
}

std::vector<std::string> SampleLevel::FileNames()
{
    std::vector<std::string> names = {kFloorArchive, kObjectArchive, kMapFile, kLevelFile};
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace samples
