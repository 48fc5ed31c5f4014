/*
 * Exports compiled sprites back to BMP and compares the pixels with the sheet they came from. Each
 * test draws a Sheet, turns it into a Sprite through Compiled, and reads the exported bytes again
 * with BmpImage. The compiler therefore has to work for these tests to pass.
 */
#include "spritetools/spriteforge/model/sheet_export.h"

#include "library/bmp_image.h"
#include "library/sprite.h"
#include "library/sprite_file_v4.h"
#include "spritetools/spriteforge/model/sprite_compiler.h"
#include "spritetools/spriteforge/model/testing/sheet_fixture.h"

#include <gtest/gtest.h>

using namespace library;
using namespace spriteforge::model;

namespace spriteforge_test {
namespace {

// A compile error is recorded by EXPECT but does not stop the test, which goes on with whatever
// bytes came back.
Sprite Compiled(const Sheet& sheet, int fw, int fh, int flags)
{
    SpriteCompileSettings s;
    s.frameWidth = fw;
    s.frameHeight = fh;
    s.compileFlags = flags;
    const auto r = SpriteCompiler::Compile(sheet.Bmp(), s);
    EXPECT_EQ(r.error, "");
    return Sprite(r.bytes, true);
}

TEST(SheetExport, CompiledSpriteGivesBackTheSheet)
{
    // Run-length coded and raw storage must both export to the same sheet.
    for (int flags : {0, SpriteCompileSettings::kRaw}) {
        Sheet sheet(30, 26); // 3 x 2 frames of 10 x 13
        // Sets two pixels of every five, which breaks the rows into short runs and gaps. Values
        // run from 1 to 251, so a drawn pixel is never the transparent 0.
        for (int i = 0; i < 30 * 26; ++i)
            if ((i * 7) % 5 < 2)
                sheet.pixels[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 251 + 1);
        const std::vector<uint8_t> bmp = SheetExport::Build(Compiled(sheet, 10, 13, flags));
        const auto image = BmpImage::Read(bmp, true);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), 30);
        EXPECT_EQ(image->Height(), 26);
        EXPECT_EQ(image->Indices(), sheet.pixels);
        const auto table = Sheet::Table();
        EXPECT_EQ(image->StoredTable(), std::vector<uint8_t>(table.begin(), table.end()));
    }
}

TEST(SheetExport, MirrorCellsOfARotationStayEmpty)
{
    Sheet sheet(36, 12);
    for (int c = 0; c < 3; ++c)
        sheet.Fill(c * 12 + 1 + c, 2, 3, 4, static_cast<uint8_t>(c + 1));
    // The half turn completes 3 columns to 4, hence a sheet 4 * 12 = 48 wide. Its last 12 columns
    // belong to the mirrored entry and must stay 0.
    const std::vector<uint8_t> bmp = SheetExport::Build(Compiled(sheet, 12, 12, SpriteCompileSettings::kColumnsHalf));
    const auto image = BmpImage::Read(bmp, true);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 48);
    const std::vector<uint8_t> pixels = image->Indices();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 48; ++x)
            EXPECT_EQ(pixels[static_cast<size_t>(y * 48 + x)], x < 36 ? sheet.At(x, y) : 0) << x << "," << y;
}

TEST(SheetExport, EntriesOutsideTheSheetAndEmptyTablesAreSkipped)
{
    Sheet sheet(16, 8);
    sheet.Fill(0, 0, 16, 8, 3);
    Sprite sprite = Compiled(sheet, 8, 8, 0);
    ASSERT_EQ(sprite.FrameCount(), 2);
    // The same sprite claiming one row of one column, then no columns at all.
    for (int columns : {1, 0}) {
        SpriteHeader h = sprite.Header();
        h.columns = static_cast<int16_t>(columns);
        // Only the header's column count changes. The table still has two entries, so with one
        // column and one row the second has no cell and must not be written.
        const std::vector<uint8_t> bytes =
            SpriteFileV4::Build(h, *sprite.PaletteCopy(), {}, sprite.Frames(), sprite.PixelData());
        Sprite changed(bytes, true);
        const auto image = BmpImage::Read(SheetExport::Build(changed), true);
        if (columns == 0) {
            EXPECT_FALSE(image); // an empty sheet is not a readable BMP
            continue;
        }
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), 8);
        EXPECT_EQ(image->Indices(), std::vector<uint8_t>(64, 3));
    }
}

TEST(SheetExport, StoredFramesAsFilesOfTheirOwnSkipMirrors)
{
    Sheet sheet(36, 12);
    // The block moves one pixel further right in each cell and changes its index, so files in the
    // wrong order would not match.
    for (int c = 0; c < 3; ++c)
        sheet.Fill(c * 12 + 1 + c, 2, 3, 4, static_cast<uint8_t>(c + 1));
    const auto files =
        SheetExport::Frames(Compiled(sheet, 12, 12, SpriteCompileSettings::kColumnsHalf), "/x/turret.cfs");
    ASSERT_EQ(files.size(), 3u); // the fourth entry mirrors the second
    for (int c = 0; c < 3; ++c) {
        // The entry number is padded to three digits after the stem: turret000.bmp to
        // turret002.bmp.
        EXPECT_EQ(files[static_cast<size_t>(c)].path, "/x/turret00" + std::to_string(c) + ".bmp");
        const auto image = BmpImage::Read(files[static_cast<size_t>(c)].bytes, true);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Indices(), sheet.Cell(c, 0, 12, 12));
    }
}

TEST(SheetExport, OutputReplacesTheExtension)
{
    // The dot in the folder y.z must not be taken for the start of an extension.
    EXPECT_EQ(SheetExport::OutputPath("/x/y.z/tree.cfs"), "/x/y.z/tree.bmp");
    EXPECT_EQ(SheetExport::OutputPath("/x/y.z/tree"), "/x/y.z/tree.bmp");
}

} // namespace
} // namespace spriteforge_test
