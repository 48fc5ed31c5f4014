/*
 * A MultiLineEdit wrapped to its width, splitting a word only where it must.
 */
#include "platform/ui/rich_edit.h"

namespace platform {

RichEdit::RichEdit(QWidget* parent) : MultiLineEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace platform
