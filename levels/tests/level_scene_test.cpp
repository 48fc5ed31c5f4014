/*
 * Exercises LevelScene from loading to drawing: it reads a level, opens the sprite archives the
 * level names, drops animation rows that no object uses, installs the light colours and draws the
 * floors. Most tests write small archives and a level into a temporary folder, build the scene
 * from the two paths and check sprites or surface pixels; one uses the sample level of the source
 * tree. Surfaces are filled with 0x1234 before drawing, so an untouched pixel can be told from a
 * drawn one. Shade tables and the message sink are shared by the whole program, hence the scoped
 * helpers.
 */
#include "levels/level_scene.h"
#include "levels/testing/small_level.h"
#include "library/message_sink.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/surface_fixture.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

using namespace library;
using namespace levels;

namespace fs = std::filesystem;
using platform::testing_support::TempDir;
using namespace small_level;

namespace {

const fs::path kSampleFolder = fs::path(KES_SOURCE_DIR) / "samples" / "editor";

// Whether any frame of the row has pixels.
bool RowHasFrames(const Sprite& sprite, int row)
{
    // Frames are numbered row by row, so row 2 of a sprite with 4 columns starts at frame 8. The
    // frame list may end before the last row is full, which is why the index is checked; a frame
    // of width 0 counts as having no pixels.
    const int columns = sprite.Header().columns;
    for (int c = 0; c < columns; ++c) {
        const int f = row * columns + c;
        if (f < sprite.FrameCount() && sprite.Frames()[static_cast<size_t>(f)].width > 0)
            return true;
    }
    return false;
}

// Keeps reports off the test output and counts them.
struct QuietMessages {
    // The sink captures nothing and can reach the counter only because that is static. The count
    // is not reset between uses, so a test compares it with the value it noted before.
    QuietMessages()
    {
        previous = SetMessageSink([](const char*) {
            ++count;
            return 0;
        });
    }
    ~QuietMessages() { SetMessageSink(previous); }
    MessageSink previous;
    static inline int count = 0;
};

} // namespace

TEST(LevelScene, TheCompiledSampleLevelLoadsEverySpriteAndKeepsOnlyTheRowsItsObjectsUse)
{
    ScopedShadeTables tables(kPixelFormat565);
    LevelMap map(kSampleFolder / "sample.lvl");
    ASSERT_TRUE(map.Loaded());
    // The pairs of sprite and row come from a separate read of the file, because the scene hands
    // its records to the grid and its own list is empty after loading.
    std::set<std::pair<uint32_t, uint32_t>> used;
    for (const LevelObjectRecord& r : map.Objects())
        used.insert({r.SpriteIndex(), r.AnimationRow()});

    LevelScene scene(kSampleFolder / "sample.lvl", kSampleFolder);
    ASSERT_TRUE(scene.Loaded());
    EXPECT_EQ(scene.ArchivesOpened(), 2);
    ASSERT_GT(scene.Header().floorSpriteCount, 1);
    for (int i = 0; i < scene.Header().floorSpriteCount; ++i)
        EXPECT_NE(scene.FloorSprite(static_cast<uint32_t>(i)), nullptr) << "floor " << i;
    ASSERT_NE(scene.Grid(), nullptr);
    EXPECT_EQ(scene.Grid()->GetRecords().size(), map.Objects().size());
    EXPECT_TRUE(scene.Objects().empty()) << "the index holds the records now";

    for (int i = 0; i < scene.Header().objectSpriteCount; ++i) {
        const Sprite* sprite = scene.ObjectSprite(static_cast<uint32_t>(i));
        ASSERT_NE(sprite, nullptr) << "object sprite " << i;
        // The table and the accessor must give the same sprite object, not two copies of it.
        EXPECT_EQ(scene.ObjectTable().At(static_cast<uint32_t>(i)), sprite);
        for (int row = 0; row < sprite->Header().rows; ++row) {
            const bool shown = used.count({static_cast<uint32_t>(i), static_cast<uint32_t>(row)}) > 0;
            // The check runs both ways: a used row must still have pixels, and an unused one must
            // have lost them.
            EXPECT_EQ(RowHasFrames(*sprite, row), shown) << "sprite " << i << " row " << row;
        }
    }
}

TEST(LevelScene, RowMasksFollowTheRealSpriteCount)
{
    const std::vector<LevelObjectRecord> objects = {Object(0, 0, 0, 5), Object(0, 0, 2, 127), Object(0, 0, 2, 0),
                                                    Object(0, 0, 8191, 3), Object(0, 0, 3, 1)};
    // Sprite 3 and 8191 lie past the table of three: they mark nothing, and nothing is written
    // past the masks.
    const auto masks = LevelScene::BuildRowMasks(objects, 3);
    ASSERT_EQ(masks.size(), 3u);
    LevelScene::RowMask zero{};
    LevelScene::RowMask row5{};
    // Rows are numbered from the highest bit of each byte: row 5 is 0x80 >> 5 = 0x04 in byte 0.
    // Row 127 is the lowest bit of byte 15, so 16 bytes cover the 128 values of the seven-bit row
    // field.
    row5[0] = 0x04;
    LevelScene::RowMask rows0And127{};
    rows0And127[0] = 0x80;
    rows0And127[15] = 0x01;
    EXPECT_EQ(masks[0], row5);
    EXPECT_EQ(masks[1], zero);
    EXPECT_EQ(masks[2], rows0And127);

    // A 13-bit index into a table of 4,000 sprites.
    const auto big = LevelScene::BuildRowMasks(std::vector<LevelObjectRecord>{Object(0, 0, 4095, 1)}, 4000);
    // Index 4095 fits the 13-bit field but not this table, so the bound has to be the sprite count
    // and not the width of the field.
    EXPECT_EQ(big.size(), 4000u);
    for (const auto& mask : big)
        EXPECT_EQ(mask, zero);
}

TEST(LevelScene, OpensEachArchiveOnceWhateverItsLetterCaseAndTrimsTheRows)
{
    TempDir dir;
    WriteArchives(dir.path() / "blobs");
    LevelContents level = Level(4, 4);
    level.objects = {Object(0, 0, 0, 5), Object(16, 16, 0, 5)};
    const fs::path path = WriteLevel(dir.path() / "levels", level);

    LevelScene scene(path, dir.path() / "blobs");
    ASSERT_TRUE(scene.Loaded());
    EXPECT_EQ(scene.ArchivesOpened(), 2);
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_NE(scene.FloorSprite(i), nullptr);
    const Sprite* post = scene.ObjectSprite(0);
    const Sprite* big = scene.ObjectSprite(1);
    ASSERT_NE(post, nullptr);
    ASSERT_NE(big, nullptr);
    // Both objects use row 5 of sprite 0, so that is the one row of the post that keeps its
    // pixels.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(RowHasFrames(*post, row), row == 5) << "row " << row;
    // No object uses the second sprite. It is still loaded and not null, but its rows are empty.
    EXPECT_FALSE(RowHasFrames(*big, 0));
    EXPECT_FALSE(RowHasFrames(*big, 1));
    // An index just past the end of either table gives null and is not an error.
    EXPECT_EQ(scene.FloorSprite(4), nullptr);
    EXPECT_EQ(scene.ObjectSprite(2), nullptr);
}

TEST(LevelScene, ArchivesAreFileNamesInTheBlobFolderOrBesideTheLevel)
{
    TempDir dir;
    WriteArchives(dir.path() / "blobs");
    WriteArchives(dir.path() / "blobs" / "sub");
    LevelContents level = Level(2, 2);
    // The first two names lead to archives that do exist when the blob folder is "blobs", so a
    // null sprite there shows that the name was refused, not that the file was absent.
    level.floorSprites = {{"sub/floors.blo", "plain1.cfs"},
                          {"..\\blobs\\floors.blo", "plain2.cfs"},
                          {"floors.blo", "quad.cfs"},
                          {"floors.blo", "missing.cfs"},
                          {"none.blo", "plain1.cfs"}};
    const struct {
        fs::path levelFolder;
        fs::path blobFolder;
        bool found;
    } cases[] = {
        {dir.path() / "levels", dir.path() / "blobs", true},
        {dir.path() / "blobs", dir.path() / "elsewhere", true}, // beside the level
        {dir.path() / "levels", dir.path() / "elsewhere", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blobFolder.string());
        const fs::path path = WriteLevel(c.levelFolder, level);
        LevelScene scene(path, c.blobFolder);
        // Floors that cannot be found do not fail the level; their sprites are simply null.
        ASSERT_TRUE(scene.Loaded());
        EXPECT_EQ(scene.FloorSprite(0), nullptr) << "a name with a folder";
        EXPECT_EQ(scene.FloorSprite(1), nullptr) << "a name leaving the folder";
        EXPECT_EQ(scene.FloorSprite(2) != nullptr, c.found);
        EXPECT_EQ(scene.FloorSprite(3), nullptr) << "a member the archive lacks";
        EXPECT_EQ(scene.FloorSprite(4), nullptr) << "an archive that is not there";
        fs::remove(path);
    }
}

TEST(LevelScene, InstallsTheLevelsLightColours)
{
    ScopedShadeTables tables(kPixelFormat565);
    TempDir dir;
    WriteArchives(dir.path());
    LevelContents level = Level(2, 2);
    level.header.lights = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
    LevelScene scene(WriteLevel(dir.path(), level), dir.path());
    ASSERT_TRUE(scene.Loaded());
    // The colours differ in each byte, so swapped channels or swapped ramps would give a different
    // table.
    for (int ramp = 0; ramp < 4; ++ramp) {
        const uint32_t rgb = level.header.lights[static_cast<size_t>(ramp)];
        // The brightest step of a ramp is built from the colour itself.
        ShadeTable expected;
        BuildRampTable(expected, rgb);
        const ShadeTable* got = g_shadeTables.Ramp(ramp, ShadeTables::kRampSteps - 1);
        EXPECT_EQ(std::memcmp(expected.high, got->high, sizeof expected.high), 0) << "ramp " << ramp;
        EXPECT_EQ(std::memcmp(expected.low, got->low, sizeof expected.low), 0) << "ramp " << ramp;
    }
    // Back to the ramps every program starts with.
    const uint32_t start[4] = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    // The scene wrote its colours into shared tables that outlive it; without this loop, later
    // users of the ramps could draw with the colours of this level.
    for (int ramp = 0; ramp < 4; ++ramp)
        SetRampColor(ramp, start[ramp]);
}

TEST(LevelScene, ADamagedOrMissingLevelIsRefused)
{
    QuietMessages quiet;
    TempDir dir;
    WriteArchives(dir.path());
    LevelContents level = Level(8, 8);
    level.objects = {Object(0, 0, 0)};
    const fs::path good = WriteLevel(dir.path(), level);
    std::string bytes = platform::testing_support::ReadAll(good);
    // The cuts end in three different parts: inside the header, inside the last object record, and
    // 48 bytes after the 5,152-byte header, before the first 64-byte name is complete.
    const std::string cuts[] = {bytes.substr(0, 100), bytes.substr(0, bytes.size() - 5), bytes.substr(0, 5200)};
    int n = 0;
    for (const std::string& cut : cuts) {
        const fs::path path = dir.Write("cut" + std::to_string(n++) + ".lvl", cut);
        const int before = QuietMessages::count;
        LevelScene scene(path, dir.path());
        EXPECT_FALSE(scene.Loaded()) << path;
        EXPECT_EQ(scene.Grid(), nullptr);
        EXPECT_EQ(scene.FloorSprite(0), nullptr);
        EXPECT_GT(QuietMessages::count, before) << "the reader says why";
        TestSurface t(32, 32, kPixelFormat565);
        t.Fill(0x1234);
        const Rect all{0, 0, 32, 32};
        // Drawing a scene that failed to load must be harmless: the surface keeps its fill and no
        // sprite is touched.
        scene.DrawFloors(t.surface, 0, 0, &all);
        EXPECT_EQ(t.Count(0x1234), 32 * 32);
    }
    LevelScene missing(dir.path() / "none.lvl", dir.path());
    EXPECT_FALSE(missing.Loaded());
}

TEST(LevelScene, DrawsEachTilesFloorAndTheFirstTilesFloorOutsideTheLevel)
{
    ScopedShadeTables tables(kPixelFormat565);
    TempDir dir;
    WriteArchives(dir.path());
    // 3 x 2 tiles: floor 1 at the first tile, floor 0 elsewhere, floor 100 (past the table) at
    // the last one.
    LevelContents level = Level(3, 2, 0);
    SetFloor(level, 0, 0, 1);
    SetFloor(level, 2, 1, 100);
    LevelScene scene(WriteLevel(dir.path(), level), dir.path());
    ASSERT_TRUE(scene.Loaded());
    // The two floors use different inks, so the colour of a pixel tells which floor was drawn
    // there.
    const uint16_t ink1 = InkOf(*scene.FloorSprite(0), 1), ink2 = InkOf(*scene.FloorSprite(1), 2);

    // The view starts one tile left of and above the level.
    TestSurface t(80, 64, kPixelFormat565);
    t.Fill(0x1234);
    // Rectangles give left, top, right and bottom in level pixels. This one is 80 x 64, the size
    // of the surface, and shows tile columns -1 to 3 and rows -1 to 2.
    const Rect view{-16, -16, 64, 48};
    scene.DrawFloors(t.surface, -16, -16, &view);
    const struct {
        int column, row; // tiles, -1 outside
        uint16_t colour;
    } cases[] = {
        {0, 0, ink2},  {1, 0, ink1},   {2, 0, ink1}, {0, 1, ink1}, {1, 1, ink1}, {2, 1, 0x1234},
        {-1, 0, ink2}, {-1, -1, ink2}, {3, 0, ink2}, {3, 2, ink2}, {1, 2, ink2}, {-1, 2, ink2},
    };
    for (const auto& c : cases) {
        // Tiles are 16 pixels wide and the view starts one tile early, so tile (2, 1) lies at (48,
        // 32). Its floor number has no sprite and the background stays. Two opposite corners are
        // tested to catch a tile that is shifted or cut short.
        const int x = (c.column + 1) * 16, y = (c.row + 1) * 16;
        EXPECT_EQ(t.At(x, y), c.colour) << c.column << "," << c.row;
        EXPECT_EQ(t.At(x + 15, y + 15), c.colour) << c.column << "," << c.row;
    }
    EXPECT_EQ(t.surface.GetClipRect(), (Rect{0, 0, 80, 64})) << "the clip rectangle is kept";
}

TEST(LevelScene, ALargeFloorRepeatsFromLevelPixelZero)
{
    ScopedShadeTables tables(kPixelFormat565);
    TempDir dir;
    WriteArchives(dir.path());
    LevelScene scene(WriteLevel(dir.path(), Level(16, 16, 2)), dir.path());
    ASSERT_TRUE(scene.Loaded());
    const Sprite& quad = *scene.FloorSprite(2);
    // Level pixel (40, 24) at the surface's corner; the clip keeps the right and bottom edge.
    TestSurface t(100, 90, kPixelFormat565);
    t.surface.SetClipRect(Rect{0, 0, 90, 80});
    t.Fill(0x1234);
    // The view reaches 160 pixels to the right of its start, more than the surface has, so the
    // clip rectangle alone sets the limit at 90 x 80.
    const Rect view{40, 24, 200, 200};
    scene.DrawFloors(t.surface, 40, 24, &view);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 100; ++x) {
            const int lx = x + 40, ly = y + 24;
            // The pattern repeats after 64 pixels and has four 32-pixel quarters in inks 5 to 8.
            // Surface pixel (0, 0) is level pixel (40, 24), in the upper right quarter, so it has
            // ink 6; at x = 24 the level pixel is 64 and the pattern starts again with ink 5.
            const uint8_t ink = static_cast<uint8_t>(5 + (lx % 64 >= 32) + 2 * (ly % 64 >= 32));
            const uint32_t expected = x < 90 && y < 80 ? InkOf(quad, ink) : 0x1234;
            ASSERT_EQ(t.At(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(t.surface.GetClipRect(), (Rect{0, 0, 90, 80}));

    // No rectangle, an empty one: nothing.
    t.Fill(0x1234);
    // Left and right are both 10, so the rectangle has no width although it has a height.
    const Rect empty{10, 10, 10, 40};
    scene.DrawFloors(t.surface, 0, 0, nullptr);
    scene.DrawFloors(t.surface, 0, 0, &empty);
    EXPECT_EQ(t.Count(0x1234), 100 * 90);
}

TEST(LevelScene, AFloorWithTransparentPixelsLetsWhatWasThereShow)
{
    ScopedShadeTables tables(kPixelFormat565);
    TempDir dir;
    WriteArchives(dir.path());
    LevelScene scene(WriteLevel(dir.path(), Level(8, 8, 3)), dir.path());
    ASSERT_TRUE(scene.Loaded());
    const uint16_t ink3 = InkOf(*scene.FloorSprite(3), 3);
    TestSurface t(60, 50, kPixelFormat565);
    t.surface.SetClipRect(Rect{2, 0, 60, 45});
    t.Fill(0x1234);
    const Rect view{5, 7, 65, 57};
    scene.DrawFloors(t.surface, 5, 7, &view);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) {
            // Each fourth level column of this floor is transparent, counted from the level's left
            // edge and not the view's: surface x = 3 is level pixel 8 and keeps the background.
            // Columns 0 and 1 and the rows from 45 down lie outside the clip.
            const bool shown = x >= 2 && y < 45 && (x + 5) % 4 != 0;
            ASSERT_EQ(t.At(x, y), shown ? ink3 : 0x1234u) << x << "," << y;
        }
}

TEST(LevelScene, ALevelOfNoTilesDrawsOnlyTheBackground)
{
    ScopedShadeTables tables(kPixelFormat565);
    TempDir dir;
    WriteArchives(dir.path());
    LevelScene scene(WriteLevel(dir.path(), Level(0, 0)), dir.path());
    ASSERT_TRUE(scene.Loaded());
    ASSERT_NE(scene.Grid(), nullptr);
    TestSurface t(48, 48, kPixelFormat565);
    t.Fill(0x1234);
    // The view covers ground outside the level, but with no first tile there is no floor to repeat
    // there. The level still loads and has a grid.
    const Rect view{-8, -8, 40, 40};
    scene.DrawFloors(t.surface, -8, -8, &view);
    EXPECT_EQ(t.Count(0x1234), 48 * 48);
}
