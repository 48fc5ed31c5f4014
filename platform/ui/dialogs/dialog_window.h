#pragma once
// The window of a Dialog: a modal or top-level dialog, or a child window (a page, a pane, a
// form in a view). It hands its events to its Dialog, which outlives it.
#include <QDialog>

namespace platform {

class Dialog;
class WindowScrollBars;

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    enum class Kind { kModal, kChild, kPopup };

    DialogWindow(Dialog* dialog, QWidget* parent, Kind kind);
    ~DialogWindow() override;

    Dialog* Owner() const { return dialog_; }
    // The dialog is going away: hand it nothing more.
    void Forget() { dialog_ = nullptr; }
    bool IsChild() const { return kind_ == Kind::kChild; }
    bool IsPopup() const { return kind_ == Kind::kPopup; }
    WindowScrollBars& ScrollBars() { return *scrollBars_; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    Dialog* dialog_;
    Kind kind_;
    WindowScrollBars* scrollBars_;
};

} // namespace platform
