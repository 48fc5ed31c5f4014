#pragma once
// Turns Qt's focus changes into the set-focus and kill-focus notifications of the controls.
// Each window keeps the control that holds its focus; only a move to another control, or to a
// widget that is no control, in the same window is a focus loss. The focus going to a popup
// (the control's own list), to a message box or to another window is not: the control keeps
// the focus of its window and hears nothing when the focus comes back.
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace platform {

class FocusTracker : public QObject {
    Q_OBJECT
public:
    // Starts tracking on first use; every control calls it when it is made.
    static void Ensure();

    // The control that holds the focus of `window`, or null.
    static QWidget* HolderOf(const QWidget* window);

private:
    FocusTracker();
    void OnFocusChanged(QWidget* old, QWidget* now);
    QPointer<QWidget>* Slot(QWidget* window);

    struct Holder {
        QPointer<QWidget> window;
        QPointer<QWidget> control;
    };
    std::vector<Holder> holders_;
};

// The control (a widget with a control id) that `widget` is part of, within its window; null
// when it belongs to none.
QWidget* ControlOf(QWidget* widget);

} // namespace platform
