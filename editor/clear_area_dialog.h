#pragma once
// Asks before everything from the selection's corner to the map's end is cleared.
#include "platform/ui/dialogs/dialog.h"

namespace editor {

class ClearAreaDialog : public platform::Dialog {
public:
    ClearAreaDialog();
};

} // namespace editor
