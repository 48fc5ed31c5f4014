#pragma once
// A device context on a surface: the pen drawing that previews and views do over a picture
// (frames, rubber bands, an inverting origin cross), with colours given as 0x00BBGGRR.
#include <cstdint>
#include <utility>
#include <vector>

namespace library {

class PixelMemory;

enum class RasterOp {
    CopyPen,   // the pen's colour
    Not,       // the inverse of the picture
    NotXorPen, // the inverse of picture xor pen: a black pen inverts
};

class SurfaceDC {
public:
    struct Pen {
        uint32_t color = 0; // 0x00BBGGRR
        int width = 1;
    };

    explicit SurfaceDC(PixelMemory& surface);

    // Both answer what was selected before, so that a caller can put it back.
    Pen SelectPen(Pen pen);
    RasterOp SetRasterOp(RasterOp op);

    void MoveTo(int x, int y);
    // From the current position to (x, y), which is not drawn and becomes the current position.
    void LineTo(int x, int y);
    // The outline of the rectangle, right and bottom exclusive; the inside is left alone.
    void Rectangle(int left, int top, int right, int bottom);
    // One pixel in the colour, whatever the raster operation.
    void SetPixel(int x, int y, uint32_t colorref);

    // The surface's pixel value nearest to the colour.
    uint32_t NativeColor(uint32_t colorref) const;

private:
    using Points = std::vector<std::pair<int, int>>;
    void AddPenPoint(Points& points, int x, int y) const;
    // Applies the pen once to each distinct point, so that inverting never cancels itself.
    void Apply(Points& points);

    PixelMemory& surface_;
    Pen pen_;
    RasterOp rop_ = RasterOp::CopyPen;
    int x_ = 0;
    int y_ = 0;
};

} // namespace library
