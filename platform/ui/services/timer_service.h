#pragma once
// Timers named by a number per owner window, with a handler: starting an id that runs already
// restarts it with the new interval and handler. A timer ends with its owner.
#include <functional>

class QObject;

namespace platform {

class TimerService {
public:
    using Handler = std::function<void(int id)>;
    virtual ~TimerService() = default;
    virtual void Start(QObject* owner, int id, int intervalMs, Handler handler) = 0;
    // Stopping a timer that does not run does nothing.
    virtual void Stop(QObject* owner, int id) = 0;
    virtual bool IsRunning(QObject* owner, int id) const = 0;
};

} // namespace platform
