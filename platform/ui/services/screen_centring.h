#pragma once
// Places a top-level window in the middle of its screen when it has no shown window to sit over:
// a message box or chooser before the main window is up. Qt centres such a window over a hidden
// owner, or from a size the window has not taken yet, and it lands off the middle. The window is
// centred whenever its size changes while it is being shown, until it is first painted.
#include <QObject>

class QWidget;

namespace platform {

class ScreenCentring : public QObject {
    Q_OBJECT
public:
    // Centres `window` on its screen when `owner` is null or not shown; does nothing otherwise.
    static void WhenOwnerHidden(QWidget* window, QWidget* owner);
    // Centres `window` on its screen (the primary one when it has none) at once.
    static void Centre(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenCentring(QWidget* window);
};

} // namespace platform
