/*
 * Wraps at word boundaries, and inside a word too long for the line.
 */
#include "platform/ui/controls/rich_edit.h"

namespace platform {

RichEdit::RichEdit(QWidget* parent) : MultiLineEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace platform
