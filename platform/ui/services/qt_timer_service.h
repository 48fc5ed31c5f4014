#pragma once
#include <QPointer>
#include <map>
#include <utility>

#include "platform/ui/services/timer_service.h"

class QTimer;

namespace platform {

// One QTimer per owner and id, a child of its owner so that it ends with it.
class QtTimerService : public TimerService {
public:
    ~QtTimerService() override;
    void Start(QObject* owner, int id, int intervalMs, Handler handler) override;
    void Stop(QObject* owner, int id) override;
    bool IsRunning(QObject* owner, int id) const override;

private:
    std::map<std::pair<QObject*, int>, QPointer<QTimer>> timers_;
};

} // namespace platform
