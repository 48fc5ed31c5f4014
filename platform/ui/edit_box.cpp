#include "platform/ui/edit_box.h"

#include <QValidator>

#include "platform/ui/focus_tracker.h"
#include "platform/ui/notification_sink.h"

namespace platform {

// Refuses the user's edits (and ReplaceSel) that would make the text longer than the limit,
// unless they make it no longer than it is (the program may have set a longer text: deleting
// from it stays possible), and anything but digits in a digits-only edit. Text set by the
// program is never refused.
class EditBox::Validator : public QValidator {
public:
    explicit Validator(EditBox* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int&) const override
    {
        if (edit_->userEdits_ == 0) {
            return Acceptable;
        }
        if (edit_->digitsOnly_) {
            for (QChar c : input) {
                if (!c.isDigit()) {
                    return Invalid;
                }
            }
        }
        int limit = edit_->limit_;
        if (limit > 0 && input.size() > limit && input.size() > edit_->shown_.size()) {
            return Invalid;
        }
        return Acceptable;
    }

private:
    EditBox* edit_;
};

EditBox::EditBox(QWidget* parent)
    : QLineEdit(parent)
{
    FocusTracker::Ensure();
    setValidator(new Validator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_ = text;
        SendNotification(this, Notification::kChange);
    });
}

void EditBox::SetText(const QString& text)
{
    if (text == this->text()) {
        SendNotification(this, Notification::kChange);
    } else {
        setText(text);
    }
}

void EditBox::SetLimitText(int limit)
{
    limit_ = limit > 0 ? limit : 0;
}

void EditBox::SetDigitsOnly(bool digits)
{
    digitsOnly_ = digits;
}

void EditBox::ReplaceSel(const QString& text)
{
    ++userEdits_;
    insert(text);
    --userEdits_;
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    ++userEdits_;
    QLineEdit::keyPressEvent(event);
    --userEdits_;
}

void EditBox::inputMethodEvent(QInputMethodEvent* event)
{
    ++userEdits_;
    QLineEdit::inputMethodEvent(event);
    --userEdits_;
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    ++userEdits_;
    QLineEdit::contextMenuEvent(event);
    --userEdits_;
}

void EditBox::dropEvent(QDropEvent* event)
{
    ++userEdits_;
    QLineEdit::dropEvent(event);
    --userEdits_;
}

void EditBox::SetSel(int start, int end)
{
    if (end < 0) {
        end = int(text().size());
    }
    setSelection(start, end - start);
}

} // namespace platform
