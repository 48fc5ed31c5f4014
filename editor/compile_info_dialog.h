#pragma once
// The report of a level compile, shown in a read-only rich edit.
#include "platform/ui/dialog.h"

namespace editor {

class CompileInfoDialog : public platform::Dialog {
public:
    CompileInfoDialog();

    QString text;

protected:
    void OnInitDialog() override;
};

} // namespace editor
