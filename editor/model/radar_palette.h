#pragma once
// The 512-colour palette of a compiled level's radar, and the nearest palette entry of a radar
// pixel: the smallest squared distance of the 8-bit components, the lowest index on a tie.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace library {
class Surface;
struct Rect;
} // namespace library

namespace editor::model {

class RadarPalette {
public:
    static constexpr int kColours = 512;

    // The colours that stand for the rectangle of the radar image (16-bit pixels of its format).
    RadarPalette(library::Surface& image, const library::Rect& rect);

    // 0x00RRGGBB, the number found (at most kColours).
    std::span<const uint32_t> Colours() const { return colours_; }
    // Searches every entry for the pixel.
    int NearestIndex(uint16_t pixel) const;
    // The same answer, remembered by pixel value: a radar has far fewer colours than tiles.
    int NearestIndexMemo(uint16_t pixel);

private:
    int format_;
    std::vector<uint32_t> colours_;
    std::vector<int16_t> memo_;
};

} // namespace editor::model
