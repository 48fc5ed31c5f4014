#pragma once
// Gearsmith's About box.
#include "platform/ui/dialog.h"

class AboutDialog : public platform::Dialog {
public:
    AboutDialog();
};
