#pragma once
// Propwright's About box.
#include "platform/ui/dialogs/dialog.h"

namespace propwright {

class AboutDialog : public platform::Dialog {
public:
    AboutDialog();
};

} // namespace propwright
