/*
 * Maps a set of message buttons to its answer ids, and picks from that list the answers for Escape
 * and for the default button. The list is never empty, which the calls to front() rely on.
 */
#include "platform/ui/services/message_service.h"

#include "platform/ui/layout/dialog_result.h"

namespace platform {

std::vector<int> AnswersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::kOk: return {kIdOk};
    case MessageButtons::kOkCancel: return {kIdOk, kIdCancel};
    case MessageButtons::kAbortRetryIgnore: return {kIdAbort, kIdRetry, kIdIgnore};
    case MessageButtons::kYesNoCancel: return {kIdYes, kIdNo, kIdCancel};
    case MessageButtons::kYesNo: return {kIdYes, kIdNo};
    case MessageButtons::kRetryCancel: return {kIdRetry, kIdCancel};
    }
    return {kIdOk};
}

int EscapeAnswerOf(MessageButtons buttons)
{
    std::vector<int> answers = AnswersOf(buttons);
    // Cancel is sought before No: kYesNoCancel gives kIdCancel, kYesNo gives kIdNo, and
    // kAbortRetryIgnore, having neither, falls back to kIdAbort.
    for (int wanted : {int(kIdCancel), int(kIdNo)}) {
        for (int a : answers) {
            if (a == wanted) {
                return a;
            }
        }
    }
    return answers.front();
}

int DefaultAnswerOf(const MessageRequest& request)
{
    const std::vector<int> answers = AnswersOf(request.buttons);
    for (int a : answers) {
        if (a == request.defaultAnswer) {
            return a;
        }
    }
    // A requested default that is not among the buttons gives way to the first.
    return answers.front();
}

} // namespace platform
