#pragma once
// The report of a level compile, shown in a read-only rich edit.
#include "editor/report_dialog.h"

namespace editor {

class CompileInfoDialog : public ReportDialog {
public:
    CompileInfoDialog();
};

} // namespace editor
