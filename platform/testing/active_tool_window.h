#pragma once
// A tool window made the active window for keys typed into it.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace platform::testing_support {

// Shows the window, makes it the active one and answers whether it stays so: the window system
// here may hand the activation back to the owner once, as the tool window is placed.
inline bool ActivateToolWindow(QWidget& window)
{
    window.show();
    return QTest::qWaitFor([&window] {
        QCoreApplication::processEvents();
        if (!window.isActiveWindow())
            window.activateWindow();
        return QTest::qWaitForWindowActive(&window, 50) && (QCoreApplication::processEvents(), window.isActiveWindow());
    });
}

} // namespace platform::testing_support
