#pragma once
// A frame's menu bar, entered from the keyboard as the desktop's menus are: F10 or a bare Alt
// gives it the keys with its first menu highlighted, the arrows move along it, Down or Return
// opens the highlighted menu, and Escape, F10 or Alt again gives the keys back to the window.
#include <QMenuBar>

namespace platform {

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget* parent = nullptr);

    // F10: takes the keys with the first menu highlighted, or gives them back when it holds them.
    void ToggleKeyboardMode();

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

} // namespace platform
