/*
 * Gives tests a drawable sheet of palette indices and two independent ways to reach an expected
 * frame. A test fills a Sheet, compiles its Bmp() and compares RenderEntry of the resulting sprite
 * with Cell, passed through MirrorCell where the entry is a mirror.
 */
#pragma once
// Sheets drawn in code: width x height palette indices, top row first, and their BMP file.
#include "library/bmp_writer.h"
#include "library/sprite.h"

#include <array>
#include <cstdint>
#include <vector>

namespace spriteforge_test {

struct Sheet {
    int width;
    int height;
    std::vector<uint8_t> pixels;

    Sheet(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}

    // Row-major without a bounds check, so the caller keeps x and y inside the sheet.
    uint8_t& At(int x, int y)
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    void Fill(int x, int y, int w, int h, uint8_t v)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                At(i, j) = v;
    }
    // The cell of frame-size (fw, fh) at column c, row r.
    std::vector<uint8_t> Cell(int c, int r, int fw, int fh) const
    {
        std::vector<uint8_t> cell;
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x)
                cell.push_back(pixels[static_cast<size_t>(r * fh + y) * static_cast<size_t>(width) +
                                      static_cast<size_t>(c * fw + x)]);
        return cell;
    }
    static std::array<uint8_t, 1024> Table()
    {
        // Four bytes per colour, the fourth left at 0. The third wraps at 256: entry 100 stores
        // 300 - 256 = 44.
        std::array<uint8_t, 1024> t{};
        for (size_t i = 0; i < 256; ++i) {
            t[4 * i] = static_cast<uint8_t>(i);
            t[4 * i + 1] = static_cast<uint8_t>(255 - i);
            t[4 * i + 2] = static_cast<uint8_t>(i * 3);
        }
        return t;
    }
    std::vector<uint8_t> Bmp() const { return library::BmpWriter::Indexed8(width, height, pixels, Table()); }
};

// A frame entry drawn into its own cell, mirrors applied, as the game shows it.
inline std::vector<uint8_t> RenderEntry(const library::Sprite& sprite, int frame)
{
    const library::SpriteHeader& h = sprite.Header();
    const int fw = h.frameWidth, fh = h.frameHeight;
    std::vector<uint8_t> cell(static_cast<size_t>(fw) * static_cast<size_t>(fh), 0);
    sprite.DecodeFrame(cell, frame);
    const library::SpriteFrame& f = sprite.Frames()[static_cast<size_t>(frame)];
    const int w = f.width < 0 ? -f.width : f.width, hh = f.height < 0 ? -f.height : f.height;
    // Flipping reads from the decoded cell and writes to a copy, as an in-place flip would
    // overwrite pixels still to be read.
    std::vector<uint8_t> out = cell;
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < w; ++x) {
            // A negative size marks a mirror, and the flip stays inside the box: with width -4, x
            // = 0 reads column 3.
            const int sx = f.width < 0 ? w - 1 - x : x, sy = f.height < 0 ? hh - 1 - y : y;
            out[static_cast<size_t>(f.y + y) * static_cast<size_t>(fw) + static_cast<size_t>(f.x + x)] =
                cell[static_cast<size_t>(f.y + sy) * static_cast<size_t>(fw) + static_cast<size_t>(f.x + sx)];
        }
    return out;
}

inline std::vector<uint8_t> MirrorCell(std::vector<uint8_t> cell, int fw, int fh, bool horizontal, bool vertical)
{
    // Flips the whole cell, not just a box. In a 12-wide cell, a block at x 1 to 2 lands at 9 to
    // 10, so a mirrored table entry must have moved its x as well.
    std::vector<uint8_t> out(cell.size());
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x)
            out[static_cast<size_t>(y * fw + x)] =
                cell[static_cast<size_t>((vertical ? fh - 1 - y : y) * fw + (horizontal ? fw - 1 - x : x))];
    return out;
}

} // namespace spriteforge_test
