#pragma once
// A notification sink that keeps every notification it receives, in order, and then runs the
// handlers added to it as any sink does. Attach it to a host widget and check what the controls
// below it reported.
#include <string>
#include <vector>

#include "platform/ui/controls/notification_sink.h"

namespace platform::testing_support {

class NotificationLog : public NotificationSink {
public:
    struct Entry {
        int id;
        Notification code;
        NotifyEvent event;
    };

    bool OnNotify(NotifyEvent& event) override;

    const std::vector<Entry>& Entries() const { return entries_; }
    // The received notifications as "id:name", e.g. "1001:KillFocus".
    std::vector<std::string> Lines() const;
    // The same, only those of one code.
    std::vector<int> IdsOf(Notification code) const;
    int Count(int id, Notification code) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

const char* NotificationName(Notification code);

} // namespace platform::testing_support
