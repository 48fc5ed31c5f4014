// Draws sprites built from any bytes (random frame boxes, row codes, raw data, light and shadow
// counts) at random places, through random clip rectangles, in every mode and state: no draw
// may read outside the sprite or its palette, nor write outside its destination.
#include "library/blit_flags.h"
#include "library/palette_cache.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/sprite_blit_wide.h"
#include "library/sprite_draw_state.h"
#include "library/surface.h"
#include "library/testing/sprite_fixture.h"
#include "platform/core/byte_reader.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace library;

namespace {

// The pixels outside `inside` must still hold their first value.
void CheckUntouched(const PixelBuffer& b, const std::vector<uint8_t>& before, const Rect& inside)
{
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            if (x >= inside.left && x < inside.right && y >= inside.top && y < inside.bottom)
                continue;
            const size_t at = static_cast<size_t>(y) * b.Pitch() + static_cast<size_t>(x) * 2;
            if (b.Row(y)[x * 2] != before[at] || b.Row(y)[x * 2 + 1] != before[at + 1])
                std::abort();
        }
}

// Where a draw of w x h at (x, y) may write: cut to the clip (when there is one) and the memory.
Rect Allowed(const Surface& s, int64_t x, int64_t y, int64_t w, int64_t h)
{
    Rect r{static_cast<int32_t>(std::clamp<int64_t>(x, -100000, 100000)),
           static_cast<int32_t>(std::clamp<int64_t>(y, -100000, 100000)),
           static_cast<int32_t>(std::clamp<int64_t>(x + w, -100000, 100000)),
           static_cast<int32_t>(std::clamp<int64_t>(y + h, -100000, 100000))};
    const Rect clip = s.GetClipRect();
    if (!clip.IsEmpty())
        r = Rect{std::max(r.left, clip.left), std::max(r.top, clip.top), std::min(r.right, clip.right),
                 std::min(r.bottom, clip.bottom)};
    return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, s.Width()), std::min(r.bottom, s.Height())};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::ByteReader in(data, size);
    const int format = in.U8() & 1 ? kPixelFormat555 : kPixelFormat565;
    // The tables are rebuilt only when the format changes: building them is most of a run.
    static int built = 0;
    if (format != built) {
        if (built)
            FreeShadeTables();
        InitShadeTables(format);
        built = format;
    }
    {
        SpriteFixture f;
        f.palette = FixturePalette();
        const int frames = 1 + in.U8() % 6;
        f.frameWidth = static_cast<int16_t>(in.U8() % 40);
        f.frameHeight = static_cast<int16_t>(in.U8() % 40);
        f.rows = 1;
        f.columns = static_cast<int16_t>(frames);
        f.lightCount = static_cast<int16_t>(in.U8() % 64 - 8);
        f.shadowCount = static_cast<int16_t>(in.U8() % 16);
        f.compileFlags = in.U8() & 0x90;
        f.userPaletteStart = in.U8();
        f.userPaletteLength = in.U8();
        f.tintExcludeStart = in.U8();
        f.tintExcludeLength = in.U8();
        const bool raw = f.compileFlags & 0x80;
        for (int i = 0; i < frames; ++i) {
            SpriteFrame frame{in.I8(), in.I8(), static_cast<int16_t>(in.I8() % 48), static_cast<int16_t>(in.I8() % 48),
                              static_cast<int32_t>(f.pixels.size())};
            if (raw) {
                // Raw entries may be larger than the cell their data holds.
                frame.offset = 0;
            } else {
                // A row table that fits its codes; the codes themselves are anything.
                const int rows = std::abs(static_cast<int>(frame.height));
                std::vector<uint8_t> lengths;
                for (int r = 0; r < rows; ++r)
                    lengths.push_back(in.U8() % 24);
                f.pixels.insert(f.pixels.end(), lengths.begin(), lengths.end());
                for (uint8_t n : lengths)
                    for (int k = 0; k < n; ++k)
                        f.pixels.push_back(in.U8());
            }
            f.frames.push_back(frame);
        }
        if (raw) {
            const size_t cell = static_cast<size_t>(f.frameWidth) * f.frameHeight;
            for (size_t k = 0; k < cell; ++k)
                f.pixels.push_back(in.U8());
        }
        Sprite sprite(f.Build(), in.U8() & 1);
        LimitBlitVectors(static_cast<BlitVectors>(in.U8() % 2));
        sprite.SetTint(in.U8() & 1, 0x80C0FF);

        PixelBuffer memory(1 + in.U8() % 48, 1 + in.U8() % 48, format);
        Surface target(&memory);
        for (int y = 0; y < memory.Height(); ++y)
            for (int x = 0; x < memory.Width(); ++x)
                memory.WritePixel(x, y, static_cast<uint32_t>(x * 31 + y * 7));
        RecolorTable recolor{};
        std::vector<uint8_t> before;
        for (int draw = 0; draw < 8 && in.remaining() >= 16; ++draw) {
            const int frame = in.U8() % (frames + 1);
            const int w = memory.Width(), h = memory.Height();
            const int x = in.U8() % (w + 20) - 10, y = in.U8() % (h + 20) - 10;
            // Mostly the sprite modes; now and then any mode.
            const uint8_t mode = in.U8();
            const uint32_t flags =
                (in.U32() & ~(BlitFlags::kCentre | BlitFlags::kModeMask)) | (mode >= 240 ? mode & 15 : 3 + mode % 9);
            // Mostly a clip inside the memory, now and then none (an empty one).
            const int left = in.U8() % (w + 4) - 2, top = in.U8() % (h + 4) - 2;
            target.SetClipRect(Rect{left, top, left + in.U8() % (w + 4), top + in.U8() % (h + 4)});
            const int32_t tint = in.U8() & 1 ? in.I32() : 0;
            SetStippleTranslucency(in.U8() & 1);
            SetStippleParity(in.U8(), 0);
            const uint8_t how = in.U8();
            before.assign(memory.Bits(), memory.Bits() + static_cast<size_t>(memory.Pitch()) * memory.Height());
            if (how % 3 == 0) {
                sprite.DrawFrameAt(frame, target, x, y, flags, tint, how & 8 ? &recolor : nullptr);
                if (frame < sprite.FrameCount()) {
                    const SpriteFrame& e = sprite.Frames()[frame];
                    CheckUntouched(memory, before, Allowed(target, x, y, std::abs(e.width), std::abs(e.height)));
                } else {
                    CheckUntouched(memory, before, Rect{});
                }
            } else if (how % 3 == 1) {
                // Any source rectangle, with the drawing state the last draw left.
                const Rect source{in.I8() % 50, in.I8() % 50, in.I8() % 50, in.I8() % 50};
                const uint16_t* palette = sprite.Palette() ? sprite.Palette()->Base() : nullptr;
                target.Draw(x, y, sprite, &source, flags, palette);
                CheckUntouched(
                    memory, before,
                    Allowed(target, x, y, int64_t{source.right} - source.left, int64_t{source.bottom} - source.top));
            } else {
                sprite.Draw(frame, target, x, y, flags | (how & 4 ? BlitFlags::kCentre : 0), tint, 0, &recolor);
            }
            if (target.LockCount() != 0)
                std::abort();
        }
    }
    return 0;
}
