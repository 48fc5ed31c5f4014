/*
 * Exercises the sprite model code against bytes built in memory and files written to a temporary
 * folder. CompilePrefill is fed hand-laid headers of versions 2 to 4 from HeaderOnly and a whole
 * sprite from SpriteBuilder. The file tests run in the SpriteFiles fixture, where Touch puts bytes
 * on disk and Read takes them back for an exact comparison. Several damaged files start as one
 * good build with a single place cut or overwritten, so the expected refusal follows from that one
 * change.
 */
#include "library/sprite.h"
#include "library/sprite_builder.h"
#include "platform/core/byte_reader.h"
#include "spritetools/spriteforge/model/compile_prefill.h"
#include "spritetools/spriteforge/model/header_edit.h"
#include "spritetools/spriteforge/model/sprite_file_read.h"
#include "platform/testing_core/bytes_read.h"
#include "platform/testing_core/memory_limit.h"

#include "spritetools/spriteforge/model/sprite_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace library;
using namespace spriteforge::model;

namespace spriteforge_test {
namespace {

namespace fs = std::filesystem;

// The version word and the nine counts every version starts with: 3 frames in 1 row of 3.
void Counts(platform::ByteWriter& w, int version)
{
    w.I16(static_cast<int16_t>(version));
    // In order: frame count, animation time, frame width, frame height, rows, columns, lights,
    // shadows and extra data bytes. The prefill test expects these same numbers back. With the
    // version word they take 20 bytes.
    for (int16_t v : {3, 9, 16, 24, 1, 3, 32, 8, 4})
        w.I16(v);
}

// Builds a header with no frames or pixels behind it. Its length depends on the version: 32 bytes
// for 2, 58 for 3 and 129 for 4, counting the full width of the fixed texts. SpriteBuilder's files
// put the pixel data size ahead of the counts, so that layout cannot be made here.
std::vector<uint8_t> HeaderOnly(int version)
{
    platform::ByteWriter w;
    Counts(w, version);
    w.U8(0x21); // flags
    w.U8(77);   // max solid index
    if (version <= 2) {
        // The length is given explicitly because the bytes are zeros, which a terminated string
        // would count as empty.
        w.Bytes("\0\0\0\0\0\0", 6);
        w.I32(0);
        return std::move(w.bytes());
    }
    w.I32(0);
    w.FixedText("crate", 16);
    w.U8(2);   // blit mode
    w.U8(1);   // row meaning
    // A negative value proves the field is read as signed: taken as unsigned 16 bits, -5 would
    // come back as 65531.
    w.I16(-5); // sort adjust
    w.U8(4);   // sort transform
    w.U8(10);
    w.U8(6);
    if (version == 3) {
        w.Bytes(std::string(9, '\0').data(), 9);
    } else {
        w.FixedText("an info text", 48);
        w.Bytes(std::string(32, '\0').data(), 32);
    }
    return std::move(w.bytes());
}

TEST(CompilePrefill, ReadsEveryVersionInItsOwnLayout)
{
    // The base holds values that differ from those in the headers, so the checks can tell a field
    // that was read, one that was reset and one that was left alone.
    SpriteCompileSettings base;
    base.name = "kept";
    base.sortAdjust = 9;
    base.userPaletteStart = 3;

    SpriteCompileSettings s = base;
    ASSERT_TRUE(CompilePrefill::FromSprite(HeaderOnly(2), s));
    EXPECT_EQ(s.frameWidth, 16);
    EXPECT_EQ(s.frameHeight, 24);
    // The header stores 3 frames in 1 row of 3 columns. Since 1 x 3 equals the stored count, the
    // prefill gives -1, the setting for an automatic count.
    EXPECT_EQ(s.frameCount, -1); // rows x columns
    EXPECT_EQ(s.animationTime, 9);
    EXPECT_EQ(s.lightCount, 32);
    EXPECT_EQ(s.shadowCount, 8);
    EXPECT_EQ(s.extraData, 4);
    EXPECT_EQ(s.compileFlags, 0x21);
    // A version 2 header has no name, so the earlier one stays, while the sort adjust of 9 and the
    // palette start of 3 go back to 0.
    EXPECT_EQ(s.name, "kept");
    EXPECT_EQ(s.sortAdjust, 0);
    EXPECT_EQ(s.userPaletteStart, 0);

    for (int version : {3, 4}) {
        s = base;
        ASSERT_TRUE(CompilePrefill::FromSprite(HeaderOnly(version), s)) << version;
        EXPECT_EQ(s.name, "crate");
        EXPECT_EQ(s.info, version == 4 ? "an info text" : "");
        EXPECT_EQ(s.blitMode, 2);
        EXPECT_EQ(s.rowMeaning, 1);
        EXPECT_EQ(s.sortAdjust, -5);
        EXPECT_EQ(s.sortTransform, 4);
        EXPECT_EQ(s.userPaletteStart, 10);
        EXPECT_EQ(s.userPaletteLength, 6);
        EXPECT_EQ(s.frameWidth, 16);
    }

    SpriteBuilder builder("five", 4, 4, std::vector<uint32_t>{0, 1});
    for (int i = 0; i < 3; ++i)
        builder.AddFrame(std::vector<uint8_t>(16, 1));
    s = base;
    ASSERT_TRUE(CompilePrefill::FromSprite(builder.Build(), s));
    EXPECT_EQ(s.name, "five");
    EXPECT_EQ(s.frameWidth, 4);
    EXPECT_EQ(s.frameCount, -1);

    // A stored count other than rows x columns is kept; short files change nothing.
    std::vector<uint8_t> partial = HeaderOnly(4);
    // Byte 2 is the low byte of the frame count, right after the version word. The count drops
    // from 3 to 2 while rows x columns stays 3, so it can no longer be replaced by -1.
    partial[2] = 2;
    s = base;
    ASSERT_TRUE(CompilePrefill::FromSprite(partial, s));
    EXPECT_EQ(s.frameCount, 2);
    s = base;
    const std::vector<uint8_t> v4 = HeaderOnly(4);
    // The first 100 bytes end inside the info text or what follows it, short of the full version 4
    // header. One comparison after both failing calls shows that neither wrote to the settings,
    // not even the fields it could have read.
    EXPECT_FALSE(CompilePrefill::FromSprite(std::span(v4).first(100), s));
    EXPECT_FALSE(CompilePrefill::FromSprite({}, s));
    EXPECT_EQ(s, base);
}

class SpriteFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder, so the tests of this fixture do not see each
        // other's files. Clearing it first removes what an interrupted run left behind, which
        // would otherwise turn up in the folder listing.
        dir_ = fs::temp_directory_path() /
            ("sf_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Touch(const std::string& name, const std::vector<uint8_t>& bytes = {}) const
    {
        const std::string path = (dir_ / name).string();
        // Opening for output truncates, so a name can be reused for shorter content, as the
        // refusal cases do with bad.cfs.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::vector<uint8_t> Read(const std::string& path)
    {
        std::ifstream f(path, std::ios::binary);
        // The braces pick the vector's iterator constructor, as stream iterators do not convert to
        // bytes. A file that cannot be opened reads as empty.
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(SpriteFiles, FolderListIsSortedWithoutRegardToCaseAndWraps)
{
    const std::string a = Touch("a.cfs"), b = Touch("B.CFS"), c = Touch("c.Cfs");
    Touch("d.bmp");
    // A file called just "cfs" has no extension and must stay out of the list, like the bitmap.
    Touch("cfs");
    const std::vector<std::string> files = SpriteFolder::List(dir_.string());
    ASSERT_EQ(files, (std::vector<std::string>{a, b, c}));
    // The pair is previous, then next. The lookup ignores case too, so "b.cfs" finds the entry
    // "B.CFS". At the ends it wraps, a path outside the list has no neighbours, and a single file
    // is its own neighbour on both sides.
    EXPECT_EQ(SpriteFolder::Neighbours(files, (dir_ / "b.cfs").string()), std::make_pair(a, c));
    EXPECT_EQ(SpriteFolder::Neighbours(files, c)->second, a);
    EXPECT_EQ(SpriteFolder::Neighbours(files, a)->first, c);
    EXPECT_FALSE(SpriteFolder::Neighbours(files, (dir_ / "x.cfs").string()));
    EXPECT_EQ(SpriteFolder::Neighbours({a}, a), std::make_pair(a, a));
    EXPECT_TRUE(SpriteFolder::IsSpritePath("/x.y/z.CfS"));
    EXPECT_FALSE(SpriteFolder::IsSpritePath("/x.cfs/z"));
    EXPECT_FALSE(SpriteFolder::IsSpritePath("/x/z.bmp"));
}

TEST_F(SpriteFiles, HeaderEditSavesOnlyChanges)
{
    SpriteBuilder builder("tree", 4, 4, std::vector<uint32_t>{0, 0x123456});
    builder.AddFrame(std::vector<uint8_t>(16, 1));
    const std::vector<uint8_t> original = builder.Build();
    const std::string path = Touch("tree.cfs", original);

    Sprite sprite(path, nullptr, 0, true);
    ASSERT_EQ(sprite.FrameCount(), 1);
    HeaderEdit edit = HeaderEdit::FromHeader(sprite.Header());
    // An edit taken straight from the header must not touch the file, which the byte comparison
    // confirms.
    EXPECT_EQ(edit.SaveIfChanged(sprite, path), HeaderEdit::Outcome::kUnchanged);
    EXPECT_EQ(Read(path), original);

    edit.name = "a much longer name";
    // The folder "missing" does not exist, so the write fails. The same edit must still count as
    // changed afterwards, or the next save would report nothing to do.
    EXPECT_EQ(edit.SaveIfChanged(sprite, (dir_ / "missing" / "tree.cfs").string()), HeaderEdit::Outcome::kWriteFailed);
    EXPECT_EQ(edit.SaveIfChanged(sprite, path), HeaderEdit::Outcome::kSaved);
    const std::vector<uint8_t> saved = Read(path);
    // The first byte is the low byte of the version word: a changed header is saved as version 4.
    EXPECT_EQ(saved[0], 4);
    Sprite back(saved, true);
    // The 16-byte name field keeps 15 characters and a terminating zero, so the 18-character name
    // loses its last three. Frames and pixels must come through the rewrite as they were.
    EXPECT_EQ(back.Header().Name(), "a much longer n");
    EXPECT_EQ(back.Frames(), sprite.Frames());
    EXPECT_EQ(back.PixelData(), sprite.PixelData());
    // Reading the shortened name back and saving again finds no difference, so the cut happens
    // once and does not make the file look edited each time.
    EXPECT_EQ(HeaderEdit::FromHeader(back.Header()).SaveIfChanged(back, path), HeaderEdit::Outcome::kUnchanged);
}

// A file the header editor is given is read whole or refused with the reason; a sound one
// reads as the library reads it.
TEST_F(SpriteFiles, SpriteFileReadRefusesWhatIsNotAWholeSprite)
{
    SpriteBuilder builder("tree", 4, 4, std::vector<uint32_t>{0, 0x123456});
    builder.AddFrame(std::vector<uint8_t>(16, 1));
    builder.AddFrame(std::vector<uint8_t>(16, 0));
    const std::vector<uint8_t> whole = builder.Build();
    const SpriteFileRead sound = SpriteFileRead::From(Touch("sound.cfs", whole));
    ASSERT_TRUE(sound.sprite) << sound.refusal;
    EXPECT_EQ(sound.sprite->FrameCount(), 2);
    ASSERT_TRUE(sound.sprite->PaletteCopy());
    const size_t pixels = sound.sprite->PixelData().size();

    std::vector<uint8_t> counted = whole;
    counted[6] = 0xE8; // 1000 frames, after the version word and the pixel data size
    counted[7] = 0x03;
    std::vector<uint8_t> outside = whole;
    // The pixels end the file, so counting back from its size finds the table ahead of them. The
    // index lands four bytes before the first pixel byte.
    outside[whole.size() - pixels - 12 + 8] = 0x7F; // the second frame's offset
    std::vector<uint8_t> noise(3000);
    // The formula gives the same bytes on each run, all from 3 to 253. It starts with 3 and 141,
    // since 7919 % 251 is 138, so the version word is no small number.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 7919 % 251 + 3);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string refusal; // empty: any reason
    };
    const Case cases[] = {
        {"empty", {}, "the file is empty"},
        {"one byte", {5}, "the file ends inside the sprite header"},
        {"cut in the header", std::vector<uint8_t>(whole.begin(), whole.begin() + 40),
         "the file ends inside the sprite header"},
        {"cut in the pixels", std::vector<uint8_t>(whole.begin(), whole.end() - 1),
         "the header counts 2 frames and " + std::to_string(pixels) + " bytes of pixels, more than the file holds"},
        {"frames past the data", counted,
         "the header counts 1000 frames and " + std::to_string(pixels) + " bytes of pixels, more than the file holds"},
        {"a frame outside the pixels", outside, "its frames lie outside its pixel data"},
        {"random bytes", noise, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is overwritten for each case, and the refusal must be non-empty even where
        // its wording is left open.
        const SpriteFileRead read = SpriteFileRead::From(Touch("bad.cfs", c.bytes));
        EXPECT_FALSE(read.sprite);
        EXPECT_FALSE(read.refusal.empty());
        if (!c.refusal.empty()) {
            EXPECT_EQ(read.refusal, c.refusal);
        }
    }
    const SpriteFileRead missing = SpriteFileRead::From((dir_ / "missing.cfs").string());
    EXPECT_FALSE(missing.sprite);
    EXPECT_EQ(missing.refusal, "it does not exist");

    // A header whose pixels a gigabyte cannot hold is refused from the header alone, having read little of it, in
    // a child whose memory would not hold the file.
    std::vector<uint8_t> huge(whole.begin(), whole.begin() + Sprite::kHeadBytes);
    // Writes the pixel data size, low byte first, as FF FF FF 7F at offsets 2 to 5. That claims
    // 2147483647 bytes, about twice the 1073741824 the sparse file has.
    for (int i = 0; i < 4; ++i)
        huge[2 + static_cast<size_t>(i)] = static_cast<uint8_t>(0x7FFFFFFF >> (8 * i));
    const auto hugePath = platform::testing_support::WriteSparseFile(
        dir_ / "huge.cfs", std::string(huge.begin(), huge.end()), uint64_t{1} << 30);
    EXPECT_TRUE(platform::testing_support::InCappedChild([&] {
        SpriteFileRead read;
        const uint64_t bytes =
            platform::testing_support::BytesReadBy([&] { read = SpriteFileRead::From(hugePath.string()); });
        // The child hands back a single bool, so the missing sprite, the exact refusal and the
        // bound on bytes read are joined into one result.
        return !read.sprite &&
            read.refusal == "the header counts 2 frames and 2147483647 bytes of pixels, more than the file holds" &&
            bytes <= platform::testing_support::kHeadReadBound;
    }));
}

} // namespace
} // namespace spriteforge_test
