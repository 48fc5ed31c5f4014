#pragma once
// The window of a Dialog: a modal or top-level dialog, or a child window (a page, a pane, a
// form in a view). It hands its events to its Dialog, which outlives it. A top-level one opens
// within the room its screen leaves it (dialog_fit.h): where its template is larger, the controls
// scroll inside it and its answer buttons (OK, Cancel, Help...) stand in a row along its foot.
#include <QDialog>

class QPainter;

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
    void setVisible(bool visible) override;
    // Where the controls stand: the window, or the scrolled widget inside it where the room is short.
    QWidget* Body() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class ScrolledBody;
    // Within the room: a resizable window no larger than the room, a fixed one scrolling inside.
    void FitRoom();
    // The dialog's own drawing, and the mouse over it in the window's coordinates.
    void Draw(QPainter& painter);
    void MouseAt(QPoint point);

    Dialog* dialog_;
    Kind kind_;
    WindowScrollBars* scrollBars_;
    ScrolledBody* body_ = nullptr;
    bool fitted_ = false;
};

} // namespace platform
