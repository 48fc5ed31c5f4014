#pragma once
// One sprite cell to draw sample art on: palette indices, 0 transparent. Drawing outside the
// cell is clipped.
#include <cstdint>
#include <span>
#include <vector>

namespace samples {

class SampleCanvas {
public:
    SampleCanvas(int width, int height);

    void Put(int x, int y, uint8_t ink);
    void FillRect(int left, int top, int right, int bottom, uint8_t ink); // inclusive
    // An ellipse around (cx, cy) with radii rx and ry, filled with `fill` and edged with `edge`.
    void FillEllipse(int cx, int cy, int rx, int ry, uint8_t fill, uint8_t edge);
    // A ring between the radii (inclusive), on whole pixels.
    void Ring(int cx, int cy, int inner, int outer, uint8_t ink);
    void Line(int x0, int y0, int x1, int y1, uint8_t ink);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<const uint8_t> Pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

} // namespace samples
