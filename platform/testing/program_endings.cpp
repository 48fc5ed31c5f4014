#include "platform/testing/program_endings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>

#include "platform/ui/app/application.h"
#include "platform/ui/app/frame_window.h"

namespace platform::testing_support {

std::vector<ProgramEnding> ProgramEndings()
{
    constexpr int kSignalled = 128 + SIGTERM;
    return {
        {"File > Exit by Alt+F, X",
         [] {
             FrameWindow* frame = Application::Instance()->MainWindow();
             if (!frame)
                 return;
             frame->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(frame)) << "the window never became active";
             QWidget* focus = QApplication::focusWidget();
             QTest::keyClick(focus ? focus : frame, Qt::Key_F, Qt::AltModifier);
             QWidget* menu = QApplication::activePopupWidget();
             EXPECT_NE(menu, nullptr) << "Alt+F opened no menu";
             QTest::keyClick(menu ? menu : frame, Qt::Key_X);
         },
         0, true},
        {"its window closed",
         [] {
             if (FrameWindow* frame = Application::Instance()->MainWindow())
                 frame->windowHandle()->close();
         },
         0, true},
        {"SIGTERM", [] { std::raise(SIGTERM); }, kSignalled, false},
        {"SIGTERM while a message box is up", [] { SignalWhileAMessageIsUp(SIGTERM); }, kSignalled, false},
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
