#pragma once
// Asks before the whole map is erased; DoModal answers IDOK for Yes.
#include "platform/ui/dialogs/dialog.h"

namespace editor {

class EraseMapDialog : public platform::Dialog {
public:
    static constexpr int kId = 218;

    EraseMapDialog();
};

} // namespace editor
