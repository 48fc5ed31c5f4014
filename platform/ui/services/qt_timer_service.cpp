/*
 * Keeps a table from owner and id to a QTimer parented to that owner, so a timer ends through
 * Stop, with its owner or with the service. Entries can outlast their timers, so the guarded
 * pointer is checked before use.
 */
#include "platform/ui/services/qt_timer_service.h"

#include <QTimer>

namespace platform {

QtTimerService::~QtTimerService()
{
    for (auto& [key, timer] : timers_) {
        delete timer.data();
    }
}

void QtTimerService::Start(QObject* owner, int id, int intervalMs, Handler handler)
{
    Stop(owner, id);
    std::erase_if(timers_, [](const auto& entry) { return entry.second.isNull(); }); // owners gone
    auto* timer = new QTimer(owner);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [handler = std::move(handler), id] { handler(id); });
    timers_[{owner, id}] = timer;
    timer->start();
}

void QtTimerService::Stop(QObject* owner, int id)
{
    auto it = timers_.find({owner, id});
    if (it == timers_.end()) {
        return;
    }
    // Null when the owner has already deleted the timer; the entry is erased all the same.
    if (QTimer* timer = it->second.data()) {
        timer->stop();
        // The handler may be the one stopping its own timer.
        timer->deleteLater();
    }
    timers_.erase(it);
}

bool QtTimerService::IsRunning(QObject* owner, int id) const
{
    auto it = timers_.find({owner, id});
    return it != timers_.end() && it->second && it->second->isActive();
}

} // namespace platform
