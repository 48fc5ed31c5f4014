#pragma once
// The ways a running program is asked to end: its Exit command, SIGTERM, and SIGTERM while a
// message box waits in its own modal loop (the box a refused file brings up, say). Each ends the
// program the one way; the code is what its run answers.
#include <functional>
#include <vector>

namespace platform::testing_support {

struct ProgramEnding {
    const char* name;
    std::function<void()> ask;
    int code;
};

std::vector<ProgramEnding> ProgramEndings();

// Shows a message box of the program's, modal as the program's own are, and sends the process
// `signal` while it is up; answers when the box's loop has ended.
void SignalWhileAMessageIsUp(int signal);

} // namespace platform::testing_support
