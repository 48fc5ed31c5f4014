#pragma once
// The ways a running program is asked to end: File > Exit by its keys (Alt+F, X) typed into the
// main window, made the active one as a user's click makes it; its window closed as the window
// manager closes it; SIGTERM; and SIGTERM while a message box waits in its own modal loop (the
// box a refused file brings up, say). Each ends the program the one way; the code is what its run
// answers.
#include <functional>
#include <vector>

namespace platform::testing_support {

struct ProgramEnding {
    const char* name;
    std::function<void()> ask;
    int code;
    // The main window has ended once `ask` returns; else it ends as the event loop next turns.
    bool atOnce;
};

std::vector<ProgramEnding> ProgramEndings();

// Shows a message box of the program's, modal as the program's own are, and sends the process
// `signal` while it is up; answers when the box's loop has ended.
void SignalWhileAMessageIsUp(int signal);

} // namespace platform::testing_support
