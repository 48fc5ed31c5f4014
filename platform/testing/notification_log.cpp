/*
 * Keeps a copy of each notification in arrival order and answers questions about the list.
 * OnNotify fills entries_ and then passes the event on to the base sink. The queries walk the list
 * afresh on each call, so after a Clear() they see only what came since.
 */
#include "platform/testing/notification_log.h"

namespace platform::testing_support {

// A code without a case here ends at "?", which Lines() would show as "1001:?".
const char* NotificationName(Notification code)
{
    switch (code) {
    case Notification::kClicked: return "Clicked";
    case Notification::kDoubleClicked: return "DoubleClicked";
    case Notification::kSetFocus: return "SetFocus";
    case Notification::kKillFocus: return "KillFocus";
    case Notification::kChange: return "Change";
    case Notification::kEditChange: return "EditChange";
    case Notification::kSelChange: return "SelChange";
    case Notification::kDropDown: return "DropDown";
    case Notification::kSelChanging: return "SelChanging";
    case Notification::kSelChanged: return "SelChanged";
    case Notification::kItemExpanding: return "ItemExpanding";
    case Notification::kBeginLabelEdit: return "BeginLabelEdit";
    case Notification::kEndLabelEdit: return "EndLabelEdit";
    case Notification::kDeltaPos: return "DeltaPos";
    case Notification::kScroll: return "Scroll";
    case Notification::kDrawItem: return "DrawItem";
    case Notification::kRightClicked: return "RightClicked";
    case Notification::kKeyDown: return "KeyDown";
    case Notification::kSize: return "Size";
    }
    return "?";
}

bool NotificationLog::OnNotify(NotifyEvent& event)
{
    // Stored before the handlers run: the copy keeps the fields as they arrived, whatever a
    // handler then sets in the event, and a notification that a handler sets off is listed after
    // its cause.
    entries_.push_back({event.id, event.code, event});
    return NotificationSink::OnNotify(event);
}

std::vector<std::string> NotificationLog::Lines() const
{
    std::vector<std::string> lines;
    for (const Entry& e : entries_) {
        lines.push_back(std::to_string(e.id) + ":" + NotificationName(e.code));
    }
    return lines;
}

std::vector<int> NotificationLog::IdsOf(Notification code) const
{
    std::vector<int> ids;
    for (const Entry& e : entries_) {
        if (e.code == code) {
            ids.push_back(e.id);
        }
    }
    return ids;
}

int NotificationLog::Count(int id, Notification code) const
{
    int n = 0;
    for (const Entry& e : entries_) {
        // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
        n += e.id == id && e.code == code;
    }
    return n;
}

} // namespace platform::testing_support
