#pragma once
// The titles of the top-level windows on screen, in no set order: what stands behind a message
// box or a file chooser as it comes up.
#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace platform::testing_support {

inline QStringList VisibleWindowTitles()
{
    QStringList titles;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            titles.push_back(w->windowTitle());
        }
    }
    titles.sort();
    return titles;
}

} // namespace platform::testing_support
