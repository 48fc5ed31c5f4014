#pragma once
// SIGTERM and SIGINT turned into a Qt signal in the event loop, so that a program asked to end
// ends as it does on Exit: the handler only writes the signal's number into a pipe the event
// loop watches. One watcher at a time; the previous handlers come back when it goes.
#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void Received(int signal);

private:
    void Drain();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

} // namespace platform
