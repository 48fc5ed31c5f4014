#pragma once

namespace library {

// Message boxes the library itself must show (it has no window system): a program installs a
// hook that shows a real one; without a hook the text goes to standard error.

enum class MessageIcon { None, Information, Warning, Error };

using MessageBoxHook = void (*)(const char* text, const char* caption, MessageIcon icon);

// Installs `hook` (null: the standard-error default) and answers the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// A message box without owner and with an OK button.
void ShowMessageBox(const char* text, const char* caption, MessageIcon icon);

} // namespace library
