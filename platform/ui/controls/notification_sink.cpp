/*
 * Carries a control's event to the handlers its dialog registered. SendNotification stamps the
 * event with the control's id, For climbs the parent widgets to the nearest attached sink, and
 * OnNotify runs the matching handlers before control returns to the sender. The event travels by
 * reference, so the sender can then read what handlers set, such as refuse.
 */
#include "platform/ui/controls/notification_sink.h"

#include <QVariant>
#include <algorithm>

#include "platform/ui/layout/control_lookup.h"

namespace platform {

namespace {

constexpr const char* kSinkProperty = "kesNotificationSink";

} // namespace

void NotificationSink::On(int id, Notification code, Handler handler)
{
    handlers_.push_back({id, code, std::move(handler)});
}

void NotificationSink::On(int id, Notification code, PlainHandler handler)
{
    On(id, code, Handler([h = std::move(handler)](NotifyEvent&) { h(); }));
}

void NotificationSink::On(std::initializer_list<int> ids, Notification code, Handler handler)
{
    for (int id : ids) {
        On(id, code, handler);
    }
}

bool NotificationSink::OnNotify(NotifyEvent& event)
{
    bool ran = false;
    // A handler may add handlers: walk by index over the entries there were at the start.
    size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
        // Every match runs, even after an earlier handler has set refuse.
        if (handlers_[i].id == event.id && handlers_[i].code == event.code) {
            // Called through a copy, because a handler that adds another may make the vector
            // reallocate and destroy the function being run.
            Handler h = handlers_[i].handler;
            h(event);
            ran = true;
        }
    }
    return ran;
}

bool NotificationSink::Handles(int id, Notification code) const
{
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Entry& e) { return e.id == id && e.code == code; });
}

void NotificationSink::Attach(QWidget* host, NotificationSink* sink)
{
    // The host stores a bare pointer and does not own the sink, so detach before the sink is
    // destroyed. An invalid QVariant removes the property, and For then goes on to the parent.
    host->setProperty(kSinkProperty, sink ? QVariant::fromValue(static_cast<void*>(sink)) : QVariant());
}

NotificationSink* NotificationSink::For(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        QVariant v = w->property(kSinkProperty);
        if (v.isValid()) {
            return static_cast<NotificationSink*>(v.value<void*>());
        }
    }
    return nullptr;
}

bool SendNotification(QWidget* control, NotifyEvent& event)
{
    event.id = ControlIdOf(control);
    event.control = control;
    NotificationSink* sink = NotificationSink::For(control);
    return sink && sink->OnNotify(event);
}

bool SendNotification(QWidget* control, Notification code)
{
    NotifyEvent event;
    event.code = code;
    return SendNotification(control, event);
}

} // namespace platform
