#pragma once
// Gearsmith's About box.
#include "platform/ui/dialogs/dialog.h"

namespace gearsmith {

class AboutDialog : public platform::Dialog {
public:
    AboutDialog();
};

} // namespace gearsmith
