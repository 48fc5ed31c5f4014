#pragma once
// The page keys, Ctrl+PageDown and Ctrl+PageUp, typed to every control under `root` that holds a
// value (a drop-down, a slider) and that a user can reach, each with the focus put on it: the
// value stays, and where a sheet's page holds the control, the key turns the sheet to the next or
// the previous page. Answers how many controls were tried.
#include <string>

class QWidget;

namespace platform::testing_support {

int ExpectPageKeysKeepValues(QWidget& root, const std::string& where);

} // namespace platform::testing_support
