#include "platform/ui/controls/focus_tracker.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

namespace {

FocusTracker* g_tracker = nullptr;

} // namespace

QWidget* ControlOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (ControlIdOf(w) != kNoControlId) {
            return w;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

void FocusTracker::Ensure()
{
    if (!g_tracker) {
        g_tracker = new FocusTracker;
    }
}

FocusTracker::FocusTracker() : QObject(qApp)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusTracker::OnFocusChanged);
    connect(this, &QObject::destroyed, [] { g_tracker = nullptr; });
}

QWidget* FocusTracker::HolderOf(const QWidget* window)
{
    if (!g_tracker) {
        return nullptr;
    }
    for (const Holder& h : g_tracker->holders_) {
        if (h.window == window) {
            return h.control;
        }
    }
    return nullptr;
}

QPointer<QWidget>* FocusTracker::Slot(QWidget* window)
{
    std::erase_if(holders_, [](const Holder& h) { return h.window.isNull(); });
    for (Holder& h : holders_) {
        if (h.window == window) {
            return &h.control;
        }
    }
    holders_.push_back({window, nullptr});
    return &holders_.back().control;
}

void FocusTracker::OnFocusChanged(QWidget*, QWidget* now)
{
    // Leaving for nothing or for another window (a popup, a message box) keeps the holder.
    if (!now) {
        return;
    }
    QWidget* window = now->window();
    QWidget* control = ControlOf(now);
    QPointer<QWidget>* slot = Slot(window);
    QPointer<QWidget> previous = *slot;
    if (previous == control) {
        return;
    }
    // While the old control hears of its loss (its handler may move the focus again), the
    // window has no holder; the new control hears of its gain only if it still has the focus.
    *slot = nullptr;
    if (previous) {
        SendNotification(previous, Notification::kKillFocus);
    }
    slot = Slot(window);
    if (!*slot && control && ControlOf(QApplication::focusWidget()) == control) {
        *slot = control;
        SendNotification(control, Notification::kSetFocus);
    }
}

} // namespace platform
