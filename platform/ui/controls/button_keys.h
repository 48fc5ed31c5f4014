#pragma once
// The keys of a button that has the focus. Space presses it before any shortcut of its window, or
// of the window a tool window stands for, takes the key. Return presses a push or tool button too
// where nothing else owns Return: no dialog holds the button (a dialog gives Return to its default
// button) and its window has no default button (a palette's buttons, say). A check box or a radio
// button answers Space alone. Installed once for the whole application.
class QKeyEvent;
class QWidget;

namespace platform {

// Installs the rule for every window of the application; later calls do nothing.
void InstallButtonKeys();

// Whether the focused `widget` is a button that the key presses.
bool ButtonTakesKey(const QWidget& widget, const QKeyEvent& key);

} // namespace platform
