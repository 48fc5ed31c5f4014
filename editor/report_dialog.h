#pragma once
// A modal dialog that shows a report in a read-only rich edit.
#include "platform/ui/dialog.h"

namespace editor {

class ReportDialog : public platform::Dialog {
public:
    ReportDialog(int templateId, int textId);

    // Set before DoModal.
    QString text;

protected:
    void OnInitDialog() override;

private:
    int textId_;
};

} // namespace editor
