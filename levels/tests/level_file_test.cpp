/*
 * Checks that levels turn into bytes and back: single byte planes in run coding, whole file images
 * for versions 1 to 6, and LevelMap, which reads an image from disk. SampleLevel supplies one
 * small level and LevelFile::Write makes its image; the tests then parse that image as it is,
 * rewritten by OldImage to an older layout, or damaged at known offsets. Those offsets follow the
 * file order: a 5,152-byte header, 64-byte sprite names, three coded tile planes, then the
 * objects. A change to SampleLevel therefore moves sizes and values that several tests expect.
 */
#include "library/testing/huge_file_refusal.h"
#include "levels/level_file.h"
#include "levels/level_map.h"
#include "library/message_sink.h"
#include "platform/core/byte_reader.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace library;
using namespace levels;

namespace {

using Bytes = std::vector<uint8_t>;

// With the defaults the whole vector is one plane. A stride of 2 with plane 1 codes bytes 1, 3, 5
// and so on.
Bytes Encode(const Bytes& elements, size_t stride = 1, size_t plane = 0)
{
    platform::ByteWriter out;
    EncodeLevelPlane(elements, stride, plane, out);
    return out.bytes();
}

TEST(LevelPlaneTest, RunsOfEveryLengthAreCodedAndDecoded)
{
    struct Case {
        size_t run;
        Bytes code;
    };
    // A run of 1 to 255 is a count byte and the value. A longer one is a 0, a two-byte count with
    // its high byte first, and the value: 300 gives 0, 1, 44 because 1 * 256 + 44 = 300. The count
    // cannot pass 65,535, so 70,000 takes a second code, with 17 * 256 + 113 for the rest.
    const Case cases[] = {
        {1, {1, 9}},
        {255, {255, 9}},
        {256, {0, 1, 0, 9}},
        {300, {0, 1, 44, 9}},
        {65535, {0, 255, 255, 9}},
        {70000, {0, 255, 255, 9, 0, 17, 113, 9}}, // 65,535 and 4,465
        {65535 + 200, {0, 255, 255, 9, 200, 9}},  // the rest short
    };
    for (const Case& c : cases) {
        const Bytes plane(c.run, 9);
        EXPECT_EQ(Encode(plane), c.code) << c.run;
        Bytes back(c.run, 0);
        platform::ByteReader in(c.code);
        EXPECT_TRUE(DecodeLevelPlane(in, back, 1, 0)) << c.run;
        EXPECT_EQ(back, plane) << c.run;
        // The decoder must stop right after its own plane, because the planes in a file follow one
        // another with no length between them.
        EXPECT_EQ(in.remaining(), 0u);
    }
}

TEST(LevelPlaneTest, APlaneOfInterleavedBytesIsCodedByItself)
{
    // Byte 1 of three two-byte elements; byte 0 is not looked at.
    const Bytes elements = {1, 7, 2, 7, 3, 8};
    EXPECT_EQ(Encode(elements, 2, 1), (Bytes{2, 7, 1, 8}));
    Bytes back = {5, 0, 5, 0, 5, 0};
    const Bytes code = {2, 7, 1, 8};
    platform::ByteReader in(code);
    // Decoding plane 1 leaves byte 0 of each element at 5, which is what lets several planes be
    // decoded into one buffer in turn.
    ASSERT_TRUE(DecodeLevelPlane(in, back, 2, 1));
    EXPECT_EQ(back, (Bytes{5, 7, 5, 7, 5, 8}));
}

TEST(LevelPlaneTest, DamagedRunsAreRefusedWithoutWritingPastThePlane)
{
    const Bytes cases[] = {
        {4, 1},       // one more than the plane holds
        {0, 0, 5, 1}, // the same as a long run
        {2, 1},       // the plane is not full when the data ends
        {2, 1, 1},    // a run without its value
        {0, 1},       // a long run cut short
    };
    for (const Bytes& code : cases) {
        // The plane size decides what counts as damage: with three bytes, a count of 4 or a long
        // count of 0 * 256 + 5 is too much, and a lone run of 2 leaves one byte unfilled.
        Bytes plane(3, 0);
        platform::ByteReader in(code);
        EXPECT_FALSE(DecodeLevelPlane(in, plane, 1, 0)) << testing::PrintToString(code);
    }
    // A long run of no bytes writes nothing and goes on.
    const Bytes empty = {0, 0, 0, 4, 3, 6};
    // The first four bytes are a long run with count 0 and value 4; the next two then fill the
    // plane with three sixes.
    Bytes plane(3, 0);
    platform::ByteReader in(empty);
    EXPECT_TRUE(DecodeLevelPlane(in, plane, 1, 0));
    EXPECT_EQ(plane, (Bytes{6, 6, 6}));
}

// Position, sprite and height flag vary; the other fields get fixed nonzero values, so a field
// lost or moved by an upgrade shows up in the comparisons.
LevelObjectRecord FilledObject(int16_t x, int16_t y, uint32_t sprite, bool heightFlag)
{
    LevelObjectRecord r;
    r.SetX(x);
    r.SetY(y);
    r.SetSpriteIndex(sprite);
    r.SetAnimationRow(2);
    r.SetDrawLayer(5);
    r.SetTintKey(0x123456);
    r.SetShadingLevel(30);
    r.SetHeightFlag(heightFlag);
    r.SetPaletteOffset(7);
    return r;
}

// A current level of 3 x 2 tiles with two sprites of each kind and two objects.
LevelContents SampleLevel()
{
    // The header counts are set by hand and must agree with the vectors below, since the parser
    // goes by the header. A tile takes three bytes, so 3 x 2 tiles need 18; the third byte holds
    // the physics code in its low five bits and the vision bits in the upper three.
    LevelContents level;
    LevelHeader& h = level.header;
    h.version = 6;
    h.width = 3;
    h.height = 2;
    h.objectCount = 2;
    h.floorSpriteCount = 2;
    h.objectSpriteCount = 2;
    h.radarPalette[0] = 0x102030;
    h.radarPalette[511] = 0xFFEEDD;
    h.left = 100;
    h.top = 200;
    h.terrain[1] = -3;
    h.lowHeight[4] = 12;
    h.highHeight[4] = 900;
    h.lights = {0x010203, 0x040506, 0x070809, 0x0A0B0C};
    level.objectSprites = {{"o_trees.blo", "pine.cfs"}, {"o_rocks.blo", "a.cfs"}};
    level.floorSprites = {{"f_grass.blo", "grass.cfs"}, {"f_grass.blo", "mud.cfs"}};
    // Physics 7, 17 and 12 with vision bits set, to show what old files remap.
    level.tiles = {0, 0, 7 | 0x20, 1, 0, 17, 0x81, 1, 12 | 0xE0, 0, 0, 3, 1, 0, 0, 1, 0, 0};
    level.objects = {FilledObject(10, 20, 0, true), FilledObject(-5, 300, 1, false)};
    return level;
}

// The image of a level as a file of an older version stored it: no sprite names before 6,
// the objects as 14 run-coded planes of old records before 3.
Bytes OldImage(LevelContents level, int32_t version)
{
    level.header.version = version;
    if (version < 6) {
        level.objectSprites.clear();
        level.floorSprites.clear();
    }
    Bytes image = LevelFile::Write(level);
    if (version >= 3)
        return image;
    // This works only because the objects are the last part of the image: cutting 2 * 17 bytes
    // leaves it ending with the tile planes, ready for the old object planes.
    image.resize(image.size() - level.objects.size() * LevelObjectRecord::kSize);
    Bytes old;
    for (const LevelObjectRecord& r : level.objects) {
        // An old record shares its first 12 bytes with the current one, then has one byte of
        // palette offset and one of shading level. Tint and height flag have no place in it.
        old.insert(old.end(), r.bytes.begin(), r.bytes.begin() + 12);
        old.push_back(r.PaletteOffset());
        old.push_back(static_cast<uint8_t>(r.ShadingLevel()));
    }
    platform::ByteWriter planes;
    // Plane n gathers byte n of each old record, so the file holds the first byte of both objects,
    // then their second bytes, up to byte 13.
    for (size_t plane = 0; plane < 14; ++plane)
        EncodeLevelPlane(old, 14, plane, planes);
    image.insert(image.end(), planes.bytes().begin(), planes.bytes().end());
    return image;
}

TEST(LevelFileTest, ACurrentFileReadsBackAsWritten)
{
    const LevelContents level = SampleLevel();
    const Bytes image = LevelFile::Write(level);
    // Header, 4 names of 64 bytes, three planes and 2 records.
    EXPECT_EQ(image.size(), 5152u + 4 * 64 + (10 + 6 + 10) + 34);
    LevelContents back;
    std::string error;
    ASSERT_TRUE(LevelFile::Parse(image, "any.lvl", back, error)) << error;
    EXPECT_EQ(back.header, level.header);
    EXPECT_EQ(back.objectSprites, level.objectSprites);
    EXPECT_EQ(back.floorSprites, level.floorSprites);
    EXPECT_EQ(back.tiles, level.tiles);
    EXPECT_EQ(back.objects, level.objects);
    EXPECT_EQ(LevelFile::Write(back), image);
}

TEST(LevelFileTest, OlderVersionsAreBroughtUpToTheCurrentMeaning)
{
    const LevelContents level = SampleLevel();
    for (int32_t version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        LevelContents back;
        std::string error;
        ASSERT_TRUE(LevelFile::Parse(OldImage(level, version), "maps/lvl1.lvl", back, error)) << error;
        // The header keeps the version read from the file even though the contents have been
        // upgraded.
        EXPECT_EQ(back.header.version, version);

        // No names stored: an archive named after the level, numbered members.
        const std::vector<LevelSpriteName> objects = {{"maps/lvl1.lvb", "o0.cfs"}, {"maps/lvl1.lvb", "o1.cfs"}};
        // Numbering starts at 0 separately for the object and floor tables, and the archive keeps
        // the level's folder.
        const std::vector<LevelSpriteName> floors = {{"maps/lvl1.lvb", "f0.cfs"}, {"maps/lvl1.lvb", "f1.cfs"}};
        EXPECT_EQ(back.objectSprites, objects);
        EXPECT_EQ(back.floorSprites, floors);

        // Height flags only from version 5; before 3 the tint was not stored.
        ASSERT_EQ(back.objects.size(), 2u);
        // Object 0 was built with the flag set, so images of versions 3 and 4 do contain the bit
        // and the parser has to drop it.
        EXPECT_EQ(back.objects[0].HeightFlag(), version == 5);
        EXPECT_EQ(back.objects[0].TintKey(), version >= 3 ? 0x123456u : 0u);
        EXPECT_EQ(back.objects[0].ShadingLevel(), 30u);
        EXPECT_EQ(back.objects[1].X(), -5);
        // The sprite word lies within the 12 bytes that old and current records share, so it
        // survives in each version.
        EXPECT_EQ(back.objects[1].SpriteWord(), level.objects[1].SpriteWord());
        EXPECT_EQ(back.objects[1].PaletteOffset(), 7);

        // Before 4: old physics codes remapped (vision kept), heights and lights as a new map's.
        const bool old = version < 4;
        // Only the low five bits go through the remap: 7 becomes 27, 17 becomes 6 and 12 becomes
        // 0, while 0x20 and 0xE0 stay in place.
        EXPECT_EQ(back.tiles[2], old ? 27 | 0x20 : 7 | 0x20);
        EXPECT_EQ(back.tiles[5], old ? 6 : 17);
        EXPECT_EQ(back.tiles[8], old ? 0xE0 : (12 | 0xE0));
        // SampleLevel stored 12 and 900 here, so for versions 1 to 3 the parser must overwrite
        // stored values and not merely fill gaps.
        EXPECT_EQ(back.header.lowHeight[4], old ? 0 : 12);
        EXPECT_EQ(back.header.highHeight[4], old ? 1024 : 900);
        EXPECT_EQ(back.header.highHeight[6], old ? 16 : 0);
        EXPECT_EQ(back.header.highHeight[31], old ? 1024 : 0);
        EXPECT_EQ(back.header.lights[1], old ? 0xFF0000u : 0x040506u);
        // The radar palette is taken from the file in each version, unlike the heights and lights.
        EXPECT_EQ(back.header.radarPalette[511], 0xFFEEDDu);
    }
}

TEST(LevelFileTest, ALevelWithoutObjectsOrTilesReads)
{
    LevelContents level;
    level.header.version = 6;
    LevelContents back;
    std::string error;
    ASSERT_TRUE(LevelFile::Parse(LevelFile::Write(level), "empty.lvl", back, error)) << error;
    EXPECT_TRUE(back.objects.empty());
    EXPECT_TRUE(back.tiles.empty());
    // A name without an extension gets one.
    level.header.version = 5;
    // The count alone is enough here: before version 6 the parser makes up the names, so none need
    // to be in the image.
    level.header.objectSpriteCount = 1;
    ASSERT_TRUE(LevelFile::Parse(LevelFile::Write(level), "plain", back, error)) << error;
    EXPECT_EQ(back.objectSprites[0].archive, "plain.lvb");
}

// Writes the low byte first, as the header fields are stored. The caller must leave four bytes
// free from the offset on; the cast to unsigned lets -1 become four 0xFF bytes.
void PutI32(Bytes& image, size_t at, int32_t v)
{
    for (size_t i = 0; i < 4; ++i)
        image[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

TEST(LevelFileTest, DamagedFilesAreRefused)
{
    const Bytes good = LevelFile::Write(SampleLevel());
    const size_t planes = 5152 + 4 * 64;
    struct Case {
        const char* what;
        Bytes image;
    };
    std::vector<Case> cases;
    // Each call changes a fresh copy of the good image, so a case carries just one fault. Offsets
    // 0 to 20 are version, width, height, object count, floor sprite count and object sprite
    // count.
    auto with = [&](const char* what, size_t at, int32_t v) {
        Bytes b = good;
        PutI32(b, at, v);
        cases.push_back({what, b});
    };
    cases.push_back({"short header", Bytes(good.begin(), good.begin() + 5151)});
    with("version 0", 0, 0);
    with("version 7", 0, 7);
    with("too wide", 4, 2049);
    with("negative height", 8, -1);
    with("negative object count", 12, -1);
    with("too many floor sprites", 16, 129);
    // One more than the 8,192 sprites that the 13-bit index of an object record can tell apart.
    with("too many object sprites", 20, 8193);
    with("more names than data", 20, 8000);
    with("more objects than data", 12, 3);
    // Width 2048 with height 2 asks each plane for 4,096 bytes where the file codes six.
    with("tiles beyond the data", 4, 2048);
    cases.push_back({"names cut", Bytes(good.begin(), good.begin() + 5152 + 100)});
    // Seven bytes end inside the first plane, after three whole runs and the count of a fourth.
    cases.push_back({"planes cut", Bytes(good.begin(), good.begin() + planes + 7)});
    cases.push_back({"objects cut", Bytes(good.begin(), good.end() - 1)});
    {
        Bytes b = good;
        // The plane has six bytes, one for each tile, so a count of 7 is the smallest that
        // overruns it.
        b[planes] = 7; // the first plane's run passes its end
        cases.push_back({"run past the plane", b});
    }
    {
        Bytes b = OldImage(SampleLevel(), 2);
        // Both objects share palette offset 7 and shading 30, so the last two planes are 2 bytes
        // each. Losing three bytes removes the shading plane and the value of the palette run.
        b.resize(b.size() - 3);
        cases.push_back({"old object planes cut", b});
    }
    for (const Case& c : cases) {
        LevelContents out;
        std::string error;
        EXPECT_FALSE(LevelFile::Parse(c.image, "x.lvl", out, error)) << c.what;
        // A refusal has to come with a reason, since the caller has nothing else to report.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(LevelMapTest, ReadsAFileAndReportsOneItCannotRead)
{
    platform::testing_support::TempDir dir;
    const Bytes image = LevelFile::Write(SampleLevel());
    const auto good = dir.Write("lvl1.lvl", std::string(image.begin(), image.end()));
    // Dropping 20 bytes takes the last 17-byte record and 3 bytes of the one before it.
    const auto damaged = dir.Write("bad.lvl", std::string(image.begin(), image.end() - 20));

    std::vector<std::string> reports;
    // The sink holds a reference to the local reports, so it has to be replaced before that vector
    // goes away.
    const MessageSink previous = SetMessageSink([&](const char* text) {
        reports.push_back(text);
        return 0;
    });
    LevelMap level(good);
    ASSERT_TRUE(level.Loaded());
    EXPECT_EQ(level.Header().width, 3);
    EXPECT_EQ(level.ObjectSpriteNames()[1].member, "a.cfs");
    EXPECT_EQ(level.Tiles().size(), 18u);
    // Taking the objects empties the map's own list; a caller that still needs them must use the
    // returned vector.
    std::vector<LevelObjectRecord> objects = level.TakeObjects();
    EXPECT_EQ(objects.size(), 2u);
    EXPECT_TRUE(level.Objects().empty());
    EXPECT_TRUE(reports.empty());

    LevelMap missing(dir.path() / "none.lvl");
    EXPECT_FALSE(missing.Loaded());
    LevelMap bad(damaged);
    EXPECT_FALSE(bad.Loaded());
    EXPECT_TRUE(bad.Tiles().empty());
    SetMessageSink(previous);
    ASSERT_EQ(reports.size(), 2u);
    // A missing file has a fixed message, while for a damaged one the test asks only that the file
    // is named.
    EXPECT_EQ(reports[0], "Could not open level file: " + (dir.path() / "none.lvl").string());
    EXPECT_NE(reports[1].find("bad.lvl"), std::string::npos);
}

TEST(LevelMapFile, AFileLargerThanALevelIsRefusedUnread)
{
    platform::testing_support::TempDir dir;
    const auto unread = [](const std::filesystem::path& path) { return !LevelMap(path).Loaded(); };
    EXPECT_TRUE(RefusesHugeFile(dir.path() / "huge.lvl", "head", "The level file ", unread));
    // A header whose object count a gigabyte cannot hold is refused from the header alone.
    LevelContents level = SampleLevel();
    // At 17 bytes a record this count asks for about 36.5 billion bytes. The test relies on Write
    // storing the header count as given, without comparing it with the two objects present.
    level.header.objectCount = 0x7FFFFFFF;
    const Bytes image = LevelFile::Write(level);
    EXPECT_TRUE(RefusesFileShorterThanItsHead(dir.path() / "counted.lvl",
                                              std::string(image.begin(), image.begin() + LevelFile::kHeadBytes),
                                              "The level file ", unread));
}

} // namespace
