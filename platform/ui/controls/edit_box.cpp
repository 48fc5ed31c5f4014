#include "platform/ui/controls/edit_box.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

namespace {

// The longest text a range holds: a sign and ten digits.
constexpr qsizetype kLongestNumber = 11;

bool AllDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A whole number from `lower` to `upper`, or on its way to one: empty, or a lone minus sign where
// `lower` is negative.
bool InRange(const QString& input, int lower, int upper)
{
    const bool negative = input.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(input).mid(negative ? 1 : 0);
    if (negative && lower >= 0) {
        return false;
    }
    if (digits.isEmpty()) {
        return true;
    }
    if (digits.size() > 10 || !std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        })) {
        return false;
    }
    const long long value = (negative ? -1 : 1) * digits.toLongLong();
    return value >= lower && value <= upper;
}

} // namespace

// Refuses the user's edits (and ReplaceSel) that would make the text longer than the limit,
// unless they make it no longer than it is (the program may have set a longer text: deleting
// from it stays possible), anything but digits in a digits-only edit, and a new character that a
// file text cannot hold (noted: the edit tells why once the refused change is over). Text set by
// the program is never refused.
class EditBox::Validator : public QValidator {
public:
    explicit Validator(EditBox* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int&) const override
    {
        if (edit_->userEdits_ == 0) {
            return Acceptable;
        }
        if (!edit_->HoldsNumber(input)) {
            return Invalid;
        }
        if (QChar c = NewUnfit(input); !c.isNull()) {
            edit_->refused_ = c;
            return Invalid;
        }
        return edit_->WithinLimit(input.size(), edit_->shown_.size()) ? Acceptable : Invalid;
    }

private:
    // The first character of the input a file text cannot hold, when the input holds more of
    // them than the text shown (a program may have put one there); else null.
    QChar NewUnfit(const QString& input) const
    {
        QChar first;
        qsizetype count = 0;
        for (QChar c : input) {
            if (!FitsFileText(c) && count++ == 0) {
                first = c;
            }
        }
        for (QChar c : edit_->shown_) {
            count -= FitsFileText(c) ? 0 : 1;
        }
        return count > 0 ? first : QChar();
    }

    EditBox* edit_;
};

EditBox::EditBox(QWidget* parent) : QLineEdit(parent)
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
    // A value longer than the box shows its start (the sign, the leading digits); the user
    // scrolls to the rest. The same text set again while the user types in the box keeps the
    // cursor where it is.
    if (text == this->text()) {
        SendNotification(this, Notification::kChange);
        if (!hasFocus()) {
            home(false);
        }
    } else {
        setText(text);
        home(false);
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

void EditBox::SetIntRange(int lower, int upper)
{
    ranged_ = true;
    lower_ = lower;
    upper_ = upper;
}

void EditBox::ReplaceSel(const QString& text)
{
    UserEdit([&] { insert(text); });
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        Paste(QClipboard::Clipboard);
        event->accept();
        return;
    }
    UserEdit([&] { QLineEdit::keyPressEvent(event); });
}

void EditBox::inputMethodEvent(QInputMethodEvent* event)
{
    UserEdit([&] { QLineEdit::inputMethodEvent(event); });
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's Paste is chosen after this returns: it is made the edit's own paste.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}

void EditBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system keeps one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditBox::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (event->source() == this || !data || !data->hasText() || isReadOnly()) {
        UserEdit([&] { QLineEdit::dropEvent(event); });
        return;
    }
    // A drop goes in at the place it is let go, beside the whole text.
    const int at = cursorPositionAt(event->position().toPoint());
    QChar refused;
    QMimeData fitted;
    fitted.setText(Typed(data->text(), at, at, refused));
    if (fitted.text().isEmpty()) {
        event->ignore();
    } else {
        QDropEvent drop(event->position(), event->possibleActions(), &fitted, event->buttons(), event->modifiers());
        drop.setDropAction(event->dropAction());
        UserEdit([&] { QLineEdit::dropEvent(&drop); });
        event->setDropAction(drop.dropAction());
        event->setAccepted(drop.isAccepted());
    }
    if (!refused.isNull()) {
        RefuseCharacter(this, refused);
    }
}

void EditBox::Paste(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (clip.isEmpty() && !hasSelectedText()) {
        return;
    }
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : from;
    QChar refused;
    const QString kept = Typed(clip, from, to, refused);
    // Where every key is refused the edit stays as it is, its selection too.
    if (!kept.isEmpty() || clip.isEmpty()) {
        SeparateUndo();
        UserEdit([&] { insert(kept); });
        SeparateUndo();
    }
    if (!refused.isNull()) {
        RefuseCharacter(this, refused);
    }
}

void EditBox::SeparateUndo()
{
    // Only a move of the cursor ends the run of edits one Undo takes back; the selection (or the
    // caret) comes back as it was.
    const int at = cursorPosition();
    const int start = selectionStart();
    const int length = int(selectedText().size());
    setCursorPosition(at == 0 ? 1 : 0);
    if (start >= 0) {
        // The caret at the end it stood at.
        setSelection(at == start ? start + length : start, at == start ? -length : length);
    } else {
        setCursorPosition(at);
    }
}

bool EditBox::HoldsNumber(const QString& text) const
{
    if (digitsOnly_ && !AllDigits(text)) {
        return false;
    }
    return !ranged_ || InRange(text, lower_, upper_);
}

bool EditBox::WithinLimit(qsizetype size, qsizetype before) const
{
    // A longer text the program put there may stay, and be shortened.
    return limit_ == 0 || size <= limit_ || size <= before;
}

QString EditBox::Typed(QStringView text, int from, int to, QChar& refused) const
{
    const QString keys = FileTextKeys(text, refused);
    const QString shown = this->text();
    const QString before = shown.left(from);
    const QString after = shown.mid(to);
    // The keys kept are digits where the edit wants them: only the new key and what stands round
    // it decide, so a long paste is checked key by key without building the text each time.
    const bool digitsAround = !digitsOnly_ || (AllDigits(before) && AllDigits(after));
    QString kept;
    qsizetype size = shown.size(); // of the text after the keys typed so far
    for (QChar key : keys) {
        // The first key typed replaces the selection, the others go in after the keys kept.
        const qsizetype next = before.size() + kept.size() + 1 + after.size();
        if (next > maxLength() || !WithinLimit(next, size)) {
            continue;
        }
        if (digitsOnly_ && !(digitsAround && key.isDigit())) {
            continue;
        }
        if (ranged_ && (next > kLongestNumber || !HoldsNumber(before + kept + key + after))) {
            continue;
        }
        kept += key;
        size = next;
    }
    return kept;
}

void EditBox::UserEdit(const std::function<void()>& edit)
{
    ++userEdits_;
    edit();
    --userEdits_;
    if (!refused_.isNull() && userEdits_ == 0) {
        QChar refused = refused_;
        refused_ = QChar();
        RefuseCharacter(this, refused);
    }
}

void EditBox::SetSel(int start, int end)
{
    if (end < 0) {
        end = int(text().size());
    }
    setSelection(start, end - start);
}

} // namespace platform
