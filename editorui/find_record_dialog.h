#pragma once
// The Find dialog of a record editor: a text (at most 40 characters) and whether it is a name
// prefix or an id. Each program passes its template (caption and texts differ).
#include <QString>

#include "platform/ui/dialog.h"

class FindRecordDialog : public platform::Dialog {
public:
    static constexpr int kTextEdit = 1050;
    static constexpr int kByName = 1259;
    static constexpr int kById = 1260;

    // A template with the edit and the two radio buttons above, OK and Cancel.
    explicit FindRecordDialog(const platform::DialogTemplate& dialogTemplate);

    const QString& Text() const { return text_; }
    // 0 by name, 1 by id.
    int SearchKind() const { return kind_; }

private:
    QString text_;
    int kind_ = 0;
};
