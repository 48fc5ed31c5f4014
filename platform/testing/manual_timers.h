#pragma once
// Timers that run only when the test fires them by id.
#include <QPointer>
#include <vector>

#include "platform/ui/services/timer_service.h"

namespace platform::testing_support {

class ManualTimers : public TimerService {
public:
    void Start(QObject* owner, int id, int intervalMs, Handler handler) override;
    void Stop(QObject* owner, int id) override;
    bool IsRunning(QObject* owner, int id) const override;

    // Calls the handler of every running timer with this id, of any owner, once; answers how
    // many were fired. Firing an id that no timer runs fails the test.
    int Fire(int id);
    // The same for one owner's timer.
    int Fire(QObject* owner, int id);

    // Running timers with this id, of any owner.
    int RunningCount(int id) const;
    // The interval of a running timer; -1 when it does not run.
    int Interval(QObject* owner, int id) const;
    // How many times timers with this id were started (restarts included).
    int StartCount(int id) const;

private:
    struct Timer {
        QPointer<QObject> owner;
        bool hadOwner;
        int id;
        int interval;
        Handler handler;
    };
    static bool Matches(const Timer& t, QObject* owner);
    const Timer* Find(QObject* owner, int id) const;
    int FireMatching(int id, QObject* owner, bool anyOwner);
    void Prune();

    std::vector<Timer> timers_;
    std::vector<int> started_;
};

} // namespace platform::testing_support
