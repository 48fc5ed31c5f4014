/*
 * Converts packed colours to opaque QColors and back; alpha is lost on the way back.
 */
#include "platform/ui/services/color_ref.h"

namespace platform {

QColor ToQColor(uint32_t color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

uint32_t FromQColor(const QColor& color)
{
    QColor rgb = color.toRgb();
    return MakeColorRef(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace platform
