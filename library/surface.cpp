/*
 * Draws on a pixel buffer in memory: copies, stretches, blends, fills, shades and gradients, with
 * pixel access, locks and colour counting beside them. A one-to-one draw goes through PlaceDraw,
 * which pairs destination with source, cuts both to the clip and records the dirty rectangle; the
 * pixel loops then cut again to the memory itself. The Onto methods turn a call round from source
 * to target, so that a source class can adjust its rectangle first. The buffer, clip rectangle,
 * colour key, lock count and dirty list are shared by these methods, and without a buffer the
 * drawing calls return at once.
 */
#include "library/surface.h"

#include "library/pixel_fill.h"
#include "library/pixel_format.h"
#include "library/rect_clip.h"
#include "library/surface_dc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace library {

namespace {

Rect Bounds(const PixelBuffer& b)
{
    return Rect{0, 0, b.Width(), b.Height()};
}

// Cuts a one-to-one destination and source to the memory under each: nothing outside a
// buffer is ever read or written, whatever the clip rectangle says.
bool CutToMemory(Rect& dst, const PixelBuffer& target, Rect& src, const PixelBuffer& source)
{
    // Each cut trims the partner by the same amount, which keeps the pixels paired. The second is
    // needed because a source reaching past its own buffer shrinks the destination once more.
    CutAlike(dst, src, Bounds(target));
    CutAlike(src, dst, Bounds(source));
    return !dst.IsEmpty() && !src.IsEmpty();
}

// Holds a lock for the length of a pixel loop.
class ScopedLock {
public:
    explicit ScopedLock(Surface& s) : surface_(s) { bits_ = s.Lock(&pitch_, &bytes_); }
    // Lock returns null without counting when there is no buffer, so Unlock is called only for a
    // lock that was really taken.
    ~ScopedLock()
    {
        if (bits_)
            surface_.Unlock();
    }
    explicit operator bool() const { return bits_ != nullptr; }

private:
    Surface& surface_;
    uint8_t* bits_ = nullptr;
    int pitch_ = 0;
    int bytes_ = 0;
};

// Checks nothing: the caller must already know that the buffer has two bytes per pixel and that x
// and y lie inside it.
uint16_t* Pixel16(PixelBuffer& b, int x, int y)
{
    return reinterpret_cast<uint16_t*>(b.Row(y)) + x;
}

} // namespace

Surface::Surface() = default;

Surface::Surface(PixelBuffer* buffer)
{
    SetBuffer(buffer);
}

Surface::~Surface() = default;

// Keeps the pointer without taking ownership. Only the size follows the buffer; the clip, the key
// and the lock count stay as they were.
void Surface::SetBuffer(PixelBuffer* buffer)
{
    buffer_ = buffer;
    width_ = buffer ? buffer->Width() : 0;
    height_ = buffer ? buffer->Height() : 0;
}

// An empty clip means no clipping here, while GetPixel, SetPixel, PutPixel16 and GradientRect
// treat it as leaving no pixel to touch.
bool Surface::ClipToClipRect(Rect& destination, Rect& source) const
{
    if (!clip_.IsEmpty())
        CutAlike(destination, source, clip_);
    return !destination.IsEmpty();
}

bool Surface::ClippedArea(const Rect* rect, Rect& area) const
{
    area = rect ? *rect : WholeRect();
    // The shared clipping code trims a pair of rectangles; an area without a source gets a
    // throwaway partner.
    Rect unused = area;
    return ClipToClipRect(area, unused);
}

// The destination takes its size from the source rectangle, so there is no scaling. With x = -4, a
// source 10 wide and a clip starting at 0, the destination becomes 0 to 6 and the source 4 to 10.
// The dirty rectangle is the one left after clipping.
bool Surface::PlaceDraw(int x, int y, Surface& source, const Rect* sourceRect, Rect& destination, Rect& sourceOut)
{
    sourceOut = sourceRect ? *sourceRect : source.WholeRect();
    destination = Rect{x, y, SaturatingAdd(x, sourceOut.Width()), SaturatingAdd(y, sourceOut.Height())};
    if (!ClipToClipRect(destination, sourceOut))
        return false;
    RecordDirty(destination);
    return true;
}

void Surface::RecordDirty(const Rect& rect)
{
    if (!dirty_ || dirtyCount_ >= dirtyCapacity_)
        return;
    // Only the latest entry is compared, which catches repeated drawing in one place; overlaps
    // with older entries are stored again. Once the list is full, further rectangles are dropped.
    if (dirtyCount_ > 0 && dirty_[dirtyCount_ - 1].Contains(rect))
        return;
    dirty_[dirtyCount_++] = rect;
}

// The array stays the caller's and must live until StopDirtyRects. A count above zero continues a
// list already begun; it is clamped to the capacity, and a negative capacity records nothing.
void Surface::StartDirtyRects(Rect* rects, int capacity, int count)
{
    dirty_ = rects;
    dirtyCapacity_ = rects ? capacity : 0;
    dirtyCount_ = rects ? std::clamp(count, 0, std::max(capacity, 0)) : 0;
}

int Surface::StopDirtyRects()
{
    const int count = dirtyCount_;
    dirty_ = nullptr;
    dirtyCount_ = dirtyCapacity_ = 0;
    return count;
}

void Surface::DrawOnto(const Rect* source, Surface& target, int x, int y, uint32_t flags, const void* palette)
{
    const Rect whole = WholeRect();
    target.Draw(x, y, *this, source ? source : &whole, flags, palette);
}

// Modes 3 to 11 of Draw ask the source to draw itself. A plain surface has nothing to add for
// them, so they leave the target's pixels alone unless a source class overrides this.
void Surface::BlitFrame(Surface&, const Rect&, const Rect&, uint32_t, const uint16_t*)
{
}

void Surface::StretchOnto(const Rect* source, Surface& target, const Rect& destination, uint32_t flags)
{
    target.StretchDraw(destination, *this, source, flags);
}

void Surface::BlendOnto(int alpha, const Rect* source, Surface& target, int x, int y)
{
    target.Blend(alpha, x, y, *this, source);
}

uint32_t Surface::GetPixel(int x, int y)
{
    // The clip's right and bottom edges are exclusive. The 0 returned for a rejected point looks
    // the same as a pixel whose value is 0.
    if (!buffer_ || x < clip_.left || y < clip_.top || x >= clip_.right || y >= clip_.bottom ||
        !buffer_->Contains(x, y))
        return 0;
    ScopedLock lock(*this);
    return lock ? buffer_->ReadPixel(x, y) : 0;
}

void Surface::SetPixel(int x, int y, uint32_t value)
{
    if (!buffer_ || x < clip_.left || y < clip_.top || x >= clip_.right || y >= clip_.bottom ||
        !buffer_->Contains(x, y))
        return;
    ScopedLock lock(*this);
    if (lock)
        buffer_->WritePixel(x, y, value);
}

void Surface::PutPixel16(int x, int y, uint16_t value)
{
    // Takes no lock of its own, which keeps runs of single pixels cheap: the caller must hold one,
    // or nothing is written.
    if (!buffer_ || lockCount_ == 0 || buffer_->BytesPerPixel() != 2)
        return;
    if (x < clip_.left || y < clip_.top || x >= clip_.right || y >= clip_.bottom || !buffer_->Contains(x, y))
        return;
    *Pixel16(*buffer_, x, y) = value;
}

void Surface::Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette)
{
    Rect dst, src;
    if (!buffer_ || !PlaceDraw(x, y, source, sourceRect, dst, src))
        return;
    // The low four bits choose the mode, so flags 0x21 is a keyed copy; BlitFrame still receives
    // the full value. The meaning of palette depends on the mode too: a byte table for mode 2,
    // 16-bit values for 3 to 11. PlaceDraw has recorded the dirty rectangle by now, even if the
    // mode draws nothing.
    switch (flags & 0xF) {
    case 0:
    case 1:
        if (source.buffer_)
            DrawCopy(dst, *source.buffer_, src, (flags & 0xF) == 1);
        break;
    case 2:
        if (source.buffer_ && palette) {
            ScopedLock sourceLock(source), lock(*this);
            if (sourceLock && lock)
                DrawTableBlend(dst, *source.buffer_, src, static_cast<const uint8_t*>(palette));
        }
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: source.BlitFrame(*this, src, dst, flags, static_cast<const uint16_t*>(palette)); break;
    default: break;
    }
}

void Surface::DrawCopy(const Rect& destination, PixelBuffer& source, const Rect& sourceRect, bool keyed)
{
    Rect dst = destination, src = sourceRect;
    // There is no conversion between depths: surfaces with different pixel sizes copy nothing.
    if (source.BytesPerPixel() != buffer_->BytesPerPixel() || !CutToMemory(dst, *buffer_, src, source))
        return;
    const int bpp = buffer_->BytesPerPixel();
    const size_t rowBytes = static_cast<size_t>(dst.Width()) * bpp;
    // A copy within one buffer may overlap itself: take the source rows first.
    std::vector<uint8_t> staged;
    // Moving an image one row down in place would otherwise write row 0 over row 1 before row 1 is
    // read, and repeat row 0 all the way down.
    if (&source == buffer_) {
        staged.resize(rowBytes * dst.Height());
        for (int row = 0; row < dst.Height(); ++row)
            std::memcpy(staged.data() + row * rowBytes, source.Row(src.top + row) + static_cast<size_t>(src.left) * bpp,
                        rowBytes);
    }
    for (int row = 0; row < dst.Height(); ++row) {
        // Staged rows are packed and already start at src.left, so no column offset is added for
        // them.
        const uint8_t* from = staged.empty() ? source.Row(src.top + row) + static_cast<size_t>(src.left) * bpp
                                             : staged.data() + row * rowBytes;
        uint8_t* to = buffer_->Row(dst.top + row) + static_cast<size_t>(dst.left) * bpp;
        if (!keyed || !source.HasColorKey()) {
            std::memcpy(to, from, rowBytes);
            continue;
        }
        for (int col = 0; col < dst.Width(); ++col) {
            uint32_t v = 0;
            // Puts the pixel together with its lowest byte first, whatever its size, to give
            // IsKeyed a number: the bytes 0x34 0x12 become 0x1234.
            for (int i = 0; i < bpp; ++i)
                v |= static_cast<uint32_t>(from[col * bpp + i]) << (8 * i);
            if (!source.IsKeyed(v))
                std::memcpy(to + col * bpp, from + col * bpp, bpp);
        }
    }
}

void Surface::DrawTableBlend(const Rect& destination, PixelBuffer& source, const Rect& sourceRect, const uint8_t* table)
{
    Rect dst = destination, src = sourceRect;
    if (source.BytesPerPixel() != 1 || buffer_->BytesPerPixel() != 1 || !CutToMemory(dst, *buffer_, src, source))
        return;
    for (int row = 0; row < dst.Height(); ++row) {
        const uint8_t* s = source.Row(src.top + row) + src.left;
        uint8_t* d = buffer_->Row(dst.top + row) + dst.left;
        // The table holds 256 rows of 256 bytes, the destination value choosing the row and the
        // source value the column: destination 2 and source 5 read entry 517. ReadTable256 fills a
        // table in this layout.
        for (int col = 0; col < dst.Width(); ++col)
            d[col] = table[d[col] * 256 + s[col]];
    }
}

void Surface::StretchDraw(const Rect& destination, Surface& source, const Rect* sourceRect, uint32_t flags)
{
    if (!buffer_ || !source.buffer_)
        return;
    Rect dst = destination;
    Rect src = sourceRect ? *sourceRect : source.WholeRect();
    // Tested before the scales are worked out, because they divide by the destination's width and
    // height.
    if (dst.IsEmpty() || src.IsEmpty())
        return;
    if (!clip_.IsEmpty()) {
        // Edges of the destination moved by n pixels move the source's by n times the scale.
        const double sx = static_cast<double>(src.Width()) / dst.Width();
        const double sy = static_cast<double>(src.Height()) / dst.Height();
        if (dst.left < clip_.left) {
            src.left = SaturatingAdd(src.left, static_cast<int64_t>((int64_t{clip_.left} - dst.left) * sx));
            dst.left = clip_.left;
        }
        if (dst.top < clip_.top) {
            src.top = SaturatingAdd(src.top, static_cast<int64_t>((int64_t{clip_.top} - dst.top) * sy));
            dst.top = clip_.top;
        }
        if (dst.right > clip_.right) {
            src.right = SaturatingAdd(src.right, -static_cast<int64_t>((int64_t{dst.right} - clip_.right) * sx));
            dst.right = clip_.right;
        }
        if (dst.bottom > clip_.bottom) {
            src.bottom = SaturatingAdd(src.bottom, -static_cast<int64_t>((int64_t{dst.bottom} - clip_.bottom) * sy));
            dst.bottom = clip_.bottom;
        }
        // The source edge moves are truncated to whole pixels, and either rectangle may have
        // closed up by now; the divisions below need a destination that is not empty.
        if (dst.IsEmpty() || src.IsEmpty())
            return;
    }
    PixelBuffer& from = *source.buffer_;
    const int bpp = buffer_->BytesPerPixel();
    if (from.BytesPerPixel() != bpp)
        return;
    const bool keyed = (flags & 0xF) != 0;
    // Nearest source pixel; pixels whose source or destination lies outside memory are skipped.
    const PixelBuffer* read = &from;
    std::unique_ptr<PixelBuffer> copy;
    // Stretching a buffer onto itself reads from a full copy, or pixels already written would be
    // picked up again as source.
    if (&from == buffer_) {
        copy = std::make_unique<PixelBuffer>(from);
        read = copy.get();
    }
    // Kept in 64 bits because the offset is multiplied by the source size before the division.
    const int64_t dw = dst.Width(), dh = dst.Height(), sw = src.Width(), sh = src.Height();
    const Rect visible = Intersect(dst, Bounds(*buffer_));
    for (int y = visible.top; y < visible.bottom; ++y) {
        // Rounds down: with 50 source rows over 100 destination rows, row 7 reads source row 3.
        // Offsets count from dst.top, not from visible.top, so cutting to memory does not shift
        // the picture.
        const int64_t sy = src.top + (y - int64_t{dst.top}) * sh / dh;
        if (sy < 0 || sy >= read->Height())
            continue;
        for (int x = visible.left; x < visible.right; ++x) {
            const int64_t sx = src.left + (x - int64_t{dst.left}) * sw / dw;
            if (sx < 0 || sx >= read->Width())
                continue;
            const uint32_t v = read->ReadPixel(static_cast<int>(sx), static_cast<int>(sy));
            if (!keyed || !from.IsKeyed(v))
                buffer_->WritePixel(x, y, v);
        }
    }
}

void Surface::Blend(int alpha, int x, int y, Surface& source, const Rect* sourceRect)
{
    Rect dst, src;
    if (!buffer_ || !source.buffer_ || !PlaceDraw(x, y, source, sourceRect, dst, src))
        return;
    ScopedLock sourceLock(source), lock(*this);
    PixelBuffer& from = *source.buffer_;
    const int bpp = from.BytesPerPixel();
    if (!sourceLock || !lock || bpp != buffer_->BytesPerPixel() || bpp == 1 || !CutToMemory(dst, *buffer_, src, from))
        return;
    const int format = PixelFormat() == kPixelFormat555 ? kPixelFormat555 : kPixelFormat565;
    // The key comes from the source surface's keyLow_ and is matched exactly, with -1 for no key;
    // keyed copies ask the buffer's IsKeyed instead.
    const bool hasKey = source.keyLow_ != -1;
    const uint32_t key = static_cast<uint32_t>(source.keyLow_);
    // Alpha 256 gives the source alone and 0 the destination alone; the value is not clamped here.
    // The halves are truncated separately, so 200 over 100 at alpha 128 gives 100 + 50 = 150, but
    // 255 over 255 gives 127 + 127 = 254.
    auto mix = [alpha](int s, int d) { return (s * alpha >> 8) + (d * (256 - alpha) >> 8); };
    for (int row = 0; row < dst.Height(); ++row) {
        for (int col = 0; col < dst.Width(); ++col) {
            const uint32_t s = from.ReadPixel(src.left + col, src.top + row);
            const uint32_t d = buffer_->ReadPixel(dst.left + col, dst.top + row);
            uint32_t out;
            if (bpp == 2) {
                if (hasKey && s == key)
                    continue;
                int sr, sg, sb, dr, dg, db;
                UnpackRgb(format, static_cast<uint16_t>(s), sr, sg, sb);
                UnpackRgb(format, static_cast<uint16_t>(d), dr, dg, db);
                out = PackRgb(format, mix(sr, dr), mix(sg, dg), mix(sb, db));
            } else {
                // Three-byte pixels have no top byte, so that of the key is left out of the
                // comparison.
                const bool skip = bpp == 3 ? (s & 0xFFFFFF) == (key & 0xFFFFFF) : s == key;
                if (hasKey && skip)
                    continue;
                // A four-byte pixel keeps the destination's top byte; only the lower three bytes
                // are mixed.
                out = bpp == 4 ? (d & 0xFF000000) : 0;
                for (int i = 0; i < 3; ++i)
                    out |= static_cast<uint32_t>(mix((s >> (8 * i)) & 0xFF, (d >> (8 * i)) & 0xFF) & 0xFF) << (8 * i);
            }
            buffer_->WritePixel(dst.left + col, dst.top + row, out);
        }
    }
}

void Surface::FillRect(uint32_t colour, const Rect* rect)
{
    Rect dst;
    if (!buffer_ || !ClippedArea(rect, dst))
        return;
    RecordDirty(dst);
    const bool locked = lockCount_ > 0;
    // While the caller holds a lock, only 16-bit memory is filled.
    if (locked && buffer_->BytesPerPixel() != 2)
        return;
    dst = Intersect(dst, Bounds(*buffer_));
    if (dst.IsEmpty())
        return;
    if (buffer_->BytesPerPixel() == 2) {
        // Rows without padding between them, filled across, are one stretch of memory.
        const size_t width = static_cast<size_t>(dst.Width());
        // A width that fills the whole pitch can only begin at column 0, so a single run starting
        // at the first row covers the rectangle exactly.
        if (width * 2 == static_cast<size_t>(buffer_->Pitch())) {
            FillPixels16(Pixel16(*buffer_, dst.left, dst.top), width * static_cast<size_t>(dst.Height()),
                         static_cast<uint16_t>(colour));
            return;
        }
        for (int y = dst.top; y < dst.bottom; ++y)
            FillPixels16(Pixel16(*buffer_, dst.left, y), width, static_cast<uint16_t>(colour));
        return;
    }
    for (int y = dst.top; y < dst.bottom; ++y) {
        for (int x = dst.left; x < dst.right; ++x)
            buffer_->WritePixel(x, y, colour);
    }
}

void Surface::ShadeRect(int type, uint16_t colour, const Rect* rect)
{
    const Rect given = rect ? *rect : WholeRect();
    Rect dst;
    if (!buffer_ || !ClippedArea(&given, dst))
        return;
    RecordDirty(dst);
    ScopedLock lock(*this);
    if (!lock || buffer_->BytesPerPixel() != 2 || type < 0 || type > 5)
        return;
    // The mask clears the lowest bit of red and of green, bits 11 and 5 in 5-6-5 or 10 and 5 in
    // 5-5-5. Halving a whole pixel then cannot push a bit of one channel into the top of the next.
    const uint32_t m = PixelFormat() == kPixelFormat565 ? 0xF7DF : 0x7BDF;
    const uint32_t c = colour & m;
    auto h = [m](uint32_t a, uint32_t b) { return (a + (b & m)) >> 1; };
    const Rect area = Intersect(dst, Bounds(*buffer_));
    for (int y = area.top; y < area.bottom; ++y) {
        if (type == 5) {
            // The pattern's phase follows the clipped left edge and the given rectangle's left.
            int x = dst.left + ((int64_t{y} + given.left) % 2 != 0 ? 0 : 1);
            // Steps forward by an even number of columns to keep the pattern's phase: from x = -3
            // with the area starting at 0 it moves by 4, to 1.
            if (x < area.left)
                x += ((area.left - x + 1) / 2) * 2;
            for (; x < area.right; x += 2)
                *Pixel16(*buffer_, x, y) = colour;
            continue;
        }
        for (int x = area.left; x < area.right; ++x) {
            uint16_t* p = Pixel16(*buffer_, x, y);
            const uint32_t q = *p & m;
            uint32_t v;
            // Types 0 to 4 run from strong to weak: the colour's share is about 7/8, 3/4, 1/2, 1/4
            // and 1/8, each made by repeated halving with the pixel. Type 5 above writes the
            // colour itself on alternate pixels, shifted by one from row to row.
            switch (type) {
            case 0: v = h(c, h(c, h(c, *p))); break;
            case 1: v = h(c, h(c, *p)); break;
            case 2: v = h(c, *p); break;
            case 3: v = (q + (h(c, *p) & m)) >> 1; break;
            default: v = (q + (((q + (h(c, *p) & m)) >> 1) & m)) >> 1; break;
            }
            *p = static_cast<uint16_t>(v);
        }
    }
}

void Surface::RemapRect(std::span<const uint8_t, 256> table, const Rect* rect)
{
    Rect dst;
    if (!buffer_ || !ClippedArea(rect, dst))
        return;
    ScopedLock lock(*this);
    const int bpp = buffer_->BytesPerPixel();
    // The table works on single bytes, so at three or four bytes per pixel each byte is mapped on
    // its own. Two-byte pixels are left out because their channels do not fall on byte boundaries.
    if (!lock || bpp == 2)
        return;
    dst = Intersect(dst, Bounds(*buffer_));
    for (int y = dst.top; y < dst.bottom; ++y) {
        uint8_t* p = buffer_->Row(y) + static_cast<size_t>(dst.left) * bpp;
        for (int i = 0; i < dst.Width() * bpp; ++i)
            p[i] = table[p[i]];
    }
}

bool Surface::Restore()
{
    return false;
}

void Surface::FrameRect(uint32_t colour, const Rect& r, int t)
{
    // The bands lie inside the rectangle and overlap at the corners, which changes nothing as the
    // fill is opaque. Each goes through the virtual FillRect, so a view's frame is moved and
    // clipped like its other fills.
    const Rect bands[4] = {
        {r.left, r.top, SaturatingAdd(r.left, t), r.bottom},
        {SaturatingAdd(r.right, -int64_t{t}), r.top, r.right, r.bottom},
        {r.left, r.top, r.right, SaturatingAdd(r.top, t)},
        {r.left, SaturatingAdd(r.bottom, -int64_t{t}), r.right, r.bottom},
    };
    for (const Rect& band : bands)
        FillRect(colour, &band);
}

void Surface::GradientRect(uint16_t a, uint16_t b, const Rect* rect)
{
    if (!buffer_ || buffer_->BytesPerPixel() != 2)
        return;
    const Rect r = rect ? *rect : WholeRect();
    RecordDirty(r);
    const int64_t w = r.Width(), h = r.Height();
    if (w <= 0 || h <= 0 || clip_.IsEmpty())
        return;
    const int format = LibraryPixelFormat();
    int ac[3], bc[3];
    UnpackRgb(format, a, ac[0], ac[1], ac[2]);
    UnpackRgb(format, b, bc[0], bc[1], bc[2]);
    // Channels in thousandths; an elongated rectangle turns at the mean colour.
    const bool elongated = w / h > 3 || h / w > 3;
    int64_t left[3], right[3], leftStep[3], rightStep[3];
    for (int i = 0; i < 3; ++i) {
        const int64_t ca = ac[i] * 1000, cb = bc[i] * 1000;
        // Colour a sits at the top left and b at the bottom right; m is used at the other two
        // corners. For channels 0 and 30 it is 15000 when elongated, otherwise 20000.
        const int64_t m = elongated ? (ca + cb) / 2 : (ca + 2 * cb) / 3;
        left[i] = ca;
        right[i] = m;
        leftStep[i] = (m - ca) / h;
        rightStep[i] = (cb - m) / h;
    }
    const Rect area = Intersect(clip_, Bounds(*buffer_));
    ScopedLock lock(*this);
    if (!lock)
        return;
    for (int64_t row = 0; row < h; ++row) {
        const int64_t y = r.top + row;
        if (y >= area.top && y < area.bottom) {
            int64_t c[3], step[3];
            for (int i = 0; i < 3; ++i) {
                c[i] = left[i];
                step[i] = (right[i] - left[i]) / w;
            }
            // Only the columns inside the clip are written; the colour still runs from the left.
            const int64_t first = std::max<int64_t>(area.left - int64_t{r.left}, 0);
            const int64_t last = std::min<int64_t>(area.right - int64_t{r.left}, w);
            // Catches up on the columns skipped at the left: a rectangle starting at -10 with the
            // area at 0 begins ten steps into its run.
            for (int i = 0; i < 3; ++i)
                c[i] += step[i] * first;
            for (int64_t col = first; col < last; ++col) {
                *Pixel16(*buffer_, static_cast<int>(r.left + col), static_cast<int>(y)) =
                    PackRgb(format, static_cast<int>(c[0] / 1000), static_cast<int>(c[1] / 1000),
                            static_cast<int>(c[2] / 1000));
                for (int i = 0; i < 3; ++i)
                    c[i] += step[i];
            }
        }
        // Done for rows outside the area as well, so that clipping the top does not change the
        // colours further down.
        for (int i = 0; i < 3; ++i) {
            left[i] += leftStep[i];
            right[i] += rightStep[i];
        }
    }
}

void Surface::SetClipRect(const Rect& rect)
{
    // The inner max guards against a negative size, such as a view over an inverted rectangle,
    // since std::clamp needs its upper bound not to be below the lower one.
    clip_.left = std::clamp(rect.left, 0, std::max(width_, 0));
    clip_.right = std::clamp(rect.right, 0, std::max(width_, 0));
    clip_.top = std::clamp(rect.top, 0, std::max(height_, 0));
    clip_.bottom = std::clamp(rect.bottom, 0, std::max(height_, 0));
}

void Surface::SetClip(int x, int y, int w, int h)
{
    if (w == -1)
        w = width_;
    if (h == -1)
        h = height_;
    // With -1 and x above 0 the right edge overshoots, and SetClipRect brings it back: width 640
    // and x = 10 give 650, then 640.
    SetClipRect(Rect{x, y, SaturatingAdd(x, w), SaturatingAdd(y, h)});
}

Rect Surface::GetClipRect() const
{
    return clip_;
}

void Surface::SetColorKey(int32_t low, int32_t high)
{
    keyLow_ = low;
    keyHigh_ = high;
    // A low value of -1 changes only the surface's own fields; the buffer's key is not touched.
    if (low != -1 && buffer_)
        buffer_->SetColorKey(static_cast<uint32_t>(low), static_cast<uint32_t>(high));
}

void Surface::ReadRow256(std::span<uint8_t, 256> out, int row)
{
    ScopedLock lock(*this);
    if (!lock || buffer_->BytesPerPixel() != 1 || row < 0 || row >= buffer_->Height())
        return;
    // A buffer narrower than 256 leaves the rest of out as the caller had it, and a failed check
    // leaves it all.
    std::memcpy(out.data(), buffer_->Row(row), static_cast<size_t>(std::min(buffer_->Width(), 256)));
}

void Surface::ReadTable256(std::span<uint8_t, 65536> out, int column)
{
    ScopedLock lock(*this);
    if (!lock || buffer_->BytesPerPixel() != 1)
        return;
    const int rows = std::min(buffer_->Height(), 256), columns = std::min(buffer_->Width(), 256);
    for (int row = 0; row < rows; ++row) {
        uint8_t* to = out.data() + row * 256;
        std::memcpy(to, buffer_->Row(row), static_cast<size_t>(columns));
        // Source value n maps every destination to itself.
        if (column >= 0 && column < 256)
            to[column] = static_cast<uint8_t>(row);
    }
}

uint32_t Surface::ColorToPixel(int32_t colorref)
{
    if (colorref == -1 || !buffer_ || !buffer_->Contains(0, 0))
        return GetPixel(0, 0);
    // The pixel value is found by letting a device context write the colour at (0, 0) and reading
    // back what was stored. The old pixel is saved first and put back afterwards, so the surface
    // ends up unchanged.
    const uint32_t saved = buffer_->ReadPixel(0, 0);
    SurfaceDC(*this).SetPixel(0, 0, static_cast<uint32_t>(colorref));
    const uint32_t value = GetPixel(0, 0);
    buffer_->WritePixel(0, 0, saved);
    return value;
}

uint8_t* Surface::Lock(int* pitch, int* bytesPerPixel)
{
    if (!buffer_)
        return nullptr;
    // Locks are only counted and may be nested; each successful one needs its own Unlock. FillRect
    // and PutPixel16 read the count to see whether the caller holds the surface.
    ++lockCount_;
    if (pitch)
        *pitch = buffer_->Pitch();
    if (bytesPerPixel)
        *bytesPerPixel = buffer_->BytesPerPixel();
    return buffer_->Bits();
}

void Surface::Unlock()
{
    if (lockCount_ > 0)
        --lockCount_;
}

SurfaceDC* Surface::GetDC()
{
    // One context at a time: a second request gets null until ReleaseDC. The surface owns the
    // context, so the pointer must not be deleted or used after its release.
    if (!buffer_ || dc_)
        return nullptr;
    dc_ = std::make_unique<SurfaceDC>(*this);
    return dc_.get();
}

void Surface::ReleaseDC(SurfaceDC* dc)
{
    if (dc && dc == dc_.get())
        dc_.reset();
}

int Surface::PixelFormat()
{
    int bytes = 0;
    if (!Lock(nullptr, &bytes))
        return kPixelFormatOther;
    const uint32_t green = buffer_->GreenMask();
    Unlock();
    switch (bytes) {
    case 1: return kPixelFormat8;
    // A green mask of 0x7E0 has six bits, which marks 5-6-5; other two-byte layouts count as
    // 5-5-5.
    case 2: return green == 0x7E0 ? kPixelFormat565 : kPixelFormat555;
    case 3: return kPixelFormat24;
    case 4: return kPixelFormat32;
    default: return kPixelFormatOther;
    }
}

// Counts the distinct colours of the area, then picks the most frequent and goes on to those both
// common and far from what is chosen. Returns how many were written, fewer than asked when the
// area has fewer colours.
int Surface::DominantColors(const Rect& rect, std::span<uint32_t> colours)
{
    if (!buffer_ || colours.empty())
        return 0;
    const Rect area = Intersect(rect, Bounds(*buffer_));
    if (area.IsEmpty())
        return 0;
    ScopedLock lock(*this);
    if (!lock)
        return 0;

    // The distinct colours (0x00RRGGBB) in the order first seen, with their counts.
    std::vector<uint32_t> distinct;
    std::vector<int64_t> counts;
    const PixelBuffer& b = *buffer_;
    if (b.BytesPerPixel() == 2) {
        // 16-bit pixels index a table directly; 5-5-5 pixels ignore their top bit.
        const int format = PixelFormat() == kPixelFormat555 ? kPixelFormat555 : kPixelFormat565;
        const uint16_t keyMask = format == kPixelFormat555 ? 0x7FFF : 0xFFFF;
        std::vector<int32_t> index(65536, -1);
        for (int y = area.top; y < area.bottom; ++y) {
            const uint16_t* row = reinterpret_cast<const uint16_t*>(b.Row(y));
            for (int x = area.left; x < area.right; ++x) {
                const uint16_t key = row[x] & keyMask;
                int32_t& i = index[key];
                if (i < 0) {
                    i = static_cast<int32_t>(distinct.size());
                    distinct.push_back(PixelToRgb(format, key));
                    counts.push_back(0);
                }
                ++counts[static_cast<size_t>(i)];
            }
        }
    } else {
        std::unordered_map<uint32_t, int32_t> index;
        const bool colour = b.BytesPerPixel() == 3 || b.BytesPerPixel() == 4;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                // The top byte is masked off, so pixels differing only there are one colour.
                // One-byte pixels are not looked up in a palette, and the whole area counts as the
                // single colour 0.
                const uint32_t c = colour ? b.ReadPixel(x, y) & 0xFFFFFF : 0;
                auto [it, added] = index.emplace(c, static_cast<int32_t>(distinct.size()));
                if (added) {
                    distinct.push_back(c);
                    counts.push_back(0);
                }
                ++counts[static_cast<size_t>(it->second)];
            }
    }

    // The most frequent first; then each time the colour whose count times its (truncated)
    // distance to the nearest chosen colour is largest, the earliest of equals.
    const size_t n = distinct.size();
    std::vector<int64_t> nearest(n, INT64_MAX); // squared distance to the nearest chosen colour
    size_t pick = static_cast<size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    size_t chosen = 0;
    while (true) {
        colours[chosen++] = distinct[pick];
        if (chosen == colours.size())
            break;
        auto channel = [](uint32_t c, int shift) { return static_cast<int64_t>(c >> shift & 0xFF); };
        // Copied before the loop, because pick changes inside it while distances are still being
        // measured from the last choice.
        const uint32_t p = distinct[pick];
        int64_t best = 0;
        for (size_t i = 0; i < n; ++i) {
            const int64_t dr = channel(distinct[i], 16) - channel(p, 16), dg = channel(distinct[i], 8) - channel(p, 8),
                          db = channel(distinct[i], 0) - channel(p, 0);
            // Only the newest choice has to be compared, as nearest already carries the minimum
            // over the earlier ones.
            nearest[i] = std::min(nearest[i], dr * dr + dg * dg + db * db);
            // A colour seen 10 times at distance 100 scores 1000 and beats one seen 50 times at
            // distance 15, with 750. A chosen colour has distance 0 and scores 0, so it is not
            // picked twice, and a best of 0 means no colour is left.
            const int64_t score = static_cast<int64_t>(std::sqrt(static_cast<double>(nearest[i]))) * counts[i];
            if (score > best) {
                best = score;
                pick = i;
            }
        }
        if (best == 0)
            break;
    }
    return static_cast<int>(chosen);
}

} // namespace library
