#pragma once
// A modal dialog that shows a report in a read-only rich edit.
#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace editor {

class ReportDialog : public platform::Dialog {
public:
    ReportDialog(const platform::DialogTemplate& dialogTemplate, int textId);

    // Set before DoModal: the report's bytes, shown as file text (it quotes names from the files).
    std::string text;

protected:
    void OnInitDialog() override;

private:
    int textId_;
};

} // namespace editor
