/*
 * Reports clicks and reads or sets the checked button of its Qt group by position, in the order
 * the group lists its buttons; a button without a group counts as a group of one.
 */
#include "platform/ui/controls/radio_button.h"

#include <QButtonGroup>

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    FocusTracker::Ensure();
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(this, Notification::kClicked); });
}

int RadioButton::GroupChoice() const
{
    if (!group()) {
        return isChecked() ? 0 : -1;
    }
    QList<QAbstractButton*> buttons = group()->buttons();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            return int(i);
        }
    }
    return -1;
}

void RadioButton::SetGroupChoice(int index)
{
    QList<QAbstractButton*> buttons = group() ? group()->buttons() : QList<QAbstractButton*>{this};
    bool exclusive = group() && group()->exclusive();
    // Qt refuses to uncheck the checked button of an exclusive group, so clearing with -1 would
    // fail unless exclusivity is lifted for the loop.
    if (exclusive) {
        group()->setExclusive(false);
    }
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        buttons[i]->setChecked(i == index);
    }
    if (exclusive) {
        group()->setExclusive(true);
    }
}

} // namespace platform
