#pragma once
// Cuts a bitmap of equal cells side by side into separate images, one colour made transparent
// (the image lists of tree controls and toolbars come this way).
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <optional>
#include <vector>

namespace platform {

// Cells of `cellWidth` pixels from the left; a narrower rest at the right is dropped.
std::vector<QPixmap> SplitImageStrip(const QImage& strip, int cellWidth, std::optional<QColor> transparent);

} // namespace platform
