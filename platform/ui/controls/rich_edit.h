#pragma once
// The rich edit of the programs' report dialogs: a multi-line edit that wraps its lines at the
// control's width.
#include "platform/ui/controls/multi_line_edit.h"

namespace platform {

class RichEdit : public MultiLineEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);
};

} // namespace platform
