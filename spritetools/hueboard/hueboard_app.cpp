/*
 * Builds the palette window at startup and shows it.
 */
#include "spritetools/hueboard/hueboard_app.h"

#include "spritetools/hueboard/palette_window.h"

namespace hueboard {

HueboardApp::HueboardApp() : Application(QStringLiteral("Hueboard"))
{
}

// Defined here because deleting the window through unique_ptr needs the complete PaletteWindow.
HueboardApp::~HueboardApp() = default;

bool HueboardApp::InitInstance()
{
    window_ = std::make_unique<PaletteWindow>();
    window_->CreatePopup();
    window_->ShowWindow(true);
    return true;
}

} // namespace hueboard
