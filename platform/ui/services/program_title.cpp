/*
 * Answers the title from one replaceable process-wide source, or the application name while that
 * source is empty.
 */
#include "platform/ui/services/program_title.h"

#include <QCoreApplication>
#include <utility>

namespace platform {

namespace {

ProgramTitleSource& Source()
{
    // Built at the first call, so static initialisation order doesn't matter.
    static ProgramTitleSource source;
    return source;
}

} // namespace

QString ProgramTitle()
{
    return Source() ? Source()() : QCoreApplication::applicationName();
}

ProgramTitleSource SetProgramTitleSource(ProgramTitleSource source)
{
    return std::exchange(Source(), std::move(source));
}

} // namespace platform
