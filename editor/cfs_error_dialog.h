#pragma once
// The missing sprites and bad object rows found when a map was read; OK strips the bad objects.
#include "editor/report_dialog.h"

namespace editor {

class CFSErrorDialog : public ReportDialog {
public:
    CFSErrorDialog();
};

} // namespace editor
