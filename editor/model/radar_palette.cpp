/*
 * Reduces a rectangle of a 16-bit radar image to a palette on construction, then maps single
 * pixels to its entries by full search or through remembered answers.
 */
#include "editor/model/radar_palette.h"

#include "library/pixel_format.h"
#include "library/surface.h"

using namespace library;

namespace editor::model {

RadarPalette::RadarPalette(Surface& image, const Rect& rect)
    : format_(image.PixelFormat() == kPixelFormat555 ? kPixelFormat555 : kPixelFormat565)
    , colours_(kColours)
{
    // The vector starts at kColours entries to give DominantColors room; the count it returns then
    // cuts off the unused tail.
    colours_.resize(static_cast<size_t>(image.DominantColors(rect, colours_)));
}

int RadarPalette::NearestIndex(uint16_t pixel) const
{
    const uint32_t rgb = PixelToRgb(format_, pixel);
    const int red = static_cast<int>(rgb >> 16 & 0xFF), green = static_cast<int>(rgb >> 8 & 0xFF),
              blue = static_cast<int>(rgb & 0xFF);
    // Starts above the largest possible distance, 3 * 255 * 255 = 195075; an empty palette answers
    // 0.
    int best = 0, bestDistance = 999999999;
    for (size_t i = 0; i < colours_.size(); ++i) {
        const uint32_t c = colours_[i];
        const int dr = red - static_cast<int>(c >> 16 & 0xFF), dg = green - static_cast<int>(c >> 8 & 0xFF),
                  db = blue - static_cast<int>(c & 0xFF);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int RadarPalette::NearestIndexMemo(uint16_t pixel)
{
    // Allocated on first use; -1 marks a pixel value not searched yet.
    if (memo_.empty())
        memo_.assign(65536, -1);
    int16_t& known = memo_[pixel];
    if (known < 0)
        known = static_cast<int16_t>(NearestIndex(pixel));
    return known;
}

} // namespace editor::model
