/*
 * Answers message boxes without showing any. Show records the request, then goes by the script, or
 * by the allowed texts once the script is empty, and returns a button id. A box that differs from
 * its entry, or a scripted answer its buttons don't offer, adds a test failure and gets the
 * EscapeAnswerOf its buttons. Describe words both the box and the expectation, so that a failure
 * shows them alike.
 */
#include "platform/testing/scripted_messages.h"

#include <algorithm>

#include "platform/testing/visible_windows.h"

namespace platform::testing_support {

namespace {

const char* Name(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::kNone: return "no icon";
    case MessageIcon::kStop: return "stop";
    case MessageIcon::kQuestion: return "question";
    case MessageIcon::kExclamation: return "exclamation";
    case MessageIcon::kInformation: return "information";
    }
    return "?";
}

const char* Name(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::kOk: return "OK";
    case MessageButtons::kOkCancel: return "OK/Cancel";
    case MessageButtons::kAbortRetryIgnore: return "Abort/Retry/Ignore";
    case MessageButtons::kYesNoCancel: return "Yes/No/Cancel";
    case MessageButtons::kYesNo: return "Yes/No";
    case MessageButtons::kRetryCancel: return "Retry/Cancel";
    }
    return "?";
}

} // namespace

std::string Describe(const MessageRequest& request)
{
    return Quoted(request.text) + " titled " + Quoted(request.caption) + " (" + Name(request.icon) + ", " +
        Name(request.buttons) + ", Enter " + std::to_string(DefaultAnswerOf(request)) + ")";
}

ScriptedMessages& ScriptedMessages::Expect(MessageExpectation expectation)
{
    // Copied out first, because the move below may leave the text empty.
    std::string description = Quoted(expectation.text);
    script_.Push(std::move(expectation), description);
    return *this;
}

ScriptedMessages& ScriptedMessages::Expect(const QString& text, int answer)
{
    MessageExpectation e;
    e.text = text;
    e.answer = answer;
    return Expect(std::move(e));
}

ScriptedMessages& ScriptedMessages::Allow(const QString& text, int answer)
{
    allowed_.emplace_back(text, answer);
    return *this;
}

int ScriptedMessages::Show(const MessageRequest& request)
{
    ExpectNoLayout("message box", request.text);
    shown_.push_back(request);
    behind_.push_back(VisibleWindowTitles());
    // While a scripted box is still due, an allowed text gets no special treatment and is held
    // against the script. Allowed entries are not used up, and the first with the same text wins.
    if (script_.Pending() == 0) {
        for (const auto& [text, answer] : allowed_) {
            if (text == request.text) {
                return answer;
            }
        }
    }
    MessageExpectation expected;
    if (!script_.Take(Describe(request), &expected)) {
        return EscapeAnswerOf(request.buttons);
    }
    const MessageExpectation* e = &expected;
    bool matches = e->text == request.text && (!e->caption || *e->caption == request.caption) &&
        (!e->icon || *e->icon == request.icon) && (!e->buttons || *e->buttons == request.buttons) &&
        (!e->defaultAnswer || *e->defaultAnswer == DefaultAnswerOf(request));
    if (!matches) {
        // Unchecked fields are filled in from the request, so the two descriptions differ only in
        // what was checked: an expectation of just a text doesn't seem to ask for another caption.
        MessageRequest wanted{nullptr,
                              e->text,
                              e->caption.value_or(request.caption),
                              e->icon.value_or(request.icon),
                              e->buttons.value_or(request.buttons),
                              e->defaultAnswer.value_or(DefaultAnswerOf(request))};
        ADD_FAILURE() << "Message box " << Describe(request) << " where the script expected " << Describe(wanted);
        return EscapeAnswerOf(request.buttons);
    }
    // The default answer kIdOk fails here on a Yes/No box, which has no OK button.
    std::vector<int> offered = AnswersOf(request.buttons);
    if (std::find(offered.begin(), offered.end(), e->answer) == offered.end()) {
        ADD_FAILURE() << "Scripted answer " << e->answer << " is not a button of " << Describe(request);
        return EscapeAnswerOf(request.buttons);
    }
    // Runs only once the box has passed the checks above.
    if (e->whileShown) {
        e->whileShown();
    }
    return e->answer;
}

} // namespace platform::testing_support
