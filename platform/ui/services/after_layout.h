#pragma once
// While a layout runs (a sheet's windows built or laid out again, a page built or shown, panes
// shared out), nothing may open a modal window or run an event loop: that loop would run posted
// layout work over windows half built. What such work needs from the user waits here until the
// outermost layout has ended, and is then run from the event loop, in the order it was asked.
#include <QString>
#include <functional>

class QObject;

namespace platform {

// Marks a layout for as long as it lives; layouts nest.
class LayoutScope {
public:
    LayoutScope();
    ~LayoutScope();
    LayoutScope(const LayoutScope&) = delete;
    LayoutScope& operator=(const LayoutScope&) = delete;
};

bool InLayout();

// Runs `work` at once when no layout runs; else once the outermost layout has ended, posted to
// the event loop. Work asked again under the same non-empty `key` while it waits runs once. Work
// whose `context` is gone by then is dropped.
void AfterLayout(const QObject* context, const QString& key, std::function<void()> work);
// Whether work of `key` waits.
bool WaitsAfterLayout(const QString& key);
// Runs `done` once nothing waits any more: at once when nothing does and no layout runs, else
// after the last piece that waits now or is asked for meanwhile.
void WhenSettled(std::function<void()> done);

} // namespace platform
