/*
 * Collects the pixels that a pen covers and writes them to the surface's memory in one pass.
 * LineTo and Rectangle gather points through AddPenPoint and hand the list to Apply, which removes
 * duplicates, drops points outside the memory and combines the pen with the picture by the raster
 * operation. SetPixel goes around that path and writes directly. The buffer is fetched anew in
 * each drawing call, and without one nothing is drawn, though LineTo still moves the current
 * position.
 */
#include "library/surface_dc.h"

#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/pixel_memory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace library {

namespace {

// The bits of a pixel that hold colour.
uint32_t ColourBits(const PixelBuffer& b)
{
    // 24-bit and 32-bit pixels share the default, so the top byte of a 32-bit pixel does not count
    // as colour.
    switch (b.Format()) {
    case kPixelFormat8: return 0xFF;
    case kPixelFormat555: return 0x7FFF;
    case kPixelFormat565: return 0xFFFF;
    default: return 0xFFFFFF;
    }
}

} // namespace

SurfaceDC::SurfaceDC(PixelMemory& surface) : surface_(surface)
{
}

SurfaceDC::Pen SurfaceDC::SelectPen(Pen pen)
{
    return std::exchange(pen_, pen);
}

RasterOp SurfaceDC::SetRasterOp(RasterOp op)
{
    return std::exchange(rop_, op);
}

void SurfaceDC::MoveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

void SurfaceDC::AddPenPoint(Points& points, int x, int y) const
{
    // The pen is a square around the point, leaning up and left when its width is even: width 3
    // covers offsets -1 to 1, width 2 covers -1 to 0. Widths below 1 draw as 1.
    const int w = std::max(pen_.width, 1);
    const int from = -(w / 2);
    for (int dy = from; dy < from + w; ++dy)
        for (int dx = from; dx < from + w; ++dx)
            points.emplace_back(x + dx, y + dy);
}

// Cuts the segment to the box (Liang-Barsky); false when it misses it.
static bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double lo, double hiX, double hiY)
{
    // t0 and t1 bound the part of the segment still inside, as fractions of its length. From x =
    // -10 to 10 with lo = -2, the left edge gives t = -8 / -20 = 0.4, so the new start is -10 +
    // 0.4 * 20 = -2.
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - lo, hiX - x0, y0 - lo, hiY - y0};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it lies wholly on one side, and dividing by p
        // would fail.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    // Both new ends are measured from the old start, so x0 and y0 may be replaced only after x1
    // and y1 are computed.
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}

void SurfaceDC::LineTo(int x, int y)
{
    // The start is saved before MoveTo overwrites it. Moving first keeps the current position
    // right for the next line even when this one returns early.
    const int fromX = x_, fromY = y_;
    MoveTo(x, y);
    PixelBuffer* b = surface_.Buffer();
    if (!b)
        return;
    // A line reaching far outside the memory is first cut to a margin around it, so that its
    // length never decides the work; inside the margin the pixels are the line's own.
    const int margin = std::max(pen_.width, 1) + 1;
    const double lo = -margin, hiX = b->Width() + margin, hiY = b->Height() + margin;
    double x0 = fromX, y0 = fromY, x1 = x, y1 = y;
    bool lastIncluded = false;
    auto outside = [&](double px, double py) { return px < lo || py < lo || px > hiX || py > hiY; };
    if (outside(x0, y0) || outside(x1, y1)) {
        const bool endCut = outside(x1, y1);
        if (!ClipSegment(x0, y0, x1, y1, lo, hiX, hiY))
            return;
        // A cut end is only a point on the way to the true end, so no following line would draw
        // it.
        lastIncluded = endCut;
    }
    int cx = static_cast<int>(std::lround(x0)), cy = static_cast<int>(std::lround(y0));
    const int ex = static_cast<int>(std::lround(x1)), ey = static_cast<int>(std::lround(y1));
    // Bresenham; the end point belongs to the next line unless the true end lies beyond it.
    Points points;
    const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
    const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
    // err weighs the two axes, with dy held negative. From (0, 0) to (3, 1) it starts at 2 and the
    // loop gathers (0, 0), (1, 0) and (2, 1). A line of no length gathers nothing.
    int err = dx + dy;
    while (cx != ex || cy != ey) {
        AddPenPoint(points, cx, cy);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    if (lastIncluded)
        AddPenPoint(points, ex, ey);
    Apply(points);
}

void SurfaceDC::Rectangle(int left, int top, int right, int bottom)
{
    // Corners may come in any order; a rectangle of no width or height draws nothing.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    PixelBuffer* b = surface_.Buffer();
    if (!b || left >= right || top >= bottom)
        return;
    // Only the part that can reach the memory is walked.
    const int w = std::max(pen_.width, 1);
    const int loX = std::max(left, -w), hiX = std::min(right - 1, b->Width() + w);
    const int loY = std::max(top, -w), hiY = std::min(bottom - 1, b->Height() + w);
    Points points;
    // Each side is tested by itself, since one may be within the pen's reach while the opposite
    // one is far away. The corners are gathered by both loops, which is harmless because Apply
    // drops repeats.
    for (int x = loX; x <= hiX; ++x) {
        if (top >= -w && top <= b->Height() + w)
            AddPenPoint(points, x, top);
        if (bottom - 1 >= -w && bottom - 1 <= b->Height() + w)
            AddPenPoint(points, x, bottom - 1);
    }
    for (int y = loY; y <= hiY; ++y) {
        if (left >= -w && left <= b->Width() + w)
            AddPenPoint(points, left, y);
        if (right - 1 >= -w && right - 1 <= b->Width() + w)
            AddPenPoint(points, right - 1, y);
    }
    Apply(points);
}

void SurfaceDC::SetPixel(int x, int y, uint32_t colorref)
{
    PixelBuffer* b = surface_.Buffer();
    if (b && b->Contains(x, y))
        b->WritePixel(x, y, NativeColor(colorref));
}

uint32_t SurfaceDC::NativeColor(uint32_t colorref) const
{
    const PixelBuffer* b = surface_.Buffer();
    if (!b)
        return 0;
    // Red is the low byte of the argument but the high one of a 24-bit or 32-bit pixel: 0x0000FF
    // becomes 0xFF0000.
    const int r = colorref & 0xFF, g = (colorref >> 8) & 0xFF, bl = (colorref >> 16) & 0xFF;
    switch (b->Format()) {
    case kPixelFormat555:
    case kPixelFormat565: return PackRgb(b->Format(), r, g, bl);
    case kPixelFormat24:
    case kPixelFormat32: return static_cast<uint32_t>(r << 16 | g << 8 | bl);
    default: break;
    }
    // 8 bits: the nearest palette colour, the first of equals.
    uint32_t best = 0;
    // Distance is the sum of the squared channel differences; the strict comparison below keeps
    // the lowest index among equals.
    int64_t bestDistance = INT64_MAX;
    for (uint32_t i = 0; i < 256; ++i) {
        const uint32_t c = b->Palette()[i];
        const int64_t dr = int64_t{r} - ((c >> 16) & 0xFF), dg = int64_t{g} - ((c >> 8) & 0xFF),
                      db = int64_t{bl} - (c & 0xFF);
        const int64_t d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void SurfaceDC::Apply(Points& points)
{
    PixelBuffer* b = surface_.Buffer();
    if (!b || points.empty())
        return;
    // unique removes only neighbouring repeats, so the points must be sorted first. A point left
    // in twice would be inverted back to its old value.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const uint32_t pen = NativeColor(pen_.color);
    const uint32_t bits = ColourBits(*b);
    for (auto [x, y] : points) {
        if (!b->Contains(x, y))
            continue;
        const uint32_t d = b->ReadPixel(x, y);
        uint32_t v = pen;
        if (rop_ == RasterOp::Not)
            v = ~d;
        else if (rop_ == RasterOp::NotXorPen)
            v = ~(d ^ pen);
        // Inverting flips all 32 bits of v, so only the colour bits are taken from it and the
        // others stay as read. In 5-5-5, 0x001F inverts to 0x7FE0 and bit 15 is kept.
        b->WritePixel(x, y, (d & ~bits) | (v & bits));
    }
}

} // namespace library
