/*
 * Writes console text to the process's standard output and tells whether that output is a
 * terminal.
 */
#include "platform/ui/services/stdout_console.h"

#include <cstdio>
#include <unistd.h>

namespace platform {

void StdoutConsole::Write(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

bool StdoutConsole::SeenByUser() const
{
    return isatty(fileno(stdout)) == 1;
}

} // namespace platform
