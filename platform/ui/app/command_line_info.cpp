#include "platform/ui/app/command_line_info.h"

namespace platform {

void CommandLineInfo::Parse(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == ShellOpenFlag()) {
            shellOpen = true;
            continue;
        }
        bool flag = a.startsWith(QLatin1Char('-'));
        ParseParam(flag ? a.mid(1) : a, flag, i + 1 == arguments.size());
    }
    // A named file is opened whether the program starts with a new document or with nothing.
    if (!fileName.isEmpty()) {
        shellCommand = ShellCommand::kFileOpen;
    }
}

void CommandLineInfo::ParseParam(const QString& param, bool flag, bool last)
{
    if (!flag && fileName.isEmpty()) {
        fileName = param;
    }
}

} // namespace platform
