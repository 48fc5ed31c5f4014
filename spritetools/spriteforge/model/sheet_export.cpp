/*
 * Decodes a sprite's frames into 8-bit BMP files that use the sprite's own palette. Build places
 * each frame in its cell of one large sheet, while Frames gives each its own file image. Both skip
 * entries with a negative width or height, which mark mirrored copies, and both check the pixel
 * count before allocating.
 */
#include "spritetools/spriteforge/model/sheet_export.h"

#include "spritetools/spriteforge/model/sibling_path.h"
#include "library/bmp_writer.h"
#include "library/sprite.h"

#include <algorithm>

using namespace library;

namespace spriteforge::model {

std::string SheetExport::OutputPath(const std::string& spritePath)
{
    return SiblingPath(spritePath, ".bmp");
}

std::vector<uint8_t> SheetExport::Build(const Sprite& sprite)
{
    const SpriteHeader& h = sprite.Header();
    const int fw = std::max<int>(h.frameWidth, 0), fh = std::max<int>(h.frameHeight, 0);
    const int columns = std::max<int>(h.columns, 0), rows = std::max<int>(h.rows, 0);
    const int width = columns * fw, height = rows * fh;
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels)
        return {};
    std::vector<uint8_t> sheet(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    std::vector<uint8_t> cell(static_cast<size_t>(fw) * static_cast<size_t>(fh));
    // Without columns the loop never runs, which also keeps the divisions below from dividing by
    // zero. With 3 columns, frame 7 lands in row 2, column 1.
    for (int i = 0; columns > 0 && i < sprite.FrameCount(); ++i) {
        const SpriteFrame& f = sprite.Frames()[static_cast<size_t>(i)];
        const int row = i / columns, column = i % columns;
        // A row past the table would be copied beyond the sheet's end.
        if (f.width < 0 || f.height < 0 || row >= rows)
            continue;
        // The buffer is shared by the frames, so pixels of the previous one must not show through.
        std::fill(cell.begin(), cell.end(), 0);
        if (!sprite.DecodeFrame(cell, i))
            continue;
        for (int y = 0; y < fh; ++y)
            std::copy_n(cell.begin() + static_cast<ptrdiff_t>(y) * fw, fw,
                        sheet.begin() + (static_cast<ptrdiff_t>(row) * fh + y) * width +
                            static_cast<ptrdiff_t>(column) * fw);
    }
    const std::array<uint8_t, Sprite::kPaletteBytes> palette = sprite.PaletteBytes();
    return BmpWriter::Indexed8(width, height, sheet, palette);
}

std::vector<SheetExport::FrameFile> SheetExport::Frames(const Sprite& sprite, const std::string& spritePath)
{
    const SpriteHeader& h = sprite.Header();
    const int fw = std::max<int>(h.frameWidth, 0), fh = std::max<int>(h.frameHeight, 0);
    std::vector<FrameFile> files;
    if (static_cast<uint64_t>(fw) * static_cast<uint64_t>(fh) > kMaxPixels)
        return files;
    std::string stem = OutputPath(spritePath);
    // OutputPath ends in these four characters whatever the sprite is called, so the size cannot
    // go below zero.
    stem.resize(stem.size() - 4); // ".bmp"
    const std::array<uint8_t, Sprite::kPaletteBytes> palette = sprite.PaletteBytes();
    std::vector<uint8_t> cell(static_cast<size_t>(fw) * static_cast<size_t>(fh));
    // The total includes mirrored entries, so it can pick four digits even when fewer than 1000
    // files come out.
    const int digits = sprite.FrameCount() < 1000 ? 3 : 4;
    for (int i = 0; i < sprite.FrameCount(); ++i) {
        const SpriteFrame& f = sprite.Frames()[static_cast<size_t>(i)];
        if (f.width < 0 || f.height < 0)
            continue;
        std::fill(cell.begin(), cell.end(), 0);
        sprite.DecodeFrame(cell, i);
        // Counts the files made so far, not the frame index, so skipped entries leave no gaps: the
        // thirteenth file is 012.
        std::string number = std::to_string(files.size());
        number.insert(0, number.size() < static_cast<size_t>(digits) ? static_cast<size_t>(digits) - number.size() : 0,
                      '0');
        files.push_back({stem + number + ".bmp", BmpWriter::Indexed8(fw, fh, cell, palette)});
    }
    return files;
}

} // namespace spriteforge::model
