// Reads any bytes as a sprite file and works every frame: decoding, averages, row queries,
// outlines, a subset and a rewrite, which must read back as written.
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/surface.h"

#include <algorithm>
#include <cstdlib>

using namespace library;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool initialised = [] {
        InitShadeTables(kPixelFormat565);
        return true;
    }();
    (void)initialised;

    std::span<const uint8_t> bytes(data, size);
    Sprite sprite(bytes, size % 2 == 0);
    const SpriteHeader& h = sprite.Header();
    // A cell can be 32,767 pixels square; a smaller buffer is decoded as far as it goes.
    std::vector<uint8_t> cell(std::min<size_t>(static_cast<size_t>(h.frameWidth) * h.frameHeight, 1 << 20));
    PixelBuffer memory(64, 64, kPixelFormat565);
    Surface target(&memory);
    target.SetClip(0, 0, -1, -1);
    for (int f = 0; f < sprite.FrameCount(); ++f) {
        std::fill(cell.begin(), cell.end(), 0);
        if (!sprite.DecodeFrame(cell, f))
            std::abort();
        sprite.AverageColor(f);
        sprite.OutlineFrame(f, target, 3, 3, 0xFFFF);
    }
    for (int r = 0; r < h.rows; ++r)
        sprite.LargestFrameInRow(r);

    std::vector<int> rows(static_cast<size_t>(h.rows));
    for (size_t r = 0; r < rows.size(); ++r)
        rows[r] = r % 2 == 0;
    sprite.KeepRowList(rows);
    const std::vector<uint8_t> written = sprite.WriteBytes();
    Sprite again(written, true);
    if (again.FrameCount() != sprite.FrameCount() || again.WriteBytes().size() != written.size())
        std::abort();
    return 0;
}
