#pragma once
// A multi-line edit. Only the user's edits and ReplaceSel report kChange; text set by the
// program does not. The typing limit and the refusal of a character that a file text cannot hold
// work as the single-line edit's do. In a dialog it keeps the dialog's keys: Tab and Shift+Tab
// move to the next and previous control, and Return presses the default button unless the edit
// wants Return; Ctrl+Return types a line break. Ctrl+Tab and Ctrl+Shift+Tab go to the window.
#include <QPlainTextEdit>

namespace platform {

class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The text as set or typed: a no-break space stays one (toPlainText makes it a blank).
    QString Text() const;

    // 0: no limit.
    void SetLimitText(int limit) { limit_ = limit > 0 ? limit : 0; }
    int LimitText() const { return limit_; }

    // Return types a line break instead of going to the window.
    void SetWantReturn(bool want) { wantReturn_ = want; }

    // Replaces the selection (or inserts at the caret); undoable, reported as a change.
    void ReplaceSel(const QString& text);
    void SetSel(int start, int end);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // False, with the message, when the user's text holds a character a file text cannot hold.
    bool Fits(const QString& typed);
    // How many characters may still be added without passing the limit, for a replacement of
    // the current selection.
    int Room() const;
    // Types `text` as the user's edit, held to the checks; false when refused.
    bool Type(const QString& text);

    int limit_ = 0;
    bool wantReturn_ = false;
    bool settingText_ = false;
};

} // namespace platform
