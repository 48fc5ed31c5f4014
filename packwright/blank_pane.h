#pragma once
// The empty pane shown in place of a preview.
#include "platform/ui/dialogs/dialog.h"

namespace packwright {

class BlankPane : public platform::Dialog {
public:
    BlankPane();
};

} // namespace packwright
