/*
 * Loads one fixture map for each format version from 1 to 10 and checks that what the file holds
 * arrives in the same in-memory model. A table of flags says which parts a version carries, and
 * the single test walks that table, choosing each expected value by those flags. The checks go
 * from the header through tiles, terrain and reports to the object records. One catalogue serves
 * all versions, so the index of a missing sprite is not written down as a number but looked up
 * through its name.
 */
#include "editor/model/map_data.h"
#include "editor/model/testing/map_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace levels;
using namespace editor::model;

namespace {

// What each version of the fixture map_vN.map (made by data/make_maps.py) reads into.
struct VersionCase {
    // Used twice: it picks the fixture file and is the version the header must report.
    int version;
    bool oldPhysics;  // physics codes remapped
    bool fullHeader;  // heights, lights and reserved bytes from the file
    bool terrain;     // a terrain table stored
    bool namedFloors; // floors and objects stored by name, not by number
    bool oldRecords;  // 14-byte object records
    bool heightKept;  // the height flag survives
};

// Each flag switches once and then stays: terrain from version 3, names from 4, the longer object
// records from 5, the full header and unmapped physics codes from 6, the height flag from 7.
// Versions 8 to 10 expect the same as 7.
const VersionCase kVersions[] = {
    {1, true, false, false, false, true, false}, {2, true, false, false, false, true, false},
    {3, true, false, true, false, true, false},  {4, true, false, true, true, true, false},
    {5, true, false, true, true, false, false},  {6, false, true, true, true, false, false},
    {7, false, true, true, true, false, true},   {8, false, true, true, true, false, true},
    {9, false, true, true, true, false, true},   {10, false, true, true, true, false, true},
};

std::string FixturePath(int version)
{
    return std::string(KES_TEST_DATA) + "/map_v" + std::to_string(version) + ".map";
}

TEST(MapVersionsTest, EachVersionReadsIntoTheModelAsItsLayoutSays)
{
    // Declared before the catalogue so that the folder is destroyed after it.
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());
    for (const VersionCase& v : kVersions) {
        SCOPED_TRACE("version " + std::to_string(v.version));
        // Must exist before the map, because the constructor does the reading. A fresh catcher per
        // version ties a report to the version that caused it.
        ReportCatcher reports;
        MapData map(FixturePath(v.version), &catalogue);
        EXPECT_TRUE(reports.texts.empty());

        const MapHeader& h = map.Header();
        EXPECT_EQ(h.version, v.version);
        // The used area is 3 by 2 tiles from column 10, row 20, so it covers columns 10 to 12 and
        // rows 20 and 21.
        EXPECT_EQ(h.usedWidth, 3);
        EXPECT_EQ(h.usedHeight, 2);
        EXPECT_EQ(h.usedLeft, 10);
        EXPECT_EQ(h.usedTop, 20);
        EXPECT_EQ(h.objectCount, 3);
        const MapHeader defaults = MapHeader::Defaults();
        // Below version 6 these fields are not taken from the file: the two zero cases are written
        // out, the others compared with Defaults().
        EXPECT_EQ(h.lowHeight[31], v.fullHeader ? 31 : 0);
        EXPECT_EQ(h.highHeight[1], v.fullHeader ? 101 : defaults.highHeight[1]);
        EXPECT_EQ(h.lights[3], v.fullHeader ? (LightColor{10, 11, 12, 0}) : defaults.lights[3]);
        EXPECT_EQ(h.reserved[0], v.fullHeader ? 0x42 : 0);

        // -1: a floor no archive holds, kept by its name at an index without a sprite.
        const int floors[6] = {v.namedFloors ? 2 : 1, v.namedFloors ? 3 : -1, -1, 0, v.namedFloors ? 2 : 1, 0};
        // A file that stores floors by number has no name to keep, so the expected name is a
        // numbered one.
        const std::string missingFloor = v.namedFloors ? "f_gone.blo,x.cfs" : "flr00007.cfs";
        // Codes as the fixture holds them. Up to version 5 some change on reading, as 7 to 27, 17
        // to 6 and 25 to 29, while 0 and 3 stay.
        const int stored[6] = {7, 17, 0, 0, 25, 3};
        const int remapped[6] = {27, 6, 0, 0, 29, 3};
        const int vision[6] = {2, 0, 1, 0, 7, 0};
        const int spare[6] = {0x5A, 0, 0, 0, 0xFF, 0};
        for (int i = 0; i < 6; ++i) {
            // Walks the area row by row: i = 4 gives column 10 + 1 and row 20 + 1, so tile (11,
            // 21).
            const MapTile t = map.Tile(10 + i % 3, 20 + i / 3);
            if (floors[i] < 0) {
                EXPECT_EQ(catalogue.FloorName(t.Floor()), missingFloor) << "tile " << i;
                EXPECT_EQ(catalogue.FloorSprite(t.Floor()), nullptr) << "tile " << i;
            } else {
                EXPECT_EQ(t.Floor(), floors[i]) << "tile " << i;
            }
            EXPECT_EQ(t.Physics(), v.oldPhysics ? remapped[i] : stored[i]) << "tile " << i;
            EXPECT_EQ(t.Vision(), vision[i]) << "tile " << i;
            EXPECT_EQ(t.Spare(), spare[i]) << "tile " << i;
        }
        // Tiles just left of, right of and below the used area must stay zero, which catches an
        // offset or a row length that is off by one.
        EXPECT_EQ(map.Tile(9, 20).value, 0u);
        EXPECT_EQ(map.Tile(13, 21).value, 0u);
        EXPECT_EQ(map.Tile(10, 22).value, 0u);

        // Collects just the nonzero bytes of the whole table, so a stray value at any index makes
        // the comparison fail.
        std::map<int, int8_t> terrain;
        for (int i = 0; i < static_cast<int>(MapData::kTerrainBytes); ++i)
            if (map.Terrain()[static_cast<size_t>(i)] != 0)
                terrain[i] = map.Terrain()[static_cast<size_t>(i)];
        // The kept floor keeps its terrain byte too.
        const int kept = map.Tile(12, 20).Floor();
        // Versions 1 and 2 have no terrain, version 3 has it by floor number, later ones by named
        // floor. The index of the missing floor is read back from its tile because it is not
        // fixed.
        const std::map<int, int8_t> expectedTerrain = !v.terrain ? std::map<int, int8_t>{}
            : v.namedFloors                                      ? std::map<int, int8_t>{{2, 5}, {3, -3}, {kept, 9}}
                                                                 : std::map<int, int8_t>{{1, 9}, {kept, 11}};
        EXPECT_EQ(terrain, expectedTerrain);

        // With names, both the missing floor and the missing object are listed. With numbers just
        // the object is, although a floor is missing there as well.
        EXPECT_EQ(map.Report(),
                  v.namedFloors ? "Missing:f_gone.blo,x.cfs\nMissing:o_gone.blo,q.cfs\n" : "Missing:obj00009.cfs\n");
        EXPECT_EQ(map.BadObjectReport(), map.Report());

        // Keyed by position, so the checks do not depend on the order of the records. Two records
        // at one position would collapse into one and fail the size check.
        std::map<std::pair<int, int>, LevelObjectRecord> objects;
        for (const LevelObjectRecord& r : map.Objects().GetRecords())
            objects[{r.X(), r.Y()}] = r;
        ASSERT_EQ(objects.size(), 3u);
        const LevelObjectRecord& rock = objects[{300, 400}];
        EXPECT_EQ(rock.SpriteIndex(), v.namedFloors ? 1u : 2u);
        EXPECT_EQ(rock.AnimationRow(), 2u);
        EXPECT_EQ(rock.AnimationTime(), 5u);
        EXPECT_EQ(rock.DrawMode(), 1u);
        EXPECT_EQ(rock.AnimationPhase(), 9u);
        EXPECT_EQ(rock.HeightOrPause(), 50u);
        EXPECT_EQ(rock.DrawLayer(), 3u);
        EXPECT_TRUE(rock.SeeThrough());
        EXPECT_EQ(rock.ShadingLevel(), 30u);
        // The 14-byte records of versions 1 to 4 yield zero for both colour shifts.
        EXPECT_EQ(rock.ValueShift(), v.oldRecords ? 0 : -5);
        EXPECT_EQ(rock.HueShift(), v.oldRecords ? 0u : 7u);
        EXPECT_EQ(rock.HeightFlag(), v.heightKept);
        EXPECT_EQ(rock.PaletteOffset(), 4);
        // Objects of a missing sprite keep its name, without a sprite.
        for (auto at : {std::pair{-5, 70}, std::pair{40, 70}}) {
            EXPECT_EQ(catalogue.ObjectName(objects[at].SpriteIndex()),
                      v.namedFloors ? "o_gone.blo,q.cfs" : "obj00009.cfs")
                << at.first;
            EXPECT_EQ(catalogue.ObjectSprite(objects[at].SpriteIndex()), nullptr) << at.first;
        }
    }
}

} // namespace
