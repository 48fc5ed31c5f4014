/*
 * A plain text editor that sends kChange when its text changes, except through SetText, and holds
 * typed and pasted text to limit_. Room() is the shared measure: keyPressEvent refuses a key that
 * does not fit, while ReplaceSel, which pasting also uses, cuts the text to what fits.
 */
#include "platform/ui/multi_line_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <climits>

#include "platform/ui/focus_tracker.h"
#include "platform/ui/notification_sink.h"
#include "platform/ui/services.h"

namespace platform {

MultiLineEdit::MultiLineEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    FocusTracker::Ensure();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText_) {
            SendNotification(this, Notification::kChange);
        }
    });
}

void MultiLineEdit::SetText(const QString& text)
{
    settingText_ = true;
    setPlainText(text);
    settingText_ = false;
}

int MultiLineEdit::Room() const
{
    if (limit_ == 0) {
        return INT_MAX;
    }
    QTextCursor c = textCursor();
    // Selected text counts as free, since the insertion replaces it: with a limit of 10 and 3 of 8
    // characters selected, 10 - (8 - 3) = 5 fit.
    int length = int(toPlainText().size()) - (c.selectionEnd() - c.selectionStart());
    return std::max(0, limit_ - length);
}

void MultiLineEdit::ReplaceSel(const QString& text)
{
    textCursor().insertText(text.left(Room()));
}

void MultiLineEdit::SetSel(int start, int end)
{
    QTextCursor c = textCursor();
    int length = int(toPlainText().size());
    c.setPosition(std::clamp(start, 0, length));
    // A negative end means the end of the text, so SetSel(0, -1) selects everything.
    c.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    QString typed = event->text();
    bool adds = !typed.isEmpty() && (typed[0].isPrint() || event->key() == Qt::Key_Return ||
                                     event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab);
    // Keys that add nothing, such as the arrows or Backspace, still work when the text is full.
    if (adds && !isReadOnly() && Room() < int(typed.size())) {
        Beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        ReplaceSel(source->text());
    }
}

} // namespace platform
