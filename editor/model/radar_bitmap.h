#pragma once
// The radar picture of a compiled level: a 24-bit BMP of one pixel per tile of the level's
// rectangle, rows bottom-up, each padded to a multiple of 4 bytes.
#include <cstdint>
#include <vector>

namespace library {
class PixelBuffer;
}

namespace editor::model {

struct TileRect;

// The BMP file of the rectangle of a 16-bit radar image; the rectangle must lie in the image.
std::vector<uint8_t> RadarBitmap(const library::PixelBuffer& image, const TileRect& rect);

} // namespace editor::model
