#pragma once
// A scroll area that follows the focus as the keys move it (Tab, a mnemonic, an arrow in a
// radio group, a page key, a control given the focus back by the program) to the control that
// took it, by ScrollToShow; a click is on what is in sight already, a window given back the
// activation leaves its view where the user left it, and a focus given for no reason (held
// meanwhile) moves nothing, nor any while the program holds the view (ScrollHeld). What is kept
// at the foot of the windows it shows (KeepAtFoot) stands at the view's foot as it scrolls.
#include <QScrollArea>

namespace platform {

class FocusScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FocusScrollArea(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab moves the focus only: the focus-in scrolls.
    bool focusNextPrevChild(bool next) override;
};

} // namespace platform
