/*
 * Pins the map file format from both sides: the exact bytes a save produces, and what a read makes
 * of sound, damaged, old and oversized files. Most tests send a MapData through WriteMapFile and
 * then either inspect the raw bytes or open the file again and compare the models. Others build a
 * MapFileContents by hand, turn it into bytes with MapFile::Write and let MapData read it, which
 * reaches layouts an edited map would not give. Saves made without a name share out.map in the
 * fixture's folder, so a test must read it back before the next such save replaces it.
 */
#include "editor/model/map_data.h"
#include "editor/model/map_file.h"
#include "editor/model/map_renderer.h"
#include "editor/model/testing/map_fixture.h"
#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/surface_fixture.h"
#include "platform/core/byte_reader.h"
#include "library/testing/huge_file_refusal.h"
#include "platform/testing_core/memory_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

using platform::testing_support::ReadAll;

// Offsets in a version 9 file: 4168 bytes of header and 8192 of terrain put the names at 12360.
constexpr size_t kNamesAt = 4168 + 8192;
// 2048 names of 64 bytes follow, so the tile stream's length field lies at 12360 + 131072 = 143432
// and its data four bytes later.
constexpr size_t kStreamAt = kNamesAt + 2048 * 64;

// -1 when the two are equal, else the offset of the first byte that differs.
long FirstDifference(const std::string& a, const std::string& b)
{
    // The form with both ends stops at the shorter string, so a file that is merely cut off
    // differs at its own length: "abc" against "abcd" gives 3.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ia == a.end() && ib == b.end() ? -1 : static_cast<long>(ia - a.begin());
}

// Adds saving to the map fixture, so a test can go from a model to the bytes on disk in one call.
class MapFileTest : public MapTest {
protected:
    // Writes the map into the fixture's folder and returns the bytes found there. A failed write
    // is recorded as a test failure but does not stop the test.
    std::string Saved(MapData& map, const std::string& name = "out.map")
    {
        const auto path = folder.Path() / name;
        EXPECT_TRUE(map.WriteMapFile(path.string()));
        return ReadAll(path);
    }
};

TEST_F(MapFileTest, OneUsedTileGivesItsRectangleOneFloorNameAndTwoPairs)
{
    auto map = NewMap();
    map->Tile(10, 20).SetFloor(3);
    const std::string bytes = Saved(*map);
    ASSERT_EQ(bytes.size(), kStreamAt + 4 + 4);
    // The first six 32-bit fields: version, width, height, left, top and object count.
    const int32_t header[6] = {9, 1, 1, 10, 20, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(I32At(bytes, 4 * static_cast<size_t>(i)), header[i]) << i;
    for (int slot = 0; slot < 2048; ++slot) {
        const std::string entry = bytes.substr(kNamesAt + 64 * static_cast<size_t>(slot), 64);
        // Slot 3 is the one the tile uses, and it alone gets a name. Every other entry must be 64
        // zero bytes, with nothing left over in the padding.
        const std::string expected = slot == 3 ? "f_ground.blo,stone.cfs" : "";
        EXPECT_EQ(entry, expected + std::string(64 - expected.size(), '\0')) << slot;
    }
    // The stream's length is counted in bytes, so two pairs give 4.
    EXPECT_EQ(I32At(bytes, kStreamAt), 4);
    // Each pair is a count and a value. The tiles are stored plane by plane, lowest byte first, so
    // the one tile 0x00000003 becomes the bytes 3, 0, 0, 0: one 3, then a run of three zeros that
    // crosses from plane to plane.
    EXPECT_EQ(bytes.substr(kStreamAt + 4), std::string("\x01\x03\x03\x00", 4));
    EXPECT_EQ(map->Header().usedLeft, 10); // the writer fills the map's header
}

TEST_F(MapFileTest, ObjectsWithoutTilesAndSpareBytesAlone)
{
    auto map = NewMap();
    map->Tile(7, 7).SetSpare(9); // a spare byte alone does not make a tile used
    map->Objects().Insert(Object(5, 6, 1));
    map->Objects().Insert(Object(900, 6, 3)); // no catalogued sprite: an empty name
    const std::string bytes = Saved(*map);
    // With no used tile the rectangle is 0 by 0, and its corner is 2048, 2048, one past the last
    // column and row. The spare byte at 7, 7 is therefore not saved.
    const int32_t header[6] = {9, 0, 0, 2048, 2048, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(I32At(bytes, 4 * static_cast<size_t>(i)), header[i]) << i;
    EXPECT_EQ(I32At(bytes, kStreamAt), 0);
    // An object takes 81 bytes: a record of 17, then a name field of 64.
    ASSERT_EQ(bytes.size(), kStreamAt + 4 + 2 * 81);
    EXPECT_EQ(bytes.substr(kStreamAt + 4 + 17, 18), std::string("o_rocks.blo,a.cfs\0", 18));
    EXPECT_EQ(bytes.substr(kStreamAt + 4 + 81 + 17, 64), std::string(64, '\0'));

    // Read back, the unnamed object has the index kept for no name (never sprite 0) and is
    // reported.
    auto back = NewMap((folder.Path() / "out.map").string());
    std::vector<uint32_t> sprites;
    for (const LevelObjectRecord& r : back->Objects().GetRecords())
        sprites.push_back(r.SpriteIndex());
    EXPECT_EQ(sprites, (std::vector<uint32_t>{1, SpriteCatalogue::kNoObjectSprite}));
    // The empty name still gets its line, with nothing after the colon.
    EXPECT_EQ(back->Report(), "Missing:\n");
}

TEST_F(MapFileTest, WrittenMapReadsBackWhole)
{
    auto map = NewMap();
    // Walks the antidiagonal from (0, 2047) to (2037, 10) with varied spare and flag bytes. At i =
    // 97 both are 97 and the floor is 1 + 97 % 3 = 2.
    for (int i = 0; i < 2048; i += 97) {
        map->Tile(i, 2047 - i).value = 0x01000000u * static_cast<uint32_t>(i % 251) |
            0x10000u * static_cast<uint32_t>(i % 256) | static_cast<uint32_t>(i % 4);
        map->Tile(i, 2047 - i).SetFloor(static_cast<uint16_t>(1 + i % 3));
    }
    // This corner stretches the used rectangle to columns 0 to 2037 and all 2048 rows, so the file
    // also has to carry the long empty stretches between the tiles.
    map->Tile(0, 0).value = 0xAB000000u | 0x3F0000u; // flags and spare, no floor
    // A record with values at the ends of their ranges, including a negative x, to show that no
    // field is clipped or loses its sign on the way.
    LevelObjectRecord rich = Object(-40, 32000, 2, 0, 6);
    rich.SetShadeWord(0x7FFFFFFF);
    rich.SetTimingWord(0xFFFFFFFF);
    rich.SetPaletteOffset(200);
    map->Objects().Insert(rich);
    map->Objects().Insert(Object(1000, 1000, 1, 2, 3));
    map->Header().lowHeight[5] = -9;
    map->Header().lights[0] = LightColor{3, 2, 1, 0};
    map->Terrain()[1] = 12;
    map->Terrain()[3] = -128;
    map->Terrain()[5000] = 1; // reserved: never written
    Saved(*map);

    auto back = NewMap((folder.Path() / "out.map").string());
    EXPECT_TRUE(std::equal(map->Tiles().begin(), map->Tiles().end(), back->Tiles().begin()));
    const auto a = map->Objects().GetRecords(), b = back->Objects().GetRecords();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
    // Equal because saving also filled the used rectangle and the object count into the first
    // map's header.
    EXPECT_EQ(back->Header(), map->Header());
    EXPECT_EQ(back->Terrain()[1], 12);
    EXPECT_EQ(back->Terrain()[3], -128);
    EXPECT_EQ(back->Terrain()[5000], 0);
    EXPECT_EQ(back->Report(), "");
}

TEST_F(MapFileTest, FailedSavesAreAnsweredAndLeaveTheFileAlone)
{
    auto map = NewMap();
    std::string error;
    // Without a path there is nowhere to write: the save answers false and explains itself in the
    // error text.
    EXPECT_FALSE(map->WriteMapFile("", &error));
    EXPECT_FALSE(error.empty());

    const auto blocked = folder.Path() / "no such folder" / "x.map";
    EXPECT_FALSE(map->WriteMapFile(blocked.string(), &error));
    // The missing folder is not created to make the save succeed.
    EXPECT_FALSE(std::filesystem::exists(blocked));
    // The map takes the new path even though the save failed.
    EXPECT_EQ(map->Path(), blocked.string());

    // A folder where the file should be: the save fails and the folder stays.
    std::filesystem::create_directory(folder.Path() / "taken.map");
    EXPECT_FALSE(map->WriteMapFile((folder.Path() / "taken.map").string(), &error));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "taken.map"));
}

// A file read and saved unchanged must give the same bytes, which ties together the order of
// objects, the names, the used rectangle and the way runs are packed.
TEST_F(MapFileTest, GoldenVersion9ComesBackByteForByte)
{
    const std::string golden = std::string(KES_TEST_DATA) + "/golden_v9.map";
    auto map = NewMap(golden);
    EXPECT_EQ(map->Report(), "");
    // What the file holds, as the model sees it.
    EXPECT_EQ(map->Tile(100, 50).Floor(), 2);
    EXPECT_EQ(map->Tile(100, 50).Physics(), 1);
    EXPECT_EQ(map->Tile(100, 50).Vision(), 1);
    EXPECT_EQ(map->Tile(100, 50).Spare(), 3);
    EXPECT_EQ(map->Tile(380, 50).Floor(), 3);
    EXPECT_EQ(map->Tile(100, 51).Physics(), 26);
    // Nothing but a spare byte, 0x80. It survives because it lies inside the rectangle spanned by
    // used tiles such as (100, 50), (380, 50) and (100, 51); outside it, a spare byte would be
    // lost.
    EXPECT_EQ(map->Tile(150, 51).value, 0x80000000u);
    EXPECT_EQ(map->Tile(151, 51).value, 0x80000001u);
    EXPECT_EQ(map->Tile(400, 50).value, 0u);
    EXPECT_EQ(map->Terrain()[2], -3);
    ASSERT_EQ(map->Objects().GetRecords().size(), 3u);
    EXPECT_EQ(map->Objects().GetRecords()[2].SpriteIndex(), 2u);
    EXPECT_EQ(map->Objects().GetRecords()[2].AnimationTime(), 810u);

    // Compared by offset, so a failure prints where the files part instead of both files whole.
    EXPECT_EQ(FirstDifference(Saved(*map), ReadAll(golden)), -1);
}

TEST_F(MapFileTest, ObjectsSharingACellKeepTheirOrderThroughASaveAndARead)
{
    const std::string golden = std::string(KES_TEST_DATA) + "/shared_cells_v9.map";
    auto read = NewMap(golden);
    EXPECT_EQ(read->Report(), "");
    EXPECT_EQ(read->Objects().GetRecords().size(), 7u);
    EXPECT_EQ(FirstDifference(Saved(*read), ReadAll(golden)), -1);

    // Two objects of one cell whose middles lie level (40 + 24 / 2, 44 + 16 / 2) draw in the
    // cell's order: the rock, placed last, lies beneath the default sprite.
    ScopedShadeTables shades(kPixelFormat565);
    auto map = NewMap();
    map->Objects().Insert(Object(40, 40, 1));
    map->Objects().Insert(Object(50, 44, 0));
    // Two objects at the very same position in another cell, where nothing but their stored order
    // tells which comes first.
    map->Objects().Insert(Object(300, 20, 2));
    map->Objects().Insert(Object(300, 20, 1, 2));
    // Draws the objects onto a fresh 400 by 80 surface and returns its raw bytes, so two maps can
    // be compared by what they show. The length is the pitch times 80, since a row may be wider
    // than its pixels.
    auto picture = [this](MapData& m) {
        TestSurface t(400, 80, kPixelFormat565);
        MapRenderer(m, nullptr, folder.Path()).DrawObjects(t.surface, 0, 0, Rect{0, 0, 400, 80}, false);
        return std::vector<uint8_t>(t.buffer->Bits(), t.buffer->Bits() + t.buffer->Pitch() * 80);
    };
    const auto before = picture(*map);
    const std::string bytes = Saved(*map);

    // Reads the save of `map`; the earlier save of `read` under the same name has been replaced by
    // now.
    auto back = NewMap((folder.Path() / "out.map").string());
    const auto a = map->Objects().GetRecords(), b = back->Objects().GetRecords();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
    EXPECT_TRUE(picture(*back) == before);
    TestSurface shown(400, 80, kPixelFormat565);
    MapRenderer(*back, nullptr, folder.Path()).DrawObjects(shown.surface, 0, 0, Rect{0, 0, 400, 80}, false);
    // The point (55, 50) lies in the default sprite, which starts at (50, 44), so its colour must
    // win over the rock's.
    EXPECT_EQ(shown.At(55, 50), RgbToPixel(kPixelFormat565, FixtureColour(1)));
    // A second save of what was read gives the first save's bytes again, so repeated saving does
    // not reshuffle a cell.
    EXPECT_EQ(FirstDifference(Saved(*back, "again.map"), bytes), -1);
}

// Damage done to a file image before it is read.
struct Damage {
    // The label of the case. The loop also compares it with "short objects" to choose the cut of
    // one byte, so that text must stay the same in both places.
    const char* what;
    const char* file;
    size_t cutTo; // 0: not cut
    size_t at;    // where `value` is written, when `set`
    // Written as four bytes, lowest first.
    int32_t value;
    // Needed because writing 0 at offset 0 is a case of its own, the version 0 file, and must
    // differ from writing nothing.
    bool set;
};

TEST_F(MapFileTest, DamagedFilesAreRefusedWithAReportAndLeaveTheMapEmpty)
{
    const size_t v9Stream = kStreamAt;
    // The old layouts begin with an 88-byte header. Version 3 goes from the terrain straight to
    // the tiles, at 8280.
    const size_t v3Tiles = 88 + 8192;
    // Version 5 has names of 32 bytes in between, so its tiles begin at 8280 + 65536 = 73816.
    const size_t v5Tiles = 88 + 8192 + 2048 * 32;
    // The offsets 0, 4, 8, 12, 16 and 20 are version, width, height, left, top and object count,
    // in the old layouts as in version 9. The rectangle has to end within 2048, and the huge width
    // would overflow 32 bits if a positive left were simply added to it. Floor 2048 is the first
    // without a slot, as slots run from 0 to 2047.
    const Damage cases[] = {
        {"three bytes", "map_v9.map", 3, 0, 0, false},
        {"short header", "map_v9.map", 4000, 0, 0, false},
        {"short old header", "map_v2.map", 80, 0, 0, false},
        {"short terrain", "map_v3.map", 88 + 100, 0, 0, false},
        {"short names", "map_v5.map", 88 + 8192 + 40, 0, 0, false},
        {"short tiles", "map_v5.map", v5Tiles + 10, 0, 0, false},
        {"short objects", "map_v9.map", 0, 0, 0, false}, // cut below
        {"version 0, as in a file of zeros", "map_v9.map", 0, 0, 0, true},
        {"negative version", "map_v5.map", 0, 0, -1, true},
        {"negative width", "map_v9.map", 0, 4, -1, true},
        {"negative height", "map_v5.map", 0, 8, -3, true},
        {"rectangle past the right edge", "map_v9.map", 0, 12, 2046, true},
        {"rectangle past the bottom", "map_v7.map", 0, 16, 2047, true},
        {"negative left", "map_v9.map", 0, 12, -1, true},
        {"huge width", "map_v9.map", 0, 4, 0x7FFFFFFF, true},
        {"negative object count", "map_v9.map", 0, 20, -1, true},
        {"huge object count", "map_v9.map", 0, 20, 0x7FFFFFFF, true},
        {"object count past the file", "map_v3.map", 0, 20, 4, true},
        {"negative stream length", "map_v9.map", 0, v9Stream, -2, true},
        {"stream past the file", "map_v9.map", 0, v9Stream, 100000, true},
        {"floor without a slot", "map_v5.map", 0, v5Tiles, 2048, true},
        {"numbered floor without a slot", "map_v3.map", 0, v3Tiles, 5000, true},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        std::string bytes = ReadAll(std::string(KES_TEST_DATA) + "/" + d.file);
        if (std::strcmp(d.what, "short objects") == 0)
            bytes.resize(bytes.size() - 1);
        if (d.cutTo)
            bytes.resize(d.cutTo);
        // For example 2046, which is 0x7FE, becomes the bytes FE 07 00 00, and -1 becomes four
        // times FF.
        if (d.set)
            for (int i = 0; i < 4; ++i)
                bytes[d.at + static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(d.value) >> (8 * i));
        const auto path = folder.Path() / "damaged.map";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(path, std::ios::binary) << bytes;

        // Made anew for each case and before the map, so the count of one below belongs to this
        // read alone.
        ReportCatcher reports;
        auto map = NewMap(path.string());
        ASSERT_EQ(reports.texts.size(), 1u);
        EXPECT_NE(reports.texts[0].find("damaged.map"), std::string::npos) << reports.texts[0];
        EXPECT_TRUE(std::all_of(map->Tiles().begin(), map->Tiles().end(), [](MapTile t) { return t.value == 0; }));
        EXPECT_TRUE(map->Objects().GetRecords().empty());
        // Nothing read before the damage was found may remain, not even a header that was itself
        // sound.
        EXPECT_EQ(map->Header(), MapHeader::Defaults());
        // The refusal goes out as a message and is not kept in the map's own report.
        EXPECT_EQ(map->Report(), "");
    }
}

// The version and the header are read first: a file that is no map is refused before the rest is
// read, and a map with bytes after it reads only itself. In a child whose memory would not hold
// the file, and on sparse files, so that neither takes room or time.
TEST_F(MapFileTest, AHugeFileIsJudgedByItsHeadAlone)
{
    using platform::testing_support::BytesReadBy;
    using platform::testing_support::InCappedChild;
    using platform::testing_support::WriteSparseFile;
    const std::string map = ReadAll(std::string(KES_TEST_DATA) + "/golden_v9.map");
    const auto zeros = WriteSparseFile(folder.Path() / "zeros.map", "", MapFile::kMaxFileBytes);
    const auto tailed = WriteSparseFile(folder.Path() / "tailed.map", map, MapFile::kMaxFileBytes);
    // An ordinary copy in the same folder as the padded one, read here to learn what the padded
    // one should give.
    std::ofstream(folder.Path() / "plain.map", std::ios::binary) << map;
    const auto plain = NewMap((folder.Path() / "plain.map").string());
    std::vector<uint32_t> tiles;
    for (const MapTile& tile : plain->Tiles())
        tiles.push_back(tile.value);
    const size_t objects = plain->Objects().GetRecords().size();

    EXPECT_TRUE(InCappedChild([&] {
        ReportCatcher reports;
        std::unique_ptr<MapData> refused, read;
        // Counts both reads together, so the bound below covers the refused file as well as the
        // good one.
        const uint64_t bytes = BytesReadBy([&] {
            refused = NewMap(zeros.string());
            read = NewMap(tailed.string());
        });
        // One report for two files: the zeros are refused for having no version, and the map with
        // a tail raises no complaint.
        const bool refusedAsNoMap = reports.texts.size() == 1 &&
            reports.texts[0].find("zeros.map is damaged and was not read: the file holds no map version") !=
                std::string::npos;
        // The projection takes each tile's raw value, as the expected list holds plain numbers.
        const bool readAsTheMap = std::ranges::equal(read->Tiles(), tiles, {}, &MapTile::value) &&
            read->Objects().GetRecords().size() == objects;
        // The map itself and the head of the other, not the gigabytes behind them.
        return refusedAsNoMap && readAsTheMap && bytes <= map.size() + platform::testing_support::kHeadReadBound;
    }));
    // A head whose object count the gigabyte cannot hold is refused from the head alone.
    std::string counted = map.substr(0, MapFile::kHeadBytes);
    // Overwrites the object count at offset 20. At 81 bytes each, 0x7FFFFFFF objects would need
    // about 174 gigabytes.
    for (int i = 0; i < 4; ++i)
        counted[20 + static_cast<size_t>(i)] = static_cast<char>(0x7FFFFFFF >> (8 * i));
    EXPECT_TRUE(
        RefusesFileShorterThanItsHead(folder.Path() / "counted.map", counted, "The map file ", [&](const auto& path) {
            auto refused = NewMap(path.string());
            return refused->Objects().GetRecords().empty();
        }));
}

TEST_F(MapFileTest, SoundEdgesOfTheLayoutAreRead)
{
    // A short tile stream leaves the rest of the rectangle zero; bytes after the objects are
    // not read.
    MapFileContents contents;
    contents.header = MapHeader::Defaults();
    contents.header.version = 9;
    // Two tiles at the end of the last row. 2046 + 2 is exactly 2048, the furthest right a
    // rectangle may reach.
    contents.header.usedWidth = 2;
    contents.header.usedHeight = 1;
    contents.header.usedLeft = 2046;
    contents.header.usedTop = 2047;
    contents.floorNames.assign(2048, "");
    contents.floorNames[1] = "f_ground.blo,flr00003.cfs";
    contents.floorNames[2] = "f_ground.blo,grass.cfs";
    contents.tiles = {MapTile{0x00200001}, MapTile{0x00200002}};
    std::vector<uint8_t> image = MapFile::Write(contents);
    // Five pairs: the low bytes 1 and 2 differ and take a pair each, and the other three planes,
    // 00 00, 20 20 and 00 00, take one each.
    ASSERT_EQ(I32At(std::string(image.begin(), image.end()), kStreamAt), 10);
    // Keep only the first pair of the stream: one byte of the low plane.
    image.erase(image.begin() + static_cast<std::ptrdiff_t>(kStreamAt + 4 + 2), image.end());
    // Changing the lowest byte of the length is enough, because the old value 10 left the other
    // three at zero.
    image[kStreamAt] = 2;  // n: the one pair
    image.push_back(0xEE); // a lone byte after the stream is no pair
    image.insert(image.end(), {1, 2, 3});
    const auto path = folder.Path() / "edge.map";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    ReportCatcher reports;
    auto map = NewMap(path.string());
    EXPECT_TRUE(reports.texts.empty());
    // The flag bits 0x200000 set above are gone, since their plane came after the cut; the one
    // byte kept is this tile's floor.
    EXPECT_EQ(map->Tile(2046, 2047).value, 1u);
    EXPECT_EQ(map->Tile(2047, 2047).value, 0u);
}

// A version-9 map of three tiles and the given objects, its floor slots named as given.
MapFileContents NamedMap(const std::vector<std::string>& floorNames, const std::vector<uint16_t>& tileSlots,
                         const std::vector<MapFileObject>& objects)
{
    MapFileContents file;
    file.header = MapHeader::Defaults();
    file.header.version = MapFile::kVersion;
    file.header.usedLeft = 10;
    file.header.usedTop = 20;
    // The tiles form a single row that starts at (10, 20), one for each slot given.
    file.header.usedWidth = static_cast<int32_t>(tileSlots.size());
    file.header.usedHeight = 1;
    file.header.objectCount = static_cast<int32_t>(objects.size());
    file.floorNames = floorNames;
    // Pads the list with empty names up to the full number of slots.
    file.floorNames.resize(MapFileContents::kFloorSlots);
    // Gives each named slot a terrain byte of its own, 0, 3, 6 and so on, so a byte that parts
    // from its name shows. The list must stay short: from slot 43 on, slot * 3 is more than an
    // int8_t holds.
    for (size_t slot = 0; slot < floorNames.size(); ++slot)
        file.terrain[slot] = static_cast<int8_t>(slot * 3);
    for (uint16_t slot : tileSlots) {
        MapTile tile;
        tile.SetFloor(slot);
        file.tiles.push_back(tile);
    }
    file.objects = objects;
    return file;
}

// Reads a saved file with the parser alone, without a catalogue, so the names are those on disk
// and not ones looked up again.
MapFileContents ParsedFile(const std::filesystem::path& path)
{
    const std::string bytes = ReadAll(path);
    MapFileContents file;
    std::string error;
    EXPECT_TRUE(MapFile::Parse(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), file, error))
        << error;
    return file;
}

// Each tile's floor name and terrain byte, and the multiset of objects with their names.
struct MapNames {
    // In tile order. Slot numbers are left out, so a save may move a floor to another slot as long
    // as its name and terrain byte go with it.
    std::vector<std::pair<std::string, int8_t>> floors;
    // A multiset, because the order of objects may change on the way through the map's cells while
    // their number may not.
    std::multiset<std::pair<std::string, std::string>> objects;
    bool operator==(const MapNames&) const = default;
};

MapNames NamesOf(const MapFileContents& file)
{
    MapNames names;
    // Goes through the tiles and not the slots, so the name of a slot no tile uses is not
    // compared.
    for (const MapTile& tile : file.tiles)
        names.floors.emplace_back(file.floorNames[tile.Floor()], file.terrain[tile.Floor()]);
    for (const MapFileObject& object : file.objects) {
        LevelObjectRecord record = object.record;
        record.SetSpriteIndex(0); // the index is the editor's; the name is the file's
        names.objects.emplace(std::string(record.bytes.begin(), record.bytes.end()), object.spriteName);
    }
    return names;
}

TEST_F(MapFileTest, SpritesNoFolderHoldsKeepTheNamesTheMapWasReadWith)
{
    // Floor names are given by slot and `tiles` picks among them. The report lists missing floors
    // first, then missing objects, with one line for a name however many objects share it.
    struct Case {
        const char* name;
        std::vector<std::string> floorNames;
        std::vector<uint16_t> tiles;
        // The second case has o_gone.blo,q.cfs in two spellings. The report counts them as one
        // sprite, but each object must be saved with the spelling it was read with.
        std::vector<std::string> objectNames;
        const char* report;
    } cases[] = {
        {"every sprite missing",
         {"", "f_gone.blo,x.cfs", "f_lost.blo,y.cfs"},
         {1, 2, 1},
         {"o_gone.blo,q.cfs", "o_gone.blo,q.cfs", "o_lost.blo,r.cfs"},
         "Missing:f_gone.blo,x.cfs\nMissing:f_lost.blo,y.cfs\nMissing:o_gone.blo,q.cfs\nMissing:o_lost.blo,r.cfs\n"},
        {"found and missing side by side",
         {"", "f_ground.blo,stone.cfs", "f_gone.blo,x.cfs", "f_unused.blo,z.cfs"},
         {1, 2, 2},
         {"o_rocks.blo,a.cfs", "o_gone.blo,q.cfs", "O_GONE.BLO,Q.CFS", "o_rocks.blo,obj00007.cfs"},
         "Missing:f_gone.blo,x.cfs\nMissing:f_unused.blo,z.cfs\nMissing:o_gone.blo,q.cfs\n"},
        {"an object without a name stays without one",
         {"", "f_gone.blo,x.cfs"},
         {1},
         {"", "o_gone.blo,q.cfs"},
         "Missing:f_gone.blo,x.cfs\nMissing:\nMissing:o_gone.blo,q.cfs\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map lies in a folder without archives; the working folder has the fixture's.
        platform::testing_support::TempDir elsewhere;
        std::vector<MapFileObject> objects;
        // Every object gets its own x, so that a name landing on the wrong object changes the
        // compared pairs.
        for (size_t i = 0; i < c.objectNames.size(); ++i)
            objects.push_back(
                {Object(static_cast<int>(100 * i), 40, 0, 0, static_cast<uint32_t>(i % 8)), c.objectNames[i]});
        const MapFileContents original = NamedMap(c.floorNames, c.tiles, objects);
        const auto path = elsewhere.path() / "sample.map";
        const std::vector<uint8_t> bytes = MapFile::Write(original);
        elsewhere.Write("sample.map", std::string(bytes.begin(), bytes.end()));

        // A new catalogue for each case, so nothing an earlier case loaded can affect the
        // numbering or the report. It is declared before the maps that point to it and so outlives
        // them.
        SpriteCatalogue catalogue(folder.Path());
        MapData map(path.string(), &catalogue);
        EXPECT_EQ(map.Report(), c.report);
        // Left in the map ("Leave All Bad Objects") and saved, every name is the one read.
        ASSERT_TRUE(map.WriteMapFile(path.string()));
        // Compared with the contents built by hand, so the first read is tested along with the
        // save.
        EXPECT_TRUE(NamesOf(ParsedFile(path)) == NamesOf(original));
        // Read once more, nothing was lost on the way.
        MapData again(path.string(), &catalogue);
        ASSERT_TRUE(again.WriteMapFile(path.string()));
        EXPECT_TRUE(NamesOf(ParsedFile(path)) == NamesOf(original));
    }
}

TEST_F(MapFileTest, AMapOpenedFromAnotherFolderFindsTheArchivesBesideIt)
{
    // Started from a folder without archives, as a desktop start is.
    platform::testing_support::TempDir home;
    SpriteCatalogue catalogue(home.path());
    // Makes sure the catalogue starts without objects; whatever is found later must come from
    // reading the map.
    ASSERT_EQ(catalogue.ObjectCount(), 0);
    const MapFileContents original =
        NamedMap({"", "f_ground.blo,stone.cfs"}, {1, 1}, {{Object(10, 10, 0, 2), "o_rocks.blo,a.cfs"}});
    const std::vector<uint8_t> bytes = MapFile::Write(original);
    // The fixture's folder, which does hold the archives.
    const auto path = folder.Path() / "beside.map";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    MapData map(path.string(), &catalogue);
    EXPECT_EQ(map.Report(), "");
    ASSERT_EQ(map.Objects().GetRecords().size(), 1u);
    // The sprite is found through the index the read assigned and checked by its name, so the test
    // does not rely on a fixed number.
    const Sprite* rock = catalogue.ObjectSprite(map.Objects().GetRecords()[0].SpriteIndex());
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->Header().Name(), "rock");
    EXPECT_NE(catalogue.FloorSprite(map.Tile(10, 20).Floor()), nullptr);
    // The object uses row 2, the last of the rock's 3, so neither a missing sprite nor a bad row
    // is left to report.
    EXPECT_FALSE(map.BadObjectReport());
}

} // namespace
