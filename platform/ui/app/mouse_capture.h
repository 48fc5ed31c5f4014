#pragma once
// Mouse capture: while a widget holds it, every mouse move and button of the program goes to
// that widget, over whatever window the mouse is, until it is released. A drag that starts in
// one window (a palette) can so end in another (the map view).
class QWidget;

namespace platform {

class MouseCapture {
public:
    // Takes the capture for `widget`, from whoever held it.
    static void Set(QWidget* widget);
    // Releases the capture, whoever holds it.
    static void Release();
    // The widget holding the capture; null when none.
    static QWidget* Owner();
};

} // namespace platform
