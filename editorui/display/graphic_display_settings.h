#pragma once
// How the graphic previews show a sprite: kept by a program's main frame, loaded from and saved
// to its profile, and changed by every preview as soon as the user changes a control there.
#include <cstdint>

namespace editorui::display {

struct GraphicDisplaySettings {
    int backRed = 0;
    int backGreen = 0;
    int backBlue = 0;
    // White, red, green and blue light colours, red in the low byte.
    uint32_t lightColors[4] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000};
    int linkSliders = 0;
    int displayGraphic = 1;
    int stopAnimation = 0;
    int displayOrigin = 0;
};

} // namespace editorui::display
