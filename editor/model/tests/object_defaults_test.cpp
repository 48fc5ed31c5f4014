/*
 * Tests the store of default object settings, which keeps one entry per sprite and animation row,
 * grouped by the archive the sprite comes from. Set and Find create or change entries in memory,
 * Save writes one .dft file for each changed group, and Load fills the groups again while checking
 * them against the catalogue. The first tests pin the file format byte by byte with a golden file
 * and assembled images; the later ones cover lookup, change marks and failed saves. The last one
 * repeats the round trip with archive and file names in different letter case.
 */
#include "editor/model/object_defaults.h"
#include "editor/model/testing/map_fixture.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

using namespace levels;
using namespace editor::model;

namespace {

using platform::testing_support::ReadAll;
using Bytes = std::vector<uint8_t>;

// Catalogue: 0 o_default.blo,default.cfs (1 row); 1 o_rocks.blo,a.cfs (3 rows);
// 2 o_rocks.blo,obj00007.cfs (1 row).
class ObjectDefaultsTest : public MapTest {
protected:
    // Built from the catalogue of the base class, which exists before this member is initialised.
    ObjectDefaults defaults{catalogue};
    platform::testing_support::TempDir work;
    // Names the folder without creating it, so a test that writes nothing beforehand also shows
    // that Save creates it.
    std::filesystem::path Folder() const { return work.path() / "defaults"; }

    void WriteFile(const std::string& name, const Bytes& bytes) const
    {
        // The string is built from a byte range, so zero bytes in the data do not end it early.
        work.Write("defaults/" + name, std::string(bytes.begin(), bytes.end()));
    }
};

// Name and sprite index are independent here, so a test can write an entry whose stored index no
// longer fits its name. The grid has 20 by 20 cells; setting just the first and the last shows
// whether all 400 survive.
ObjectDefaultEntry Entry(const std::string& member, uint32_t sprite, uint32_t row)
{
    ObjectDefaultEntry e;
    e.member = member;
    e.record = Object(0, 0, sprite, row, 2);
    e.grid[0] = 1;
    e.grid[399] = 0x21;
    return e;
}

TEST_F(ObjectDefaultsTest, DefaultsAreSavedToTheGoldenFileOfTheirArchive)
{
    LevelObjectRecord rock = Object(0, 0, 1, 1, 6);
    rock.SetAnimationTime(120);
    rock.SetShadingLevel(30);
    rock.SetPaletteOffset(9);
    defaults.Set(rock);
    // The last argument asks for an entry to be made when none exists. It is made after the one
    // set above and therefore goes in front of it in the file.
    ObjectDefaultEntry* made = defaults.Find(1, 0, true);
    ASSERT_TRUE(made);
    made->grid[0] = 1;                 // physics solid at the top-left
    made->grid[20 * 10 + 10] = 1 << 5; // vision opaque in the middle
    // The grid was changed through the pointer, which the store cannot notice by itself. The
    // argument is a sprite index; the mark applies to its whole group.
    defaults.MarkChanged(1);

    std::string error;
    ASSERT_TRUE(defaults.Save(Folder(), &error)) << error;
    const std::string golden = std::string(KES_TEST_DATA) + "/defaults/o_rocks.dft";
    const std::string saved = ReadAll(Folder() / "o_rocks.dft");
    // With the variable set, this run's output replaces the golden file, so the comparison below
    // is bound to pass and just the field checks still test something. The temporary stream closes
    // at the end of the statement, before the file is read again.
    if (std::getenv("KES_WRITE_GOLDEN"))
        std::ofstream(golden, std::ios::binary) << saved;
    EXPECT_TRUE(saved == ReadAll(golden));

    // The golden file read field by field: the newest entry first.
    const std::string file = ReadAll(golden);
    // One entry takes 688 bytes: 256 for the name, 17 for the record, 15 zero bytes and 400 for
    // the grid. Ten bytes of magic and two entries make 1386.
    ASSERT_EQ(file.size(), 10u + 2 * 688);
    EXPECT_EQ(file.substr(0, 10), "Version 08");
    EXPECT_EQ(file.substr(10, 256), "a.cfs" + std::string(251, '\0'));
    EXPECT_EQ(file.substr(10 + 256, 17), std::string(reinterpret_cast<const char*>(made->record.bytes.data()), 17));
    // The draw layer sits in bits 2 to 4 of record byte 11; the shift binds tighter than the mask.
    EXPECT_EQ(static_cast<uint8_t>(file[10 + 256 + 11]) >> 2 & 7, 4); // draw layer 4
    EXPECT_EQ(file.substr(10 + 273, 15), std::string(15, '\0'));
    EXPECT_EQ(file[10 + 288], 1);
    // Cell 20 * 10 + 10 = 210 of the grid, where 1 << 5 is 0x20.
    EXPECT_EQ(file[10 + 288 + 210], 0x20);
    // The second entry starts at 10 + 688 = 698. It was made by Set, so its grid stays all zero.
    EXPECT_EQ(file.substr(698 + 256, 17), std::string(reinterpret_cast<const char*>(rock.bytes.data()), 17));
    EXPECT_EQ(file.substr(698 + 288, 400), std::string(400, '\0'));
}

TEST_F(ObjectDefaultsTest, AGoldenFileReadAndSavedAgainKeepsItsBytes)
{
    const std::string golden = ReadAll(std::string(KES_TEST_DATA) + "/defaults/o_rocks.dft");
    work.Write("defaults/o_rocks.dft", golden);
    defaults.Load(Folder());
    ASSERT_EQ(defaults.Groups().size(), 1u);
    const ObjectDefaultsGroup& group = defaults.Groups().front();
    EXPECT_EQ(group.archive, "o_rocks.blo");
    EXPECT_FALSE(group.changed);
    ASSERT_EQ(group.entries.size(), 2u);
    // The file's first entry is also first in the group, so loading does not turn the order round.
    EXPECT_EQ(defaults.Find(1, 0, false), &group.entries.front());

    // Unchanged groups are not written.
    std::filesystem::remove(Folder() / "o_rocks.dft");
    ASSERT_TRUE(defaults.Save(Folder()));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "o_rocks.dft"));
    // Sprite 2 has no entry in the file but comes from the same archive as sprite 1, so marking it
    // makes the loaded group due for writing.
    defaults.MarkChanged(2);
    ASSERT_TRUE(defaults.Save(Folder()));
    // Equal bytes show that loading neither reorders nor alters entries.
    EXPECT_TRUE(ReadAll(Folder() / "o_rocks.dft") == golden);
}

TEST_F(ObjectDefaultsTest, ReadingTakesWholeRecordsAfterAMagicOfNineCharacters)
{
    struct Case {
        const char* magic;
        // Bytes put after the last whole record.
        size_t extra;
        size_t records;
        bool refused;
    };
    const Case cases[] = {
        {"Version 08", 100, 3, false},
        {"Version 09", 0, 3, false}, // the tenth character is not compared
        {"Version 18", 0, 0, true},  // the ninth is
    };
    for (const Case& c : cases) {
        // Takes the ten characters without the terminating zero.
        Bytes image(c.magic, c.magic + 10);
        for (int i = 0; i < 3; ++i) {
            // Each record is written as a file of its own and loses its ten bytes of magic before
            // it is appended.
            const Bytes record = ObjectDefaultsFile::Write(std::vector{Entry("m" + std::to_string(i), 1, 0)});
            image.insert(image.end(), record.begin() + 10, record.end());
        }
        // 100 bytes are fewer than the 688 of a record, so this tail must be dropped and not
        // counted as a fourth one.
        image.resize(image.size() + c.extra, 0xAA);
        std::vector<ObjectDefaultEntry> out;
        std::string error;
        EXPECT_EQ(ObjectDefaultsFile::Parse(image, out, error), !c.refused) << c.magic;
        // Refused input must leave the list empty.
        EXPECT_EQ(out.size(), c.records) << c.magic;
        if (!c.refused) {
            EXPECT_EQ(out[2].member, "m2");
        }
    }
    std::vector<ObjectDefaultEntry> out;
    std::string error;
    // Three bytes are too short for the magic, which must be refused and not read past its end.
    EXPECT_FALSE(ObjectDefaultsFile::Parse(Bytes{'V', 'e', 'r'}, out, error));
}

TEST_F(ObjectDefaultsTest, LoadingDropsWhatTheCatalogueNoLongerHas)
{
    // The name decides, not the stored index. The first entry has index 99 but is found by name,
    // and row 2 is the last of its three rows. The second has an unknown name, the third asks for
    // row 3, which does not exist. The fourth moves from index 0 to 2.
    std::vector<ObjectDefaultEntry> entries = {Entry("a.cfs", 99, 2), Entry("gone.cfs", 1, 0), Entry("a.cfs", 1, 3),
                                               Entry("obj00007.cfs", 0, 0)};
    WriteFile("o_rocks.dft", ObjectDefaultsFile::Write(entries));
    // No such archive is in the catalogue: the group stays, but its entry is dropped.
    WriteFile("o_gone.dft", ObjectDefaultsFile::Write(std::vector{Entry("x.cfs", 0, 0)}));
    WriteFile("o_bad.dft", Bytes{'N', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e', 0});
    WriteFile("o_none.dft", Bytes{'V', 'e', 'r', 's', 'i', 'o', 'n', ' ', '0', '8'});

    // Has to be in place before Load, which raises the report.
    ReportCatcher reports;
    defaults.Load(Folder());
    // Name order, each in front: the group of the last file first. The damaged file is
    // reported; the one without records is passed over.
    ASSERT_EQ(defaults.Groups().size(), 2u);
    EXPECT_EQ(defaults.Groups().front().archive, "o_rocks.blo");
    EXPECT_EQ(defaults.Groups().back().archive, "o_gone.blo");
    EXPECT_TRUE(defaults.Groups().back().entries.empty());
    ASSERT_EQ(reports.texts.size(), 1u);
    EXPECT_NE(reports.texts[0].find("o_bad.dft"), std::string::npos);

    // Kept in file order, with the sprite index of today's catalogue.
    const auto& kept = defaults.Groups().front().entries;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept.front().member, "a.cfs");
    EXPECT_EQ(kept.front().record.SpriteIndex(), 1u);
    EXPECT_EQ(kept.front().record.AnimationRow(), 2u);
    EXPECT_EQ(kept.back().record.SpriteIndex(), 2u);
    EXPECT_EQ(kept.front().grid, entries[0].grid);
}

TEST_F(ObjectDefaultsTest, EachSpriteAndRowHasItsOwnEntry)
{
    // Without the last argument a lookup must not create anything.
    EXPECT_EQ(defaults.Find(1, 0, false), nullptr);
    LevelObjectRecord row0 = Object(5, 6, 1, 0, 1), row1 = Object(7, 8, 1, 1, 2);
    defaults.Set(row0);
    defaults.Set(row1);
    ASSERT_EQ(defaults.Groups().size(), 1u);
    EXPECT_EQ(defaults.Groups().front().entries.size(), 2u);
    row1.SetDrawLayer(6);
    // The same sprite and row again replace the entry, so the count stays at two and row 0 is
    // untouched.
    defaults.Set(row1);
    EXPECT_EQ(defaults.Groups().front().entries.size(), 2u);
    EXPECT_EQ(defaults.Find(1, 1, false)->record, row1);
    EXPECT_EQ(defaults.Find(1, 0, false)->record, row0);

    // A made entry: layer 4, its sprite and row, nothing else.
    ObjectDefaultEntry* made = defaults.Find(1, 2, true);
    ASSERT_TRUE(made);
    LevelObjectRecord expected;
    expected.SetSpriteIndex(1);
    expected.SetAnimationRow(2);
    expected.SetDrawLayer(4);
    EXPECT_EQ(made->record, expected);
    EXPECT_EQ(made->member, "a.cfs");
    EXPECT_EQ(made->grid, DefaultFlagGrid{});
    // Asking a second time returns the entry already made and adds no other.
    EXPECT_EQ(defaults.Find(1, 2, true), made);
    EXPECT_EQ(&defaults.Groups().front().entries.front(), made);

    // A sprite the catalogue has no name for has no defaults.
    EXPECT_EQ(defaults.Find(50, 0, true), nullptr);
    defaults.Set(Object(0, 0, 50));
    EXPECT_EQ(defaults.Groups().size(), 1u);
}

TEST_F(ObjectDefaultsTest, MakingAnEntryMarksOnlyANewGroupChanged)
{
    WriteFile("o_rocks.dft", ObjectDefaultsFile::Write(std::vector{Entry("a.cfs", 1, 0)}));
    defaults.Load(Folder());
    // Sprite 2 belongs to the loaded group. An entry that holds just default values is no reason
    // to write the file again.
    ASSERT_TRUE(defaults.Find(2, 0, true));
    EXPECT_FALSE(defaults.Groups().front().changed);
    // Sprite 0 comes from another archive, so a new group is made, put in front and marked
    // changed.
    ASSERT_TRUE(defaults.Find(0, 0, true));
    EXPECT_EQ(defaults.Groups().front().archive, "o_default.blo");
    EXPECT_TRUE(defaults.Groups().front().changed);
    // Set carries real values and marks the loaded group, which is at the back by now.
    defaults.Set(Object(0, 0, 2));
    EXPECT_TRUE(defaults.Groups().back().changed);
}

TEST_F(ObjectDefaultsTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    defaults.Set(Object(0, 0, 1));
    // The folder's place is taken by a file.
    work.Write("defaults", "old");
    std::string error;
    // The folder cannot be created where a file stands, and that file must be left as it is.
    EXPECT_FALSE(defaults.Save(Folder(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadAll(Folder()), "old");

    // A file in the folder that cannot be replaced: a folder of that name.
    std::filesystem::remove(Folder());
    // The inner folder keeps the target from being empty, so no file can take its place.
    std::filesystem::create_directories(Folder() / "o_rocks.dft" / "inside");
    // The group has to be still marked as changed after the first failure; otherwise this call
    // would have nothing to write and would succeed.
    EXPECT_FALSE(defaults.Save(Folder(), &error));
    EXPECT_NE(error.find("o_rocks.dft"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::exists(Folder() / "o_rocks.dft" / "inside"));
}

} // namespace

// Does without the fixture class because every case needs an archive of its own name and a
// catalogue built from it.
TEST(ObjectDefaultsCase, TheDefaultsFileOfAnArchiveIsFoundAndWrittenWhateverTheLetterCase)
{
    struct Case {
        const char* name;
        const char* archive;     // in the working folder
        const char* oldFile;     // in the defaults folder before, or null
        const char* writtenFile; // the one defaults file after the save
    } cases[] = {
        {"an upper-case archive, no file yet", "O_PROPS.BLO", nullptr, "O_PROPS.DFT"},
        {"an upper-case old file", "o_props.blo", "O_PROPS.DFT", "O_PROPS.DFT"},
        {"a lower-case old file", "O_PROPS.BLO", "o_props.dft", "o_props.dft"},
        {"a mixed-case archive", "O_Props.Blo", nullptr, "O_Props.Dft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing_support::TempDir work;
        BlobImage image;
        // The sprite needs a second row, since the old file holds an entry for row 1 and loading
        // drops rows that do not exist.
        image.Add("lamp.cfs", FixtureSprite(8, 8, 2, 1, "lamp", "", 1));
        image.Save(work.path() / c.archive);
        const std::filesystem::path folder = work.path() / "defaults";
        const Bytes old = ObjectDefaultsFile::Write(std::vector{Entry("lamp.cfs", 0, 1)});
        if (c.oldFile)
            work.Write(std::string("defaults/") + c.oldFile, std::string(old.begin(), old.end()));
        SpriteCatalogue catalogue(work.path());
        // Stops the case early if the archive itself was not found in this letter case.
        ASSERT_EQ(catalogue.ObjectCount(), 1);

        ObjectDefaults defaults(catalogue);
        defaults.Load(folder);
        // The old file's entry is read.
        EXPECT_EQ(defaults.Find(0, 1, false) != nullptr, c.oldFile != nullptr);
        defaults.Set(Object(0, 0, 0, 0, 5));
        ASSERT_EQ(defaults.Groups().size(), 1u); // the old file's group takes the new entry
        std::string error;
        ASSERT_TRUE(defaults.Save(folder, &error)) << error;
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            files.push_back(e.path().filename().string());
        // Exactly one file may remain. A second spelling next to the old one would show up here
        // where the file system tells cases apart. Without an old file, the name and the extension
        // both follow the archive: O_Props.Blo gives O_Props.Dft.
        EXPECT_EQ(files, std::vector<std::string>{c.writtenFile});

        // Read back, both entries are there.
        ObjectDefaults again(catalogue);
        again.Load(folder);
        ASSERT_NE(again.Find(0, 0, false), nullptr);
        EXPECT_EQ(again.Find(0, 0, false)->record.DrawLayer(), 5u);
        // The old row 1 entry must survive the save that added row 0.
        EXPECT_EQ(again.Find(0, 1, false) != nullptr, c.oldFile != nullptr);
    }
}
