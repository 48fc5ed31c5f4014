#pragma once
// Message boxes answered from a script: each expected box names what it must show and the
// button pressed. A box nobody expected, or one that differs from the script, fails the test
// and answers as if closed without a choice.
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/testing/answer_queue.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/message_service.h"

namespace platform::testing_support {

struct MessageExpectation {
    QString text;
    std::optional<QString> caption{};        // unchecked when not given
    std::optional<MessageIcon> icon{};       // unchecked when not given
    std::optional<MessageButtons> buttons{}; // unchecked when not given
    int answer = kIdOk;                      // the pressed button's id
    std::optional<int> defaultAnswer{};      // the button Enter presses; unchecked when not given
    std::function<void()> whileShown{};      // runs while the box shows, before the answer
};

class ScriptedMessages : public MessageService {
public:
    ScriptedMessages() : script_("message box") {}

    ScriptedMessages& Expect(MessageExpectation expectation);
    // The next box shows exactly `text`; `answer` is pressed.
    ScriptedMessages& Expect(const QString& text, int answer = kIdOk);
    // A box showing exactly `text` may come at any time, nothing else scripted being due, any
    // number of times (random sequences of actions): `answer` is pressed.
    ScriptedMessages& Allow(const QString& text, int answer);

    int Show(const MessageRequest& request) override;
    void Beep() override { ++beeps_; }

    const std::vector<MessageRequest>& Shown() const { return shown_; }
    // The titles of the windows on screen as each box came up (VisibleWindowTitles).
    const std::vector<QStringList>& WindowsBehind() const { return behind_; }
    int BeepCount() const { return beeps_; }
    size_t Pending() const { return script_.Pending(); }
    void VerifyAllUsed() { script_.VerifyAllUsed(); }

private:
    AnswerQueue<MessageExpectation> script_;
    std::vector<std::pair<QString, int>> allowed_;
    std::vector<MessageRequest> shown_;
    std::vector<QStringList> behind_;
    int beeps_ = 0;
};

std::string Describe(const MessageRequest& request);

} // namespace platform::testing_support
