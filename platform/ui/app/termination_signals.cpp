/*
 * Carries a signal from its handler to the event loop: OnSignal writes a byte to the pipe, the
 * notifier wakes Drain, and Drain emits Received. The handler finds the pipe through g_writeEnd.
 */
#include "platform/ui/app/termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

volatile sig_atomic_t g_writeEnd = -1;

void OnSignal(int signal)
{
    // write may change errno, which the interrupted code could be about to read.
    int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (g_writeEnd >= 0) {
        [[maybe_unused]] ssize_t written = write(g_writeEnd, &number, 1);
    }
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // Without O_NONBLOCK a full pipe would block the handler, and Drain would hang once the pipe
    // is empty.
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    g_writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

TerminationSignals::~TerminationSignals()
{
    if (pipe_[0] < 0) {
        return;
    }
    // The old handlers return before the pipe closes, so OnSignal cannot write to a closed
    // descriptor.
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
    g_writeEnd = -1;
    delete notifier_;
    close(pipe_[0]);
    close(pipe_[1]);
}

void TerminationSignals::Drain()
{
    unsigned char number = 0;
    while (read(pipe_[0], &number, 1) == 1) {
        emit Received(number);
    }
}

} // namespace platform
