/*
 * Routes message boxes through one process-wide hook, held in an atomic so that it can be swapped
 * while other threads show messages.
 */
#include "library/message_box.h"

#include <atomic>
#include <cstdio>

namespace library {

namespace {

void WriteToStandardError(const char* text, const char* caption, MessageIcon)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}

std::atomic<MessageBoxHook> g_hook{nullptr};

} // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    return g_hook.exchange(hook);
}

void ShowMessageBox(const char* text, const char* caption, MessageIcon icon)
{
    // Loaded once, so the pointer tested is the pointer called even if the hook changes meanwhile.
    MessageBoxHook hook = g_hook.load();
    (hook ? hook : WriteToStandardError)(text, caption, icon);
}

} // namespace library
