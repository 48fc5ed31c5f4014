#pragma once
// The About box.
#include "platform/ui/dialog.h"

namespace knackworks {

class AboutDialog : public platform::Dialog {
public:
    AboutDialog();
};

} // namespace knackworks
