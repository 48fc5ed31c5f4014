#pragma once
// Packwright: a single-document program editing one blob archive at a time.
#include "packwright/sound_preview_pane.h"
#include "platform/ui/app/application.h"

namespace packwright {

class CPackwrightApp : public platform::Application {
    Q_OBJECT
public:
    CPackwrightApp();

    bool InitInstance() override;
    void OnAppAbout();

    // Where the sound preview plays; the system's output when unset.
    SoundPreviewPane::SinkFactory audioSinkFactory;
};

} // namespace packwright
