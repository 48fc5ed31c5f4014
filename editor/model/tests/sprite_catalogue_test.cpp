/*
 * Checks a catalogue that scans a folder's blob archives, the o_ ones for objects and the f_ ones
 * for floors, and numbers their sprites in two separate tables. Catalogued sprites fill a table
 * from index 0 up, while names without a sprite are kept from the top down, so indexes already
 * handed out stay put when another folder is added. The tests write their archives before they
 * build the catalogue, since its constructor does the scan. Lookups go from a name to an index,
 * and from an index to a name or sprite.
 */
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/map_fixture.h"
#include "library/sprite.h"

#include <gtest/gtest.h>

using namespace levels;
using namespace editor::model;

namespace {

TEST(SpriteCatalogueTest, DefaultArchiveFirstThenArchivesInNameOrderAndSpritesOnly)
{
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());

    // The count is asserted because later lines dereference sprites by index. An index equal to
    // the count is past the end and gives an empty name and a null sprite.
    ASSERT_EQ(catalogue.ObjectCount(), 3);
    EXPECT_EQ(catalogue.ObjectName(0), "o_default.blo,default.cfs");
    EXPECT_EQ(catalogue.ObjectName(1), "o_rocks.blo,a.cfs");
    EXPECT_EQ(catalogue.ObjectName(2), "o_rocks.blo,obj00007.cfs"); // b.wav is no sprite
    EXPECT_EQ(catalogue.ObjectName(3), "");
    EXPECT_EQ(catalogue.ObjectSprite(3), nullptr);
    EXPECT_EQ(catalogue.ObjectSprite(1)->Header().Name(), "rock");
    ASSERT_NE(catalogue.ObjectSprite(1)->PaletteCopy(), nullptr);

    ASSERT_EQ(catalogue.FloorCount(), 4);
    EXPECT_EQ(catalogue.FloorName(0), "f_default.blo,default.cfs");
    EXPECT_EQ(catalogue.FloorName(3), "f_ground.blo,stone.cfs");
    EXPECT_EQ(catalogue.FloorSprite(2)->Header().frameWidth, 64);
    // The grid asks the object table for row boxes.
    SpriteRowBox box;
    EXPECT_TRUE(catalogue.ObjectTable().RowBox(1, 2, box));
    EXPECT_FALSE(catalogue.ObjectTable().RowBox(3, 0, box));
}

TEST(SpriteCatalogueTest, LookupsByNameInfoTextAndBareMember)
{
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());
    // A name with a comma has to match archive and member in full, so x.blo,a.cfs finds nothing
    // although a.cfs exists. Without a comma the member name or the info text is enough.
    const struct {
        const char* name;
        int object;
    } cases[] = {
        {"o_rocks.blo,a.cfs", 1},
        {"O_ROCKS.BLO,A.CFS", 1}, // case does not count
        {"a.cfs", 1},             // a bare member in whichever archive holds it
        {"OBJ00007.CFS", 2},
        {"boulder", 1},      // the sprite's info text
        {"x.blo,a.cfs", -1}, // a comma and no exact name
        {"b.wav", -1},
        {"", 0}, // the first sprite with an empty info text
        {"rocks.blo,a.cfs", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogue.FindObject(c.name), c.object) << c.name;
    EXPECT_EQ(catalogue.FindFloor("grass.cfs"), 2);
    EXPECT_EQ(catalogue.FindFloor("nr"), 3);
    // a.cfs is an object, and the floor lookup searches just the floor table.
    EXPECT_EQ(catalogue.FindFloor("a.cfs"), -1);
}

TEST(SpriteCatalogueTest, ArchiveOrderIgnoresCaseAndLongNamesAndMissingDefaultAreHandled)
{
    platform::testing_support::TempDir dir;
    // By character code O_B.BLO would sort before o_a.blo, so it tells the two orders apart. The
    // default archive's one.CFS gets no entry: the default takes one place and three other
    // archives one each.
    for (const char* archive : {"o_c.blo", "O_B.BLO", "o_a.blo", "o_abcdefghijklmnopqrstuvwxyz.blo", "o_DEFAULT.blo"}) {
        BlobImage image;
        image.Add("one.CFS", FixtureSprite(8, 8, 1, 1, archive, "", 1));
        image.Save(dir.path() / archive);
    }
    SpriteCatalogue catalogue(dir.path());
    // The default archive comes first under its own name; the 32-character name is passed over.
    ASSERT_EQ(catalogue.ObjectCount(), 4);
    EXPECT_EQ(catalogue.ObjectName(0), "o_default.blo,default.cfs");
    EXPECT_EQ(catalogue.ObjectSprite(0)->FrameCount(), 0); // it holds no default.cfs
    EXPECT_EQ(catalogue.ObjectName(1), "o_a.blo,one.CFS");
    EXPECT_EQ(catalogue.ObjectName(2), "O_B.BLO,one.CFS");
    EXPECT_EQ(catalogue.ObjectName(3), "o_c.blo,one.CFS");
    EXPECT_EQ(catalogue.FloorCount(), 0);

    platform::testing_support::TempDir noDefault;
    BlobImage image;
    image.Add("x.cfs", FixtureSprite(8, 8, 1, 1, "x", "", 1));
    image.Save(noDefault.path() / "f_tiles.blo");
    // Without a default archive no place is held for one, and the first sprite found takes index
    // 0.
    SpriteCatalogue floors(noDefault.path());
    ASSERT_EQ(floors.FloorCount(), 1);
    EXPECT_EQ(floors.FloorName(0), "f_tiles.blo,x.cfs");
}

TEST(SpriteCatalogueTest, FullTablesStopWithOneReportAndKeepAnObjectIndexWithoutSprite)
{
    platform::testing_support::TempDir dir;
    const std::vector<uint8_t> sprite = FixtureSprite(4, 4, 1, 1, "s", "", 1);
    BlobImage objects, floors;
    // Aliases give thousands of names to a single stored sprite. The value returned here is used
    // for the floors too, so both images have to start with the same m0.cfs.
    const int data = objects.Add("m0.cfs", sprite);
    floors.Add("m0.cfs", sprite);
    for (int i = 1; i < SpriteCatalogue::kObjectCapacity + 5; ++i) {
        objects.Alias("m" + std::to_string(i) + ".cfs", data);
        if (i < SpriteCatalogue::kFloorCapacity + 5)
            floors.Alias("m" + std::to_string(i) + ".cfs", data);
    }
    objects.Save(dir.path() / "o_many.blo");
    floors.Save(dir.path() / "f_many.blo");

    // Has to exist before the catalogue, as the reports are made while its constructor scans.
    ReportCatcher reports;
    SpriteCatalogue catalogue(dir.path());
    // The top object index stays without a sprite, so 8191 of the 8197 names fit; floors fill all
    // 2048 places from 2053 names. Several names are left over in both tables, yet each table
    // reports once, naming the first that didn't fit.
    EXPECT_EQ(catalogue.ObjectCount(), SpriteCatalogue::kObjectCapacity - 1);
    EXPECT_EQ(catalogue.ObjectSprite(SpriteCatalogue::kObjectCapacity - 1), nullptr);
    EXPECT_EQ(catalogue.FindObject("o_many.blo,m8191.cfs"), -1);
    EXPECT_EQ(catalogue.FindObject("o_many.blo,m8190.cfs"), 8190);
    EXPECT_EQ(catalogue.FloorCount(), SpriteCatalogue::kFloorCapacity);
    EXPECT_EQ(catalogue.FloorName(2047), "f_many.blo,m2047.cfs");
    ASSERT_EQ(reports.texts.size(), 2u);
    EXPECT_NE(reports.texts[0].find("o_many.blo,m8191.cfs"), std::string::npos);
    EXPECT_NE(reports.texts[1].find("f_many.blo,m2048.cfs"), std::string::npos);
}

TEST(SpriteCatalogueTest, FreeSpritesKeepsNamesAndCounts)
{
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());
    // From here on an index can be in range and still give a null sprite, so the count alone
    // doesn't tell whether there is a sprite to use.
    catalogue.FreeSprites();
    EXPECT_EQ(catalogue.ObjectSprite(0), nullptr);
    EXPECT_EQ(catalogue.FloorSprite(0), nullptr);
    EXPECT_EQ(catalogue.ObjectCount(), 3);
    EXPECT_EQ(catalogue.FindObject("a.cfs"), 1);
}

TEST(SpriteCatalogueTest, DrawOrderByLayerThenSpriteMiddle)
{
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());
    // CompareDrawOrder gets just two records and finds their sprites through this shared setting.
    // It is cleared at the end because the catalogue is a local and the pointer would outlive it.
    SetDrawOrderCatalogue(&catalogue);
    // Sprite 1 has 24-pixel frames (half 12), sprite 2 8-pixel frames (half 4).
    const struct {
        LevelObjectRecord a, b;
        int sign;
    } cases[] = {
        {Object(0, 100, 1), Object(0, 100, 2), 1}, // 112 against 104
        {Object(0, 100, 1), Object(0, 108, 2), 0}, // both 112
        {Object(0, 90, 1), Object(0, 100, 2), -1},
        {Object(0, 0, 1, 0, 2), Object(0, 9000, 2, 0, 1), 1}, // layer before position
        {Object(0, 500, 1, 0, 1), Object(0, 0, 2, 0, 2), -1},
        {Object(0, 0, 1), Object(0, 500, 3), 0}, // no sprite: no order
    };
    for (const auto& c : cases) {
        LevelObjectRecord a = c.a, b = c.b;
        const int order = CompareDrawOrder(&a, &b);
        // Just the sign is compared, not the size of the result. The third case sets 90 + 12 = 102
        // against 100 + 4 = 104 and gives -1.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << a.Y() << " against " << b.Y();
    }
    SetDrawOrderCatalogue(nullptr);
}

TEST(SpriteCatalogueTest, AnotherFoldersArchivesComeAfterTheWorkingFoldersOnce)
{
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());
    platform::testing_support::TempDir other;
    // O_ROCKS.BLO differs from the working folder's archive just in case and is passed over whole,
    // its z.cfs included. o_more.blo brings the objects to 3 + 2 = 5, and f_more.blo the floors to
    // 4 + 2 = 6.
    for (const char* archive : {"O_ROCKS.BLO", "o_more.blo", "f_more.blo"}) {
        BlobImage image;
        image.Add("a.cfs", FixtureSprite(8, 8, 1, 1, std::string("from ") + archive, "", 1));
        image.Add("z.cfs", FixtureSprite(8, 8, 1, 1, "z", "", 1));
        image.Save(other.path() / archive);
    }
    // Kept before the folder is added, to show that the real sprite gets a new index, 3, and
    // doesn't move into the kept one.
    const int kept = catalogue.KeepMissingObject("o_more.blo,a.cfs");
    catalogue.AddFolder(other.path());
    catalogue.AddFolder(other.path() / "." / ""); // the same folder again adds nothing

    // The working folder's o_rocks.blo stays; the new archive's sprites follow the old ones.
    ASSERT_EQ(catalogue.ObjectCount(), 5);
    EXPECT_EQ(catalogue.ObjectSprite(1)->Header().Name(), "rock");
    EXPECT_EQ(catalogue.ObjectName(3), "o_more.blo,a.cfs");
    EXPECT_EQ(catalogue.ObjectSprite(3)->Header().Name(), "from o_more.blo");
    EXPECT_EQ(catalogue.FindObject("o_more.blo,z.cfs"), 4);
    ASSERT_EQ(catalogue.FloorCount(), 6);
    EXPECT_EQ(catalogue.FloorName(4), "f_more.blo,a.cfs");
    // A name kept before the folder came stays where it was, without a sprite.
    EXPECT_EQ(catalogue.ObjectName(static_cast<uint32_t>(kept)), "o_more.blo,a.cfs");
    EXPECT_EQ(catalogue.ObjectSprite(static_cast<uint32_t>(kept)), nullptr);
    // A folder that is not there adds nothing.
    catalogue.AddFolder(other.path() / "none");
    EXPECT_EQ(catalogue.ObjectCount(), 5);
}

TEST(SpriteCatalogueTest, MissingNamesAreKeptFromTheTopOfEachTableDown)
{
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());
    const int gone = catalogue.KeepMissingObject("o_gone.blo,q.cfs");
    EXPECT_EQ(gone, SpriteCatalogue::kObjectCapacity - 2); // the last index stays for no name
    // Keeping a name heeds case, unlike FindObject: the same spelling gets its old index back,
    // another spelling a new one below it.
    EXPECT_EQ(catalogue.KeepMissingObject("o_gone.blo,q.cfs"), gone);
    EXPECT_EQ(catalogue.KeepMissingObject("O_GONE.BLO,Q.CFS"), gone - 1); // kept as written
    EXPECT_EQ(catalogue.KeepMissingObject(""), -1);
    EXPECT_EQ(catalogue.ObjectName(static_cast<uint32_t>(gone)), "o_gone.blo,q.cfs");
    EXPECT_EQ(catalogue.ObjectName(SpriteCatalogue::kNoObjectSprite), "");
    EXPECT_EQ(catalogue.ObjectSprite(static_cast<uint32_t>(gone)), nullptr);
    EXPECT_EQ(catalogue.FindObject("o_gone.blo,q.cfs"), -1); // a kept name is no sprite to place
    // Floors set no index aside for "no name", so the first kept floor takes the very top.
    EXPECT_EQ(catalogue.KeepMissingFloor("f_gone.blo,x.cfs"), SpriteCatalogue::kFloorCapacity - 1);
    EXPECT_EQ(catalogue.FloorName(SpriteCatalogue::kFloorCapacity - 1), "f_gone.blo,x.cfs");

    // Kept names and catalogued sprites never share an index: a full table keeps no more.
    int last = 0;
    // Four sprites and f_gone.blo leave 2048 - 5 = 2043 places, so f_0 lands at 2046 and f_2042 at
    // 4, right after the last sprite. The next call returns a negative index and ends the loop.
    for (int i = 0; (last = catalogue.KeepMissingFloor("f_" + std::to_string(i) + ".blo,x.cfs")) >= 0; ++i)
        ASSERT_GE(last, catalogue.FloorCount());
    EXPECT_EQ(catalogue.FloorName(static_cast<uint32_t>(catalogue.FloorCount())), "f_2042.blo,x.cfs");
}

} // namespace
