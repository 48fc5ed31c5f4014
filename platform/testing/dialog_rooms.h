#pragma once
// The dialog table: every modal dialog and wizard of a program (and each window of its own a
// program made of dialogs shows), opened as the program opens it, is checked where it opens: its
// frame, the window manager's as WindowRoom guesses it, within the screen's available area; each
// button that answers it (OK, Cancel, Help, Back, Next, Finish...) wholly on the screen and in
// sight; every control inside the window or inside a scroll area in it; where it scrolls, each
// field brought into sight with what explains it (its help line, a message kept at the foot) in
// sight and clear of it, never sliding sideways further than the field needs; no page leaving an
// empty band (more than three lines) over its help, or under it. The table runs on the test's
// screen and again in the smallest rooms the programs are used in: a 1024x768 screen with the
// fonts at 120 dots per inch and the desktop unscaled, and a 1280x1024 one scaled to 120.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace platform::testing_support {

struct OpenedDialog {
    // What a failure names.
    QString name;
    // Opens it as a user does: a menu item, a button, a key. It must run one modal dialog (which
    // the table closes with Cancel, none of its handlers run) or show windows of their own.
    std::function<void()> open;
};

// Fails the running test, naming the program, the room and the row, for each fault; runs the
// test again in each small room.
void ExpectDialogsWithinRooms(const char* program, const std::vector<OpenedDialog>& rows);

// What breaks the rule in a shown top-level window.
QStringList RoomFaults(const QWidget& window);

// Clicks the item at the end of `path` (texts without their & marks and keys) in the menu bar of
// `window`.
void ClickMenuItem(QWidget& window, const QStringList& path);
// A row for each item of the menu `menu` of `window`'s menu bar, opened by clicking it.
std::vector<OpenedDialog> MenuRows(QWidget& window, const QString& menu);
// Clicks the push button as the mouse does.
void ClickButton(QWidget* button);

} // namespace platform::testing_support
