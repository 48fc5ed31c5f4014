#pragma once
// The caption of the running program's messages. The application names itself here while it
// runs, so that a control or a dialog can caption a message without knowing the framework.
#include <QString>
#include <functional>

namespace platform {

using ProgramTitleSource = std::function<QString()>;

// The title the source answers; the process's name while none is set.
QString ProgramTitle();
// Puts `source` in place (empty: none) and answers the one it replaces.
ProgramTitleSource SetProgramTitleSource(ProgramTitleSource source);

} // namespace platform
