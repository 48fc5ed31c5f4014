#pragma once
// The pictures of toolbar buttons. A button whose command has a standard name (document-new,
// edit-cut, ...) shows the desktop icon theme's picture of that name, else the suite's own; a
// program's own buttons show the pictures its resources name.
#include <QIcon>
#include <QString>

namespace platform {

class ButtonIcons {
public:
    // The icon theme looked in where the desktop names none (a bare X server), before the
    // suite's own pictures.
    static constexpr const char* kFallbackTheme = "Adwaita";

    // The standard name of a framework command's picture; empty for other commands.
    static QString StandardName(int command);
    // The button's picture; null when neither the program nor the framework has one.
    static QIcon For(int command);
    // Makes kFallbackTheme the last theme looked in, unless the desktop named one of its own.
    static void UseFallbackTheme();
};

} // namespace platform
