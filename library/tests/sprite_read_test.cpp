/*
 * Builds sprite files in memory from a fixture, reads them through the Sprite constructors and
 * compares the result with what went in. The byte layout is pinned from both sides: ExpectedHeader
 * works out what each file version can carry, and WriteBytes must give back a file that reads the
 * same. Damaged files must end in the empty state that ExpectEmpty describes, not in a half-filled
 * sprite. The later tests cover the places a sprite can come from, saving, and the palette cache
 * entry that sprites with equal palettes share. The tests run with shade tables for 5-6-5 in
 * place, except where one swaps them for its own.
 */
#include "library/blob_archive.h"
#include "library/palette_cache.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "library/sprite.h"
#include "library/testing/blob_fixture.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/sprite_fixture.h"
#include "platform/testing_core/test_dir.h"

#include <functional>
#include <gtest/gtest.h>

using namespace library;

using platform::testing_support::TempDir;

namespace {

// GoogleTest makes a new fixture object for each test, so the tables are set up before a test body
// starts and are still held when it ends. A test that frees them has to put them back before it
// returns.
class SpriteRead : public ::testing::Test {
protected:
    ScopedShadeTables tables{kPixelFormat565};
};

// What a file of the fixture's version holds, in the current header layout.
SpriteHeader ExpectedHeader(const SpriteFixture& f)
{
    SpriteHeader h;
    h.pixelDataSize = static_cast<int32_t>(f.pixels.size());
    h.frameCount = static_cast<int16_t>(f.frames.size());
    h.animationTime = f.animationTime;
    h.frameWidth = f.frameWidth;
    h.frameHeight = f.frameHeight;
    h.rows = f.rows;
    h.columns = f.columns;
    h.lightCount = f.lightCount;
    h.shadowCount = f.shadowCount;
    h.extraDataBytes = static_cast<int16_t>(f.extra.size());
    // Before version 5 only the low byte of the flags counts: 0x0180 in the fixture would be
    // expected back as 0x80.
    h.compileFlags = f.version >= 5 ? f.compileFlags : (f.compileFlags & 0xFF);
    h.maxSolidIndex = f.maxSolidIndex;
    if (f.version >= 3) {
        h.ySortAdjust = f.ySortAdjust;
        h.blitMode = f.blitMode;
        h.rowMeaning = f.rowMeaning;
        h.sortTransform = f.sortTransform;
        h.userPaletteStart = f.userPaletteStart;
        h.userPaletteLength = f.userPaletteLength;
        // The copy stops at the shorter of the text and the field, 16 bytes in versions 3 and 4
        // and 32 from version 5. A longer fixture name is cut, and a shorter one leaves the rest
        // of h.name at its default.
        std::memcpy(h.name, f.name.data(), std::min<size_t>(f.name.size(), f.version >= 5 ? 32 : 16));
    }
    // Version 4 gives one byte less of info than version 5, 47 against 48, so a full 48-character
    // text loses its last character there.
    if (f.version >= 4)
        std::memcpy(h.info, f.info.data(), std::min<size_t>(f.info.size(), f.version >= 5 ? 48 : 47));
    if (f.version >= 5) {
        h.reserved1 = f.reserved1;
        h.tintExcludeStart = f.tintExcludeStart;
        h.tintExcludeLength = f.tintExcludeLength;
        // One fill byte stands in both reserved areas, so a reader that skipped or shifted them
        // would show up in the header comparison.
        std::memset(h.reserved2, f.reservedFill, sizeof h.reserved2);
        h.reserved3 = f.reservedFill;
    }
    return h;
}

// The state a sprite must be in after a failed read. The palette copy is not checked here; a
// caller that asked for one checks it itself. The text in `what` names the case in the failure
// message.
void ExpectEmpty(const Sprite& s, const std::string& what)
{
    EXPECT_EQ(s.FrameCount(), 0) << what;
    EXPECT_TRUE(s.PixelData().empty()) << what;
    EXPECT_TRUE(s.RowBounds().empty()) << what;
    EXPECT_EQ(s.Palette(), nullptr) << what;
    EXPECT_EQ(s.Header(), SpriteHeader{}) << what;
    // With no palette loaded the full 256 colours count as usable, not 0.
    EXPECT_EQ(s.UsableColors(), 256) << what;
}

} // namespace

TEST_F(SpriteRead, EveryVersionReadsIntoTheSameForm)
{
    // -1, 0 and 6 lie outside the versions 1 to 5 and must still be read: the first two are
    // expected to look like version 1, and 6 like version 5.
    for (int16_t version : {-1, 0, 1, 2, 3, 4, 5, 6}) {
        SpriteFixture f = TwoByTwoFixture();
        f.version = version;
        // These values are set for every version, but ExpectedHeader takes them over only from
        // version 5 on. For the older ones the header must show the defaults instead.
        f.reservedFill = 0x33;
        f.reserved1 = 7;
        f.tintExcludeStart = 200;
        f.tintExcludeLength = 16;
        Sprite s(f.Build(), true);
        SCOPED_TRACE(version);
        EXPECT_EQ(s.Header(), ExpectedHeader(f));
        EXPECT_EQ(s.Frames(), f.frames);
        EXPECT_EQ(s.PixelData(), f.pixels);
        EXPECT_EQ(s.ExtraData(), f.extra);
        // This has to be an ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(s.PaletteCopy(), nullptr);
        EXPECT_EQ(*s.PaletteCopy(), f.palette);
        EXPECT_EQ(s.UsableColors(), 216);
        // There are two entries for four frames, because the bounds are kept per row of the
        // two-by-two sheet and not per frame.
        EXPECT_EQ(s.RowBounds().size(), 2u);
    }
}

TEST_F(SpriteRead, OldNamesAndInfoStopAtTheirFields)
{
    // The first pair of strings goes into the file, the second is what the header must give back.
    // They differ just where the file's field is shorter than the text.
    struct Case {
        int16_t version;
        std::string name, info;
        std::string readName, readInfo;
    };
    const Case cases[] = {
        // A 16-character name fills its field: nothing after it is taken.
        {3, "sixteen-chars-ab", "", "sixteen-chars-ab", ""},
        {4, "sixteen-chars-ab", std::string(48, 'i'), "sixteen-chars-ab", std::string(47, 'i')},
        {4, "short", "brief", "short", "brief"},
        {5, std::string(32, 'n'), std::string(48, 'i'), std::string(32, 'n'), std::string(48, 'i')},
    };
    for (const Case& c : cases) {
        SpriteFixture f = TwoByTwoFixture();
        f.version = c.version;
        f.name = c.name;
        f.info = c.info;
        Sprite s(f.Build(), false);
        EXPECT_EQ(s.Header().Name(), c.readName) << c.version;
        EXPECT_EQ(s.Header().Info(), c.readInfo) << c.version;
        // The blit mode is checked along with the texts because a name or info field read with the
        // wrong length could shift or overwrite its neighbours.
        EXPECT_EQ(s.Header().blitMode, 3) << c.version;
    }
}

// Reading and writing version 5 must lose nothing, reserved fields included, so those get values
// that differ from zero. The palette copy is needed for this: without it the colours are rebuilt
// from 16-bit pixels and lose their low bits.
TEST_F(SpriteRead, VersionFiveComesBackByteForByte)
{
    SpriteFixture f = TwoByTwoFixture();
    f.reservedFill = 0x5C;
    f.reserved1 = -2;
    f.tintExcludeStart = 200;
    f.tintExcludeLength = 16;
    const std::vector<uint8_t> bytes = f.Build();
    Sprite s(bytes, true);
    EXPECT_EQ(s.WriteBytes(), bytes);

    // The second half compares field by field, which tells a maintainer which part went wrong when
    // the byte comparison above fails.
    Sprite again(s.WriteBytes(), true);
    EXPECT_EQ(again.Header(), s.Header());
    EXPECT_EQ(*again.PaletteCopy(), *s.PaletteCopy());
    EXPECT_EQ(again.Frames(), s.Frames());
    EXPECT_EQ(again.PixelData(), s.PixelData());
    EXPECT_EQ(again.ExtraData(), s.ExtraData());
}

TEST_F(SpriteRead, OlderVersionsAreWrittenAsVersionFive)
{
    for (int16_t version : {1, 3, 4}) {
        SpriteFixture f = TwoByTwoFixture();
        f.version = version;
        Sprite old(f.Build(), true);
        const std::vector<uint8_t> written = old.WriteBytes();
        // The version word is stored low byte first; the shift binds tighter than the OR, so this
        // is byte 0 plus byte 1 times 256.
        EXPECT_EQ(written[0] | written[1] << 8, 5);
        Sprite s(written, true);
        // The rewritten file must give the same header as the old one, so the fields that the old
        // version lacked have to be written with the defaults the reader gave them.
        EXPECT_EQ(s.Header(), old.Header()) << version;
        EXPECT_EQ(s.Header().tintExcludeLength, 0);
        EXPECT_EQ(*s.PaletteCopy(), f.palette);
        EXPECT_EQ(s.Frames(), f.frames);
        EXPECT_EQ(s.PixelData(), f.pixels);
    }
}

TEST_F(SpriteRead, WithoutAPaletteCopyColoursGoThroughSixteenBits)
{
    // The fixture's tables are for 5-6-5, and the loop needs tables for each format in turn, so
    // the first set is released before the loop makes its own.
    FreeShadeTables();
    for (int format : {kPixelFormat555, kPixelFormat565}) {
        ScopedShadeTables inFormat(format);
        SpriteFixture f = TwoByTwoFixture();
        Sprite s(f.Build(), false);
        EXPECT_EQ(s.PaletteCopy(), nullptr);
        const std::vector<uint8_t> written = s.WriteBytes();
        // The palette starts right behind the two-byte version word and the header, with four
        // bytes for each of its 256 colours.
        const size_t at = 2 + SpriteHeader::kBytes;
        // Green has six bits in 5-6-5 and five in 5-5-5, so two or three low bits are lost. Red
        // and blue lose three in both: 21 comes back as 16.
        const uint8_t greenMask = format == kPixelFormat565 ? 0xFC : 0xF8;
        for (size_t i = 0; i < 256; ++i) {
            ASSERT_EQ(written[at + 4 * i], f.palette[4 * i] & 0xF8) << i;
            ASSERT_EQ(written[at + 4 * i + 1], f.palette[4 * i + 1] & greenMask) << i;
            ASSERT_EQ(written[at + 4 * i + 2], f.palette[4 * i + 2] & 0xF8) << i;
            // The fourth byte of a colour has no place in a 16-bit pixel and is written as 0.
            ASSERT_EQ(written[at + 4 * i + 3], 0) << i;
        }
        std::array<uint32_t, 256> exported;
        s.ExportPalette(exported);
        // Exported colours have red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. For
        // colour 7 that is 21 cut to 0x10 and 248 kept as 0xF8, so 0x10F800 in both formats.
        EXPECT_EQ(exported[7], static_cast<uint32_t>((21 & 0xF8) << 16 | (248 & greenMask) << 8 | 0));
    }
    // The fixture's `tables` member is destroyed only after this body returns, so the 5-6-5 tables
    // are put back to match what it set up.
    InitShadeTables(kPixelFormat565);
}

// Each case breaks one thing in an otherwise good sprite and expects the whole sprite to be
// refused.
TEST_F(SpriteRead, RefusesWhatItsDataCannotHold)
{
    // There are two ways to break a sprite: `change` edits the fixture before it is built, `spoil`
    // edits the finished bytes. Counts and sizes need the second way, as a vector in the fixture
    // cannot have a negative length.
    struct Case {
        const char* what;
        std::function<void(SpriteFixture&)> change;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    // Stores a 16-bit value low byte first. Going through uint16_t keeps the sign out of the
    // shift: -2 becomes FE FF.
    auto put16 = [](std::vector<uint8_t>& b, size_t at, int16_t v) {
        b[at] = static_cast<uint8_t>(v);
        b[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    };
    auto none = [](SpriteFixture&) {};
    auto keep = [](std::vector<uint8_t>&) {};
    // Positions count from the start of the file, version word included: pixel data size at 2,
    // frame count at 6, frame width at 10, rows at 14, columns at 16 and extra data size at 22.
    // Setting byte 5 to 0x80 therefore sets the sign bit of the 32-bit pixel size.
    const Case cases[] = {
        {"no version word", none, [](auto& b) { b.resize(1); }},
        {"short header", none, [](auto& b) { b.resize(100); }},
        {"short palette", none, [](auto& b) { b.resize(2 + 182 + 1000); }},
        {"short frame table", none, [](auto& b) { b.resize(2 + 182 + 1024 + 3 + 20); }},
        {"one pixel byte short", none, [](auto& b) { b.pop_back(); }},
        {"negative frame count", none, [&](auto& b) { put16(b, 6, -1); }},
        {"frame count past the data", none, [&](auto& b) { put16(b, 6, 4000); }},
        {"negative pixel size", none, [&](auto& b) { b[5] = 0x80; }},
        {"negative rows", none, [&](auto& b) { put16(b, 14, -2); }},
        {"negative columns", none, [&](auto& b) { put16(b, 16, -2); }},
        {"negative frame width", none, [&](auto& b) { put16(b, 10, -8); }},
        {"extra data past the end", none, [&](auto& b) { put16(b, 22, 30000); }},
        {"offset past the pixel data",
         [](SpriteFixture& f) { f.frames[1].offset = static_cast<int32_t>(f.pixels.size()) + 1; }, keep},
        {"negative offset", [](SpriteFixture& f) { f.frames[2].offset = -4; }, keep},
        {"row table past the end",
         [](SpriteFixture& f) { f.frames[2].offset = static_cast<int32_t>(f.pixels.size()) - 1; }, keep},
        {"row codes past the end",
         [](SpriteFixture& f) {
             // The offset is taken before the bytes are added, so the new frame starts at the old
             // end of the pixel data. The fixture's own frames stay as they were, and only the
             // added one can cause the refusal.
             f.frames.push_back(SpriteFrame{0, 0, 4, 1, static_cast<int32_t>(f.pixels.size())});
             f.pixels.insert(f.pixels.end(), {200, 0x01, 9});
         },
         keep},
        {"box of 1,500 rows",
         [](SpriteFixture& f) {
             // The box runs from 0 to -1500, so its height has to be judged by the distance and
             // not by the sign. One byte per row is supplied, which keeps the row count itself as
             // the thing under test.
             f.frames.push_back(SpriteFrame{0, 0, 1, -1500, static_cast<int32_t>(f.pixels.size())});
             f.pixels.insert(f.pixels.end(), 1500, 0);
         },
         keep},
        {"raw frame past the end",
         [](SpriteFixture& f) {
             // With this flag the frame is stored raw, one byte per pixel: 8 x 6 needs 48 bytes
             // and only 47 are there.
             f.compileFlags = 0x80;
             f.frames = {SpriteFrame{0, 0, 8, 6, 0}};
             f.pixels.assign(47, 1);
         },
         keep},
    };
    for (const Case& c : cases) {
        SpriteFixture f = TwoByTwoFixture();
        c.change(f);
        std::vector<uint8_t> bytes = f.Build();
        c.spoil(bytes);
        // A palette copy is asked for so that the check below can show it is dropped as well when
        // the read fails.
        Sprite s(bytes, true);
        ExpectEmpty(s, c.what);
        EXPECT_EQ(s.PaletteCopy(), nullptr) << c.what;
    }
}

// Tests both sides of the height limit: 1,499 rows are read and decoded, and one row more makes
// the sprite empty.
TEST_F(SpriteRead, BoxesUpToOneThousandFourHundredNinetyNineRows)
{
    for (int rows : {1499, 1500}) {
        SpriteFixture f;
        f.frameWidth = 2;
        f.frameHeight = static_cast<int16_t>(rows);
        f.rows = f.columns = 1;
        std::vector<uint8_t> box(static_cast<size_t>(2 * rows), 0);
        // Only the last pixel of the last row is set, at index 2997 for 1,499 rows. It can land in
        // the right place only if the decoder gets through the rows before it correctly.
        box[2 * (rows - 1) + 1] = 9;
        f.frames.push_back(AddRleFrame(f.pixels, 0, 0, box, 2, rows));
        Sprite s(f.Build(), false);
        EXPECT_EQ(s.FrameCount(), rows == 1499 ? 1 : 0) << rows;
        if (rows == 1499) {
            // The sheet has a single cell as large as the box, so the decoded cell must equal the
            // box itself.
            std::vector<uint8_t> cell(box.size(), 0);
            EXPECT_TRUE(s.DecodeFrame(cell, 0));
            EXPECT_EQ(cell, box);
        }
    }
}

// Covers the sources in turn: a path with a resource module to fall back on, an open FILE, and an
// archive member. Where nothing usable is found the result is an empty sprite.
TEST_F(SpriteRead, ReadsFromFilesResourcesArchivesAndMemory)
{
    TempDir dir;
    SpriteFixture a = TwoByTwoFixture();
    SpriteFixture b = TwoByTwoFixture();
    // This name differs from the one in the file, which lets the name alone tell which source was
    // used.
    b.name = "from the module";
    b.version = 4;
    const std::vector<uint8_t> fileBytes = a.Build(), moduleBytes = b.Build();
    dir.Write("Art/Hero.CFS", AsText(fileBytes));
    ResourceModule module;
    module.Add("CFS", 5, moduleBytes);
    // These are good sprite bytes under another resource type, so an empty result for id 6 must
    // come from the type and not from the contents.
    module.Add("WAVE", 6, fileBytes);

    struct Case {
        std::string path;
        const ResourceModule* module;
        int id;
        const char* name; // "" = empty sprite
    };
    // The file was written as Art/Hero.CFS but is asked for in lower case, so on a case-sensitive
    // file system the lookup has to ignore case.
    const std::string hero = (dir.path() / "art/hero.cfs").string(), missing = (dir.path() / "nothing.cfs").string();
    const Case cases[] = {
        {hero, nullptr, 0, "hero"},          {hero, &module, 5, "hero"}, // an existing file comes first
        {missing, nullptr, 5, ""},           {missing, &module, 0x10005, "from the module"}, // the id's low 16 bits
        {"", &module, 5, "from the module"}, {missing, &module, 6, ""}, // only "CFS" resources are sprites
        {missing, &module, 7, ""},
    };
    for (const Case& c : cases) {
        Sprite s(c.path, c.module, c.id, false);
        EXPECT_EQ(s.Header().Name(), c.name) << c.path << " " << c.id;
        EXPECT_EQ(s.FrameCount(), *c.name ? 4 : 0);
        // The path is kept as it was given, even if the sprite came from the module or stayed
        // empty.
        EXPECT_EQ(s.Path(), c.path);
    }

    // An open file at an offset, or at its position; the file is left after the sprite.
    std::string padded = "0123456" + AsText(fileBytes) + "tail";
    auto file = dir.Write("padded.bin", padded);
    std::FILE* fp = std::fopen(file.c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    // The sprite starts behind the seven digits, at offset 7. The FILE remains the caller's: it is
    // still used below and is closed there.
    Sprite atOffset(fp, 7, false);
    EXPECT_EQ(atOffset.FrameCount(), 4);
    EXPECT_EQ(std::ftell(fp), static_cast<long>(7 + fileBytes.size()));
    // The first read left the file behind the sprite, so it has to be moved back before reading
    // from the current position with -1.
    std::fseek(fp, 7, SEEK_SET);
    Sprite atPosition(fp, -1, false);
    EXPECT_EQ(atPosition.FrameCount(), 4);
    Sprite pastTheEnd(fp, static_cast<long>(padded.size()), false);
    EXPECT_EQ(pastTheEnd.FrameCount(), 0);
    std::fclose(fp);

    // An archive member is read as far as the member goes, never into the next one.
    const std::string whole = AsText(fileBytes);
    // The member "rest" holds exactly the five bytes that cut.cfs lacks. A reader that ran on past
    // the end of cut.cfs could pick them up and wrongly report a complete sprite.
    auto archive = dir.Write("pack.blo",
                             BuildArchive(2,
                                          {{"a.cfs", whole},
                                           {"cut.cfs", whole.substr(0, whole.size() - 5)},
                                           {"rest", whole.substr(whole.size() - 5)}}));
    BlobArchive pack(archive.string(), false);
    // The member is stored as a.cfs, so names in an archive are matched without regard to case.
    EXPECT_EQ(Sprite(&pack, "A.CFS", false).FrameCount(), 4);
    EXPECT_EQ(Sprite(&pack, "cut.cfs", false).FrameCount(), 0);
    EXPECT_EQ(Sprite(&pack, "missing.cfs", false).FrameCount(), 0);
    // A null archive gives an empty sprite, just like a missing member.
    EXPECT_EQ(Sprite(nullptr, "a.cfs", false).FrameCount(), 0);
}

TEST_F(SpriteRead, SavesThroughASafeSave)
{
    TempDir dir;
    Sprite s(TwoByTwoFixture().Build(), true);
    const auto out = dir.path() / "out.cfs";
    ASSERT_TRUE(s.Save(out.string()));
    EXPECT_EQ(platform::testing_support::ReadAll(out), AsText(s.WriteBytes()));
    // A folder that does not exist must be reported by the return value.
    EXPECT_FALSE(s.Save((dir.path() / "no/such/folder/x.cfs").string()));

    std::FILE* fp = std::fopen((dir.path() / "w.cfs").c_str(), "wb");
    ASSERT_TRUE(s.Write(fp));
    // Closing flushes the buffered bytes, so it has to come before the file is read back.
    std::fclose(fp);
    EXPECT_EQ(platform::testing_support::ReadAll(dir.path() / "w.cfs"), AsText(s.WriteBytes()));
}

// The cache counts the sprites that use an entry. The count has to follow construction, a second
// read and destruction.
TEST_F(SpriteRead, EqualPalettesShareOneCacheEntry)
{
    const std::vector<uint8_t> bytes = TwoByTwoFixture().Build();
    const PaletteEntry* entry;
    {
        // Only one of the two keeps its own palette copy, yet both take part in the shared entry.
        Sprite a(bytes, false), b(bytes, true);
        entry = a.Palette();
        EXPECT_EQ(b.Palette(), entry);
        EXPECT_EQ(entry->refCount, 2);
        // Reading again releases what the sprite held.
        std::FILE* fp = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
        // Going back to the start is also what allows a switch from writing to reading on the same
        // stream.
        std::rewind(fp);
        EXPECT_TRUE(b.Read(fp));
        std::fclose(fp);
        // `b` gave up its hold and took a new one on the same entry. Without the release the count
        // would be 3.
        EXPECT_EQ(entry->refCount, 2);
    }
    // Both sprites are gone here, so the entry may be too: `entry` must not be dereferenced any
    // more, and only the slot is looked at.
    EXPECT_EQ(g_paletteCache.slots[0], nullptr);
}
