#pragma once
// The progress and error lines of the frame-sheet assembler.
#include <string_view>

namespace platform {

class ConsoleService {
public:
    virtual ~ConsoleService() = default;
    // Writes the text as it is (lines end where the text says, "\r" included) and makes it
    // visible at once.
    virtual void Write(std::string_view text) = 0;
    // Whether the user sees what is written: a terminal shows it; a pipe, a file or no console
    // at all (a program started from the desktop) does not.
    virtual bool SeenByUser() const = 0;
};

} // namespace platform
