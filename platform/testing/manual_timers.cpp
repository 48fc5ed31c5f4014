#include "platform/testing/manual_timers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::testing_support {

void ManualTimers::Prune()
{
    // A timer ends with its owner.
    std::erase_if(timers_, [](const Timer& t) { return t.hadOwner && t.owner.isNull(); });
}

bool ManualTimers::Matches(const Timer& t, QObject* owner)
{
    return t.hadOwner ? !t.owner.isNull() && t.owner.data() == owner : owner == nullptr;
}

const ManualTimers::Timer* ManualTimers::Find(QObject* owner, int id) const
{
    for (const Timer& t : timers_) {
        if (t.id == id && Matches(t, owner)) {
            return &t;
        }
    }
    return nullptr;
}

void ManualTimers::Start(QObject* owner, int id, int intervalMs, Handler handler)
{
    Stop(owner, id);
    timers_.push_back({owner, owner != nullptr, id, intervalMs, std::move(handler)});
    started_.push_back(id);
}

void ManualTimers::Stop(QObject* owner, int id)
{
    Prune();
    std::erase_if(timers_, [&](const Timer& t) { return t.id == id && Matches(t, owner); });
}

bool ManualTimers::IsRunning(QObject* owner, int id) const
{
    return Find(owner, id) != nullptr;
}

int ManualTimers::Fire(int id)
{
    return FireMatching(id, nullptr, true);
}

int ManualTimers::Fire(QObject* owner, int id)
{
    return FireMatching(id, owner, false);
}

int ManualTimers::FireMatching(int id, QObject* owner, bool anyOwner)
{
    Prune();
    // Handlers may start and stop timers, their own included: each timer running now is fired
    // once, if it still runs when its turn comes.
    std::vector<QPointer<QObject>> owners;
    for (const Timer& t : timers_) {
        if (t.id == id && (anyOwner || Matches(t, owner))) {
            owners.push_back(t.owner);
        }
    }
    int fired = 0;
    for (const QPointer<QObject>& o : owners) {
        // An owner that went away during an earlier handler has no timer left; a null owner
        // then finds only a timer that never had one.
        const Timer* timer = Find(o.data(), id);
        if (!timer) {
            continue;
        }
        Handler handler = timer->handler;
        handler(id);
        ++fired;
    }
    if (fired == 0) {
        ADD_FAILURE() << "Fired timer " << id << ", which does not run";
    }
    return fired;
}

int ManualTimers::RunningCount(int id) const
{
    return int(std::count_if(timers_.begin(), timers_.end(),
                             [id](const Timer& t) { return t.id == id && (!t.hadOwner || !t.owner.isNull()); }));
}

int ManualTimers::Interval(QObject* owner, int id) const
{
    const Timer* t = Find(owner, id);
    return t ? t->interval : -1;
}

int ManualTimers::StartCount(int id) const
{
    return int(std::count(started_.begin(), started_.end(), id));
}

} // namespace platform::testing_support
