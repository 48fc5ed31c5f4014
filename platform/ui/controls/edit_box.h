#pragma once
// A single-line edit. Every change of its text, typed or set by the program, is reported
// (kChange). The typing limit stops the user from making the text longer than the limit but
// never cuts a longer text that the program put there; a paste or a drop keeps what typing its
// text key by key keeps (its limit, digits or range): a refused key is left out, the keys after it
// still go in. A typed or pasted character that a file text cannot hold is refused with a message.
#include <QClipboard>
#include <QLineEdit>
#include <functional>

namespace platform {

class EditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);

    // Reports kChange even when the text stays the same, as every setting of the text does. The
    // caret goes to the start, so a text longer than the box shows its beginning.
    void SetText(const QString& text);
    QString Text() const { return text(); }

    // 0: no limit.
    void SetLimitText(int limit);
    int LimitText() const { return limit_; }
    void SetDigitsOnly(bool digits);
    // The user's edits keep the text a whole number from `lower` to `upper` (lower <= 0 <=
    // upper), or on its way to one: empty, or a lone minus sign when `lower` is negative.
    void SetIntRange(int lower, int upper);

    // Replaces the selection (or inserts at the caret); undoable.
    void ReplaceSel(const QString& text);
    void SetSel(int start, int end);

protected:
    // The ways the user edits: only these (and ReplaceSel) are held to the limit.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Validator;
    // Runs one of the user's ways of editing, held to the checks; tells of a refused character.
    void UserEdit(const std::function<void()>& edit);
    // The user's paste from the clipboard (or the selection), held to the checks.
    void Paste(QClipboard::Mode mode);
    // Makes the next edit one Undo takes back apart from the edits before it, as the toolkit's own
    // paste does.
    void SeparateUndo();
    // Whether the text is all digits in a digits-only edit, and a number of the range (or on its
    // way to one) in a ranged one.
    bool HoldsNumber(const QString& text) const;
    // Whether a text of `size` characters may replace one of `before` characters.
    bool WithinLimit(qsizetype size, qsizetype before) const;
    // What typing `text` key by key in place of the characters from `from` to `to` keeps: each key
    // the edit refuses is left out. `refused` gets the first character a file text cannot hold.
    QString Typed(QStringView text, int from, int to, QChar& refused) const;

    QChar refused_;
    int userEdits_ = 0;
    QString shown_; // the text before the change being validated
    int limit_ = 0;
    bool digitsOnly_ = false;
    bool ranged_ = false;
    int lower_ = 0;
    int upper_ = 0;
};

} // namespace platform
