#include "platform/testing/program_endings.h"

#include <QMessageBox>
#include <QTimer>
#include <csignal>

#include "platform/ui/app/application.h"
#include "platform/ui/app/frame_window.h"
#include "platform/ui/services/command_ids.h"

namespace platform::testing_support {

std::vector<ProgramEnding> ProgramEndings()
{
    constexpr int kSignalled = 128 + SIGTERM;
    return {
        {"File > Exit",
         [] {
             if (FrameWindow* frame = Application::Instance()->MainWindow())
                 frame->SendCommand(cmd::kAppExit);
         },
         0},
        {"SIGTERM", [] { std::raise(SIGTERM); }, kSignalled},
        {"SIGTERM while a message box is up", [] { SignalWhileAMessageIsUp(SIGTERM); }, kSignalled},
    };
}

void SignalWhileAMessageIsUp(int signal)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Message"), QStringLiteral("The file could not be opened."),
                    QMessageBox::Ok, Application::MessageOwner());
    QTimer::singleShot(0, &box, [signal] { std::raise(signal); });
    box.exec();
}

} // namespace platform::testing_support
