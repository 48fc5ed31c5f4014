#pragma once
// Message boxes: text, caption, icon and buttons in, the pressed button's id out.
#include <QString>
#include <vector>

class QWidget;

namespace platform {

enum class MessageIcon { kNone, kStop, kQuestion, kExclamation, kInformation };
enum class MessageButtons { kOk, kOkCancel, kAbortRetryIgnore, kYesNoCancel, kYesNo, kRetryCancel };

struct MessageRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::kNone;
    MessageButtons buttons = MessageButtons::kOk;
    int defaultAnswer = 0; // the button Enter presses (kIdNo...); 0: the first
};

// The answers a box with these buttons can give (kIdOk, kIdYes...), in button order.
std::vector<int> AnswersOf(MessageButtons buttons);
// What closing the box without a choice answers: Cancel where there is one, else No, else OK.
int EscapeAnswerOf(MessageButtons buttons);
// The button Enter presses: the one asked for when the box has it, else the first.
int DefaultAnswerOf(const MessageRequest& request);

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box modally and answers the id of the pressed button (kIdOk, kIdYes...).
    virtual int Show(const MessageRequest& request) = 0;
    // The default system sound for a refused click.
    virtual void Beep() = 0;
};

} // namespace platform
