#pragma once
// The receiver of control notifications: a table of handlers by (control id, code). A widget
// that hosts controls (a dialog window, a view) is attached to its sink; a control reports to
// the sink of its nearest attached ancestor.
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/ui/controls/notification.h"

namespace platform {

class NotificationSink {
public:
    using Handler = std::function<void(NotifyEvent& event)>;
    using PlainHandler = std::function<void()>;

    NotificationSink() = default;
    virtual ~NotificationSink() = default;
    NotificationSink(const NotificationSink&) = delete;
    NotificationSink& operator=(const NotificationSink&) = delete;

    // Handlers of one (id, code) run in the order they were added.
    void On(int id, Notification code, Handler handler);
    void On(int id, Notification code, PlainHandler handler);
    void On(std::initializer_list<int> ids, Notification code, Handler handler);

    // Runs the handlers of the event's id and code; answers whether there were any.
    virtual bool OnNotify(NotifyEvent& event);
    // Whether a handler of the id and code was added.
    bool Handles(int id, Notification code) const;

    // `host` and the controls below it report to `sink` (null detaches).
    static void Attach(QWidget* host, NotificationSink* sink);
    // The sink of the nearest attached ancestor of `control`, the control itself included.
    static NotificationSink* For(const QWidget* control);

private:
    struct Entry {
        int id;
        Notification code;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

// Fills in the control's id and the control, and hands the event to the control's sink.
// Answers whether a handler ran.
bool SendNotification(QWidget* control, NotifyEvent& event);
// The same for a notification that carries nothing more.
bool SendNotification(QWidget* control, Notification code);

} // namespace platform
