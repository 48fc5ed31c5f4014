#pragma once
// Tuneloft: a single-document program editing one game configuration file at a time.
#include "platform/ui/app/application.h"

namespace tuneloft {

class CTuneloftApp : public platform::Application {
    Q_OBJECT
public:
    CTuneloftApp();

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace tuneloft
