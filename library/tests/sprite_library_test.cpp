/*
 * Looks sprites up by base folder, archive name and sprite name, in archives and loose files that
 * the tests write to a temporary folder. Sprites that must be told apart are saved with different
 * animation times, so the time read back from a result shows which file answered. The archive and
 * item counts then show what the library has kept from the lookup. Held entries change how later
 * lookups answer, so tests build their own libraries and the order of writing files and calling
 * Find matters.
 */
#include "library/sprite_library.h"

#include "library/pixel_format.h"
#include "library/testing/blob_image.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/sprite_fixture.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace library;

namespace fs = std::filesystem;
using platform::testing_support::TempDir;

namespace {

// Makes a folder the working folder for the length of a test.
class WorkingFolder {
public:
    // The old folder is saved in the initialiser list, before the body changes it; the working
    // folder belongs to the whole process, so other tests would otherwise inherit it.
    explicit WorkingFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
    // Runs at the end of the test body, before the fixture's members are destroyed, so the process
    // has left the temporary folder by the time `dir` goes.
    ~WorkingFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};

class SpriteLibraryTest : public ::testing::Test {
protected:
    // A small sprite as the library's writer saves it; the animation time tells sprites apart.
    static std::vector<uint8_t> SpriteFile(int16_t animationTime)
    {
        SpriteFixture f = TwoByTwoFixture();
        f.animationTime = animationTime;
        return Sprite(f.Build(), false).WriteBytes();
    }

    // An archive of sprites "<name>.cfs" under `folder`, each with its own animation time.
    static void SaveArchive(const fs::path& file, const std::vector<std::pair<std::string, int16_t>>& sprites)
    {
        BlobImage image;
        for (const auto& [name, time] : sprites)
            image.Add(name + ".cfs", SpriteFile(time));
        image.Save(file);
    }

    // Null becomes -1, so one comparison covers both "refused" and "which sprite answered". No
    // sprite here may be saved with a time of -1.
    static int16_t TimeOf(const Sprite* s) { return s ? s->Header().animationTime : -1; }

    ScopedShadeTables tables{kPixelFormat565};
    TempDir dir;
    // Built from `dir`, so it has to be declared after it.
    fs::path base = dir.path() / "blobs";
};

TEST_F(SpriteLibraryTest, FindsMembersIgnoringCaseAndKeepsThem)
{
    SaveArchive(base / "Items.BLO", {{"Hero", 11}, {"villain", 22}});
    SpriteLibrary lib;
    struct Case {
        const char* archive;
        const char* sprite;
        int16_t time;
    };
    const Case cases[] = {
        {"items", "hero", 11},    {"ITEMS", "HERO", 11},    {"Items", "hErO", 11},
        {"iTeMs", "VILLAIN", 22}, {"items", "Villain", 22},
    };
    // Holds the first pointer seen for each time. emplace leaves an existing entry alone and
    // returns it, so the second and third lookups of time 11 are compared with the pointer from
    // the first.
    std::map<int16_t, const Sprite*> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.archive) + "," + c.sprite);
        const Sprite* s = lib.Find(base.string(), c.archive, c.sprite);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(TimeOf(s), c.time);
        EXPECT_EQ(s->FrameCount(), 4);
        EXPECT_EQ(first.emplace(c.time, s).first->second, s) << "the same pair gives the same object";
    }
    // Four spellings of the archive name and five lookups still come to one archive and two
    // sprites.
    EXPECT_EQ(lib.ArchiveCount(), 1);
    EXPECT_EQ(lib.ItemCount(), 2);
}

TEST_F(SpriteLibraryTest, ArchiveNamesThatStandForNoneOpenNothing)
{
    // Archives of those names exist, so a lookup that went ahead would find the sprite.
    for (const char* name : {"0", "none", "nosound"})
        SaveArchive(base / (std::string(name) + ".blo"), {{"hero", 5}});
    SpriteLibrary lib;
    for (const char* archive : {"", "0", "NONE", "none", "None"}) {
        SCOPED_TRACE(archive);
        EXPECT_EQ(lib.Find(base.string(), archive, "hero"), nullptr);
    }
    // A name that stands for none takes no place in the table, unlike a missing archive, which
    // does.
    EXPECT_EQ(lib.ArchiveCount(), 0);
    // "NOSOUND" stands for none only among sounds.
    EXPECT_EQ(TimeOf(lib.Find(base.string(), "NOSOUND", "hero")), 5);
}

TEST_F(SpriteLibraryTest, NamesHoldingPathsOrTooLongAreRefused)
{
    // 27 characters is the longest name accepted, for archives and sprites alike; 28 is the first
    // length refused.
    const std::string name27(27, 'a');
    const std::string name28(28, 'b');
    // The members with odd names really exist, as do the files below, so a null result comes from
    // the refusal and not from a failed search.
    SaveArchive(base / "items.blo", {{"hero", 1}, {"sub\\hero", 2}, {"a..b", 3}, {name27, 4}});
    SaveArchive(base / "sub" / "items.blo", {{"hero", 5}});
    SaveArchive(dir.path() / "outside.blo", {{"hero", 6}});
    SaveArchive(base / (name27 + ".blo"), {{"hero", 7}});
    SaveArchive(base / (name28 + ".blo"), {{"hero", 8}});
    SaveBytes(base / "hero.cfs", SpriteFile(9));                   // items/../hero.cfs
    SaveBytes(base / "items" / (name28 + ".cfs"), SpriteFile(10)); // a loose file of a long name
    struct Case {
        std::string archive;
        std::string sprite;
        int16_t time; // -1: refused
    };
    const Case cases[] = {
        {"items", "hero", 1},        {"sub/items", "hero", -1}, {"sub\\items", "hero", -1}, {"../outside", "hero", -1},
        {"..\\outside", "hero", -1}, {"..", "hero", -1},        {"items", "../hero", -1},   {"items", "..\\hero", -1},
        {"items", "sub\\hero", -1},  {"items", "a..b", -1},     {"items", name27, 4},       {"items", name28, -1},
        {name27, "hero", 7},         {name28, "hero", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive + "," + c.sprite);
        // A new library for each case, so that the count below speaks for this lookup alone.
        SpriteLibrary lib;
        EXPECT_EQ(TimeOf(lib.Find(base.string(), c.archive, c.sprite)), c.time);
        // The count is 0 for a bad sprite name too, so both names are checked before the archive
        // is opened.
        EXPECT_EQ(lib.ArchiveCount(), c.time < 0 ? 0 : 1) << "a refused name opens no archive";
    }
}

TEST_F(SpriteLibraryTest, MissingArchivesAndMembersAreLookedUpAgain)
{
    SaveArchive(base / "items.blo", {{"hero", 1}});
    SpriteLibrary lib;
    EXPECT_EQ(lib.Find(base.string(), "absent", "hero"), nullptr);
    EXPECT_EQ(lib.Find(base.string(), "items", "ghost"), nullptr);
    EXPECT_EQ(lib.ArchiveCount(), 2) << "an archive that cannot be opened stays held";
    EXPECT_EQ(lib.ItemCount(), 0);

    // Loose files in the archives' folders take the place of members, even of a missing archive.
    SaveBytes(base / "absent" / "hero.cfs", SpriteFile(2));
    SaveBytes(base / "Items" / "GHOST.cfs", SpriteFile(3));
    EXPECT_EQ(TimeOf(lib.Find(base.string(), "absent", "hero")), 2);
    EXPECT_EQ(TimeOf(lib.Find(base.string(), "items", "ghost")), 3);
    // The second round reuses the two entries held since the first; only the members are searched
    // for again.
    EXPECT_EQ(lib.ArchiveCount(), 2);
    EXPECT_EQ(lib.ItemCount(), 2);
}

TEST_F(SpriteLibraryTest, LooseFilesOverrideMembersOnFirstLoadOnly)
{
    SaveArchive(base / "items.blo", {{"hero", 1}, {"villain", 2}});
    SpriteLibrary lib;
    const Sprite* hero = lib.Find(base.string(), "items", "hero");
    ASSERT_EQ(TimeOf(hero), 1);
    SaveBytes(base / "items" / "hero.cfs", SpriteFile(11));
    SaveBytes(base / "items" / "villain.cfs", SpriteFile(12));
    EXPECT_EQ(lib.Find(base.string(), "items", "hero"), hero) << "a held sprite is not read again";
    // "villain" was not asked for before its loose file appeared, so this is its first load and
    // gives 12 instead of the archive's 2.
    EXPECT_EQ(TimeOf(lib.Find(base.string(), "items", "villain")), 12);
}

TEST_F(SpriteLibraryTest, TheArchiveTableHoldsAtMost256)
{
    SaveArchive(base / "items.blo", {{"hero", 1}});
    SaveBytes(base / "a7" / "hero.cfs", SpriteFile(2));
    SpriteLibrary lib;
    // None of these archives exists, yet each takes a place, so a0 to a255 fill the table.
    for (int i = 0; i < BlobLibrary::kMaxArchives; ++i)
        EXPECT_EQ(lib.Find(base.string(), "a" + std::to_string(i), "none"), nullptr);
    ASSERT_EQ(lib.ArchiveCount(), 256);

    // The archive and its member are on disk, so only the full table can explain the null; the
    // fresh library below finds them.
    EXPECT_EQ(lib.Find(base.string(), "items", "hero"), nullptr) << "a further archive is refused";
    EXPECT_EQ(lib.ArchiveCount(), 256);
    EXPECT_EQ(TimeOf(lib.Find(base.string(), "A7", "hero")), 2) << "held archives still answer";

    SpriteLibrary fresh;
    EXPECT_EQ(TimeOf(fresh.Find(base.string(), "items", "hero")), 1);
}

TEST_F(SpriteLibraryTest, TheItemTableHoldsAtMost2048)
{
    // Every member shares one sprite's data.
    BlobImage image;
    int data = image.Add("s0.cfs", SpriteFile(3));
    // The bound is inclusive, giving s0 to s2048: one member more than the table can hold.
    for (int i = 1; i <= BlobLibrary::kMaxItems; ++i)
        image.Alias("s" + std::to_string(i) + ".cfs", data);
    image.Save(base / "many.blo");

    SpriteLibrary lib;
    std::set<const Sprite*> loaded;
    for (int i = 0; i < BlobLibrary::kMaxItems; ++i) {
        const Sprite* s = lib.Find(base.string(), "many", "s" + std::to_string(i));
        ASSERT_EQ(TimeOf(s), 3) << i;
        loaded.insert(s);
    }
    // The set counts distinct pointers, so each name got its own object although the data is
    // shared.
    EXPECT_EQ(loaded.size(), 2048u);
    EXPECT_EQ(lib.Find(base.string(), "many", "s2048"), nullptr);
    EXPECT_EQ(lib.ItemCount(), 2048);
    // A null or a newly made sprite would not be in the set, so this also proves the old object is
    // returned, whatever the letter case.
    EXPECT_TRUE(loaded.count(lib.Find(base.string(), "many", "S2047"))) << "held sprites still answer";
}

TEST_F(SpriteLibraryTest, TintReachesHeldAndLaterSprites)
{
    SaveArchive(base / "items.blo", {{"s0", 1}, {"s1", 2}, {"s2", 3}, {"s3", 4}});
    SpriteLibrary lib;
    std::vector<const Sprite*> held{lib.Find(base.string(), "items", "s0")};
    ASSERT_NE(held.back(), nullptr);
    EXPECT_EQ(held.back()->TintOn(), 0);
    struct Case {
        int on;
        uint32_t rgb;
        uint16_t pixel565;
    };
    // Pixels are 5-6-5: 0xFF8000 has red 255 >> 3 = 31 and green 128 >> 2 = 32, so 31 << 11 | 32
    // << 5 = 0xFC00. The last case turns the tint off, and its colour is still stored.
    const Case cases[] = {{1, 0xFF8000, 0xFC00}, {1, 0x08FF10, 0x0FE2}, {0, 0x0000FF, 0x001F}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        lib.SetTint(c.on, c.rgb);
        // Loaded after SetTint, so this sprite must take the tint on loading, while those already
        // in `held` must be changed by the call itself.
        held.push_back(lib.Find(base.string(), "items", "s" + std::to_string(i + 1)));
        ASSERT_NE(held.back(), nullptr);
        for (const Sprite* s : held) {
            SCOPED_TRACE(testing::Message() << "tint " << i << ", sprite " << TimeOf(s));
            EXPECT_EQ(s->TintOn(), c.on);
            EXPECT_EQ(s->TintColor(), c.pixel565);
        }
    }
}

TEST_F(SpriteLibraryTest, ArchivesAreFoundUnderTheGivenBaseFolder)
{
    SaveArchive(dir.path() / "first" / "items.blo", {{"hero", 1}});
    SaveArchive(dir.path() / "second" / "items.blo", {{"hero", 2}});
    // The working folder has an archive of the same name that must not be read.
    SaveArchive(dir.path() / "items.blo", {{"hero", 3}});
    WorkingFolder working(dir.path());

    // Two libraries, because one that already holds "items" would not look in the second folder.
    SpriteLibrary a, b;
    // Letter case and '\' are accepted in the base folder as in names from files.
    const std::string firstSpelt = dir.path().string() + "\\FIRST";
    EXPECT_EQ(TimeOf(a.Find(firstSpelt, "items", "hero")), 1);
    EXPECT_EQ(TimeOf(b.Find((dir.path() / "Second").string(), "items", "hero")), 2);
    EXPECT_EQ(fs::current_path(), dir.path()) << "the working folder never changes";
    // An archive keeps the folder it was first opened in.
    EXPECT_EQ(TimeOf(a.Find((dir.path() / "second").string(), "ITEMS", "hero")), 1);
    // An empty base folder is the working folder.
    EXPECT_EQ(TimeOf(SpriteLibrary().Find("", "items", "hero")), 3);
}

} // namespace
