#pragma once
// The Find dialog of a record editor: a text (at most 40 characters) and whether it is a name
// prefix or an id. Each program passes its template (caption and texts differ).
#include <QString>
#include <array>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/dialog_template.h"

namespace editorui {

class FindRecordDialog : public platform::Dialog {
public:
    static constexpr int kTextEdit = 1050;
    static constexpr int kByName = 1259;
    static constexpr int kById = 1260;

    // The controls of a template 187 x 83: the label, the edit, the two radio buttons, OK and
    // Cancel.
    static constexpr std::array<platform::ControlSpec, 6> Controls(const char* label, const char* byIdText)
    {
        using namespace platform::dlg;
        return {
            Label(label).At(7, 7, 40, 8),
            Edit(kTextEdit, "", kAutoHScroll).At(50, 5, 130, 13),
            Radio(kByName, "Find by name", kGroupStart).At(50, 25, 100, 10),
            Radio(kById, byIdText).At(50, 39, 100, 10),
            DefButton(platform::kIdOk, "OK").At(35, 60, 50, 14),
            Button(platform::kIdCancel, "Cancel").At(100, 60, 50, 14),
        };
    }

    // A template with the edit and the two radio buttons above, OK and Cancel.
    explicit FindRecordDialog(const platform::DialogTemplate& dialogTemplate);

    const QString& Text() const { return text_; }
    // 0 by name, 1 by id.
    int SearchKind() const { return kind_; }

private:
    QString text_;
    int kind_ = 0;
};

} // namespace editorui
