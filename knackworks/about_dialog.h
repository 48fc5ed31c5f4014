#pragma once
// The About box.
#include "platform/ui/dialogs/dialog.h"

namespace knackworks {

class AboutDialog : public platform::Dialog {
public:
    AboutDialog();
};

} // namespace knackworks
