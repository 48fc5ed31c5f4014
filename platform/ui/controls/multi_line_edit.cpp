#include "platform/ui/controls/multi_line_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <climits>

#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/services/services.h"

namespace platform {

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    FocusTracker::Ensure();
    setTabChangesFocus(true);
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

QString MultiLineEdit::Text() const
{
    QString text = document()->toRawText();
    for (QChar& c : text) {
        // The document's own separators of paragraphs, lines and frames are line breaks.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xFDD0 ||
            c.unicode() == 0xFDD1) {
            c = u'\n';
        }
    }
    return text;
}

int MultiLineEdit::Room() const
{
    if (limit_ == 0) {
        return INT_MAX;
    }
    QTextCursor c = textCursor();
    int length = int(Text().size()) - (c.selectionEnd() - c.selectionStart());
    return std::max(0, limit_ - length);
}

void MultiLineEdit::ReplaceSel(const QString& text)
{
    // A block of its own, which one Undo takes back without the typing before it.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.insertText(text.left(Room()));
    c.endEditBlock();
}

void MultiLineEdit::SetSel(int start, int end)
{
    QTextCursor c = textCursor();
    int length = int(Text().size());
    c.setPosition(std::clamp(start, 0, length));
    c.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Tab and Shift+Tab never get here: they move the focus. Ctrl+Tab and Ctrl+Shift+Tab are the
    // window's (a sheet turns its page), never a tab typed into the text.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (mods & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (mods & Qt::ControlModifier) {
            if (!isReadOnly()) {
                Type(QStringLiteral("\n"));
            }
            return;
        }
        if (!wantReturn_ || isReadOnly()) {
            // The window presses its default button.
            event->ignore();
            return;
        }
    }
    QString typed = event->text();
    bool adds = !typed.isEmpty() && (typed[0].isPrint() || key == Qt::Key_Return || key == Qt::Key_Enter);
    if (adds && !isReadOnly() && !Fits(typed)) {
        return;
    }
    if (adds && !isReadOnly() && Room() < int(typed.size())) {
        Beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool MultiLineEdit::Type(const QString& text)
{
    if (!Fits(text)) {
        return false;
    }
    if (Room() < int(text.size())) {
        Beep();
        return false;
    }
    textCursor().insertText(text);
    ensureCursorVisible();
    return true;
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        return;
    }
    // As typing each key: a character a file text cannot hold is refused, the others go in.
    QChar refused;
    const QString keys = FileTextKeys(source->text(), refused);
    if (!keys.isEmpty() || source->text().isEmpty()) {
        ReplaceSel(keys);
    }
    if (!refused.isNull()) {
        RefuseCharacter(this, refused);
    }
}

void MultiLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!isReadOnly() && !Fits(event->commitString())) {
        event->setCommitString(QString());
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool MultiLineEdit::Fits(const QString& typed)
{
    for (QChar c : typed) {
        if (!FitsFileText(c)) {
            RefuseCharacter(this, c);
            return false;
        }
    }
    return true;
}

} // namespace platform
