/*
 * Writes text by its length to standard output, flushing each time.
 */
#include "platform/ui/stdout_console.h"

#include <cstdio>

namespace platform {

void StdoutConsole::Write(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace platform
