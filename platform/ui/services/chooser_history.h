#pragma once
// The choosers' history: Qt keeps the file choosers' last folders, their sidebar and view, and the
// colour chooser's own colours in "QtProject.conf" in the user's configuration folder, shared by
// every Qt program, beside its lock "QtProject.conf.lock". It reads the file as a chooser is made
// and writes it, under the lock, as the chooser goes: through whatever stands at those names. Like
// every file kept by a fixed name it is used only as a regular file of the user's own; where
// anything else stands at either name the choosers work without a history.
#include <QString>

namespace platform {

class ChooserHistory {
public:
    // Called before a chooser is made: points Qt at the history when the file and its lock are
    // each the user's own or missing, and otherwise at a folder no file system can hold, which is
    // neither read nor made, so that Qt keeps nothing.
    static void BeforeChooser();

    // The folder Qt now keeps the history in (for tests): the configuration folder, or the one
    // that cannot be.
    static QString Folder();
};

} // namespace platform
