#pragma once
// The window the layout check builds for a template held against the window the running program
// shows for it at the same font: what the check reports and the gallery draws is only worth
// something where the two are the same window.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <span>

#include "platform/testing/layout_check.h"

namespace platform::testing_support {

// Every difference between the built window and the running one (same template, same font):
// a control or made label at another rectangle, shown in one and hidden in the other, with other
// texts or lines (but for the drop-downs in `listsFromFiles`, which list the running program's
// files), the page another size; then, once the built window holds the running one's values
// (each edit's text, each drop-down's lines and choice, each check, slider, list and tree, each
// control enabled or not), a picture that differs pixel by pixel. On a difference, the two
// pictures (the check's at the left) stand side by side in `pictureFile` when it is not empty.
QStringList DifferencesFromRunning(BuiltWindow& built, QWidget& running, const DialogTemplate& dialog,
                                   const QString& pictureFile = {}, std::span<const int> listsFromFiles = {});

// Builds the checked template in the running window's font, compares it and fails the running
// test with each difference; the pictures go to the test's temporary folder as <what>.png.
void ExpectBuiltAsRunning(const CheckedTemplate& checked, QWidget& running, const QString& what,
                          std::initializer_list<int> listsFromFiles = {});

} // namespace platform::testing_support
