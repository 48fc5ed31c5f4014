/*
 * Draws simple shapes as palette indices into a row-by-row pixel buffer that starts out
 * transparent. The shapes work out their own coordinates and set pixels through Put, which alone
 * does the clipping, so they may run over the border. Later shapes overwrite earlier ones.
 */
#include "samples/sample_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace samples {

SampleCanvas::SampleCanvas(int width, int height)
    : width_(width)
    , height_(height)
    , pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0)
{
}

void SampleCanvas::Put(int x, int y, uint8_t ink)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = ink;
}

void SampleCanvas::FillRect(int left, int top, int right, int bottom, uint8_t ink)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            Put(x, y, ink);
}

void SampleCanvas::FillEllipse(int cx, int cy, int rx, int ry, uint8_t fill, uint8_t edge)
{
    // Integer tests only, so that the art comes out the same on every machine.
    auto inside = [&](int dx, int dy, int a, int b) {
        if (a <= 0 || b <= 0)
            return dx == 0 && std::abs(dy) <= std::max(b, 0);
        return static_cast<long>(dx) * dx * b * b + static_cast<long>(dy) * dy * a * a <=
            static_cast<long>(a) * a * b * b;
    };
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            if (!inside(dx, dy, rx, ry))
                continue;
            // A pixel is rim when one of its four neighbours lies outside the ellipse. The test
            // ignores the cell border, so a clipped ellipse gets no edge along the cut.
            const bool rim = !inside(dx - 1, dy, rx, ry) || !inside(dx + 1, dy, rx, ry) ||
                !inside(dx, dy - 1, rx, ry) || !inside(dx, dy + 1, rx, ry);
            Put(cx + dx, cy + dy, rim ? edge : fill);
        }
}

void SampleCanvas::Ring(int cx, int cy, int inner, int outer, uint8_t ink)
{
    for (int dy = -outer; dy <= outer; ++dy)
        for (int dx = -outer; dx <= outer; ++dx) {
            const int d = dx * dx + dy * dy;
            // Stands in for radii half a pixel wider on both sides without fractions: inner 3 and
            // outer 5 accept d from 6 to 30.
            if (d <= outer * outer + outer && d >= inner * inner - inner)
                Put(cx + dx, cy + dy, ink);
        }
}

void SampleCanvas::Line(int x0, int y0, int x1, int y1, uint8_t ink)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Put(x0, y0, ink);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests must use the error from before either step. From (0, 0) to (4, 2) this visits
        // (1, 1), (2, 1) and (3, 2).
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

} // namespace samples
