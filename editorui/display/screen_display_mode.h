#pragma once
// The desktop the displays open on, taken from a screen: its size, drawn in 16-bit 5-6-5 (the
// display widget turns that into whatever the screen really has). No screen: size 0.
#include "library/display_device.h"

class QScreen;

namespace editorui::display {

library::DisplayMode ScreenDisplayMode(const QScreen* screen);

} // namespace editorui::display
