/*
 * Holds work back while a LayoutScope is open and runs it later from the event loop, in the order
 * queued. The end of the outermost scope posts Run, which empties the queue; the WhenSettled
 * callbacks follow once nothing is open, running or waiting. If that is already so, work is called
 * at once. The one Queue has no lock, so callers must keep to one thread.
 */
#include "platform/ui/services/after_layout.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Waiting {
    QPointer<const QObject> context;
    // Tells work given no context, which runs regardless, from work whose context has been
    // deleted, which is dropped: `context` is null in both.
    bool hadContext;
    QString key;
    std::function<void()> work;
};

struct Queue {
    int depth = 0;
    bool posted = false;
    bool running = false;
    std::deque<Waiting> waiting;
    std::vector<std::function<void()>> settled;
};

Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

void Run();

bool Settled()
{
    const Queue& q = TheQueue();
    return q.depth == 0 && !q.running && q.waiting.empty();
}

void RunSettled()
{
    // Taken out first, as a callback may itself call WhenSettled and add to the list.
    std::vector<std::function<void()>> done = std::move(TheQueue().settled);
    TheQueue().settled.clear();
    for (const auto& d : done) {
        d();
    }
}

void Post()
{
    Queue& q = TheQueue();
    if (q.posted || q.waiting.empty() || !QCoreApplication::instance()) {
        return;
    }
    q.posted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &Run, Qt::QueuedConnection);
}

// One piece at a time: a piece that opens a modal window runs the event loop, and what waits
// behind it comes after it, not inside it.
void Run()
{
    Queue& q = TheQueue();
    q.posted = false;
    if (q.running || q.depth > 0) {
        return;
    }
    q.running = true;
    while (!q.waiting.empty() && q.depth == 0) {
        Waiting next = std::move(q.waiting.front());
        q.waiting.pop_front();
        if (next.hadContext && !next.context) {
            continue;
        }
        next.work();
    }
    q.running = false;
    if (Settled()) {
        RunSettled();
    }
    // A Run delivered inside a nested event loop returned at once, so what still waits needs a new
    // one.
    Post();
}

} // namespace

LayoutScope::LayoutScope()
{
    ++TheQueue().depth;
}

LayoutScope::~LayoutScope()
{
    if (--TheQueue().depth == 0) {
        Post();
        if (Settled()) {
            RunSettled();
        }
    }
}

bool InLayout()
{
    return TheQueue().depth > 0;
}

void AfterLayout(const QObject* context, const QString& key, std::function<void()> work)
{
    Queue& q = TheQueue();
    if (q.depth == 0 && !q.running && q.waiting.empty()) {
        work();
        return;
    }
    // Work already waiting under the key keeps its place and the new work is dropped; an empty key
    // never merges.
    if (!key.isEmpty() && WaitsAfterLayout(key)) {
        return;
    }
    q.waiting.push_back(Waiting{context, context != nullptr, key, std::move(work)});
    if (q.depth == 0) {
        Post();
    }
}

void WhenSettled(std::function<void()> done)
{
    if (Settled()) {
        done();
        return;
    }
    TheQueue().settled.push_back(std::move(done));
}

bool WaitsAfterLayout(const QString& key)
{
    for (const Waiting& w : TheQueue().waiting) {
        if (w.key == key) {
            return true;
        }
    }
    return false;
}

} // namespace platform
