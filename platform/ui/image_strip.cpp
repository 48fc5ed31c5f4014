/*
 * Cuts a strip of pictures lying side by side into pixmaps of equal width and full height, making
 * the key colour, if given, transparent first.
 */
#include "platform/ui/image_strip.h"

namespace platform {

std::vector<QPixmap> SplitImageStrip(const QImage& strip, int cellWidth, std::optional<QColor> transparent)
{
    std::vector<QPixmap> cells;
    if (strip.isNull() || cellWidth <= 0) {
        return cells;
    }
    QImage image = strip.convertToFormat(QImage::Format_ARGB32);
    if (transparent) {
        const QRgb key = transparent->rgb() & 0x00FFFFFFu;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((line[x] & 0x00FFFFFFu) == key) {
                    line[x] = 0;
                }
            }
        }
    }
    // Columns left over at the right make no cell: a strip 50 wide with cells of 16 gives 3.
    for (int x = 0; x + cellWidth <= image.width(); x += cellWidth) {
        cells.push_back(QPixmap::fromImage(image.copy(x, 0, cellWidth, image.height())));
    }
    return cells;
}

} // namespace platform
