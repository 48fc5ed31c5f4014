// The sprites used on a map: one entry per sprite and row, sorted by name, then by the larger
// sprite index, then by the smaller row.
#include <gtest/gtest.h>

#include "editor/model/map_data.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/used_objects.h"

using namespace levels;
using namespace editor::model;

namespace editor {
namespace {

class UsedObjectsTest : public ::testing::Test {
protected:
    UsedObjectsTest()
    {
        // Object sprites: 0 unnamed, 1 and 2 both "Alpha" (two rows each).
        BlobImage unnamed;
        unnamed.Add("default.cfs", FixtureSprite(16, 16, 1, 1, "", "", 1));
        unnamed.Save(dir.path() / "o_default.blo");
        BlobImage alphas;
        alphas.Add("a1.cfs", FixtureSprite(16, 16, 2, 1, "Alpha", "", 2));
        alphas.Add("a2.cfs", FixtureSprite(16, 16, 2, 1, "Alpha", "", 3));
        alphas.Save(dir.path() / "o_alpha.blo");
        // Both files must be on disk by now, as the catalogue is built from the folder. The map
        // takes a plain pointer to the catalogue, so the catalogue has to be made first.
        catalogue = std::make_unique<SpriteCatalogue>(dir.path());
        map = std::make_unique<MapData>("", catalogue.get());
    }

    void Place(uint32_t sprite, uint32_t row, int x)
    {
        LevelObjectRecord r;
        r.SetX(static_cast<int16_t>(x));
        r.SetY(100);
        r.SetSpriteIndex(sprite);
        r.SetAnimationRow(row);
        map->Objects().Insert(r);
    }

    // Members are destroyed in reverse order: the map goes before the catalogue it points to, and
    // the folder goes last.
    platform::testing_support::TempDir dir;
    std::unique_ptr<SpriteCatalogue> catalogue;
    std::unique_ptr<MapData> map;
};

TEST_F(UsedObjectsTest, AnEmptyMapListsTheFirstSprite)
{
    // No object is placed, yet the list is not empty: it falls back to sprite 0, row 0.
    const std::vector<UsedObject> used = BuildUsedObjects(*map);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].spriteIndex, 0u);
    EXPECT_EQ(used[0].row, 0u);
}

TEST_F(UsedObjectsTest, OneEntryPerSpriteAndRowSortedByNameThenHigherIndex)
{
    ASSERT_EQ(catalogue->ObjectCount(), 3);
    Place(1, 0, 100);
    Place(1, 0, 300);
    Place(1, 1, 500);
    Place(0, 0, 700);
    Place(2, 0, 900);
    const std::vector<UsedObject> used = BuildUsedObjects(*map);
    // Five objects give four entries, since sprite 1 with row 0 is placed twice. The assertion
    // also keeps the loop below within the four expected pairs.
    ASSERT_EQ(used.size(), 4u);
    // Sprite 2 precedes sprite 1 because both are named "Alpha" and the larger index wins; row 0
    // of sprite 1 precedes its row 1; the unnamed sprite 0 ends the list.
    const std::pair<uint32_t, uint32_t> expected[] = {{2, 0}, {1, 0}, {1, 1}, {0, 0}};
    for (size_t i = 0; i < used.size(); ++i) {
        EXPECT_EQ(used[i].spriteIndex, expected[i].first) << i;
        EXPECT_EQ(used[i].row, expected[i].second) << i;
    }
}

} // namespace
} // namespace editor
