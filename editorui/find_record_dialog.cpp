/*
 * Ties the edit and the radio pair to the members its accessors return.
 */
#include "editorui/find_record_dialog.h"

namespace editorui {

FindRecordDialog::FindRecordDialog(const platform::DialogTemplate& dialogTemplate) : Dialog(dialogTemplate)
{
    Bind().Text(kTextEdit, text_).MaxChars(40);
    Bind().Radio(kByName, kind_);
}

} // namespace editorui
