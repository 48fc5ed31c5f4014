#pragma once
// The palette editor: a program of one window, which ends when the window is closed.
#include <memory>

#include "platform/ui/app/application.h"

namespace hueboard {

class PaletteWindow;

class HueboardApp : public platform::Application {
public:
    HueboardApp();
    ~HueboardApp() override;

    bool InitInstance() override;
    PaletteWindow* Window() const { return window_.get(); }

private:
    std::unique_ptr<PaletteWindow> window_;
};

} // namespace hueboard
