#pragma once
// The graphic display settings in a program's profile: the "Graphic..." keys of its "Settings"
// section. Background colours are clamped to 0-255 when read; the switches are written as 0 or 1.
#include "editorui/display/graphic_display_settings.h"

namespace platform {
class Application;
} // namespace platform

namespace editorui::display {

// A first start: mid-grey background, linked sliders, graphic and origin shown, animating.
GraphicDisplaySettings DefaultGraphicDisplaySettings();

// `withLights`: the four light colours are kept too (the programs whose previews share the
// frame's light colours). Without an application the defaults are read and nothing is written.
GraphicDisplaySettings ReadGraphicDisplaySettings(const platform::Application* app, bool withLights);
void WriteGraphicDisplaySettings(platform::Application* app, const GraphicDisplaySettings& settings, bool withLights);

} // namespace editorui::display
