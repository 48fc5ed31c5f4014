#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/testing/ui_test.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/services.h"

namespace platform::testing_support {
namespace {

class ScriptedMessagesTest : public UiTest {};

// One box and the script entry it meets; `answer` is what ShowMessage must return, which on a
// mismatch is not the scripted answer.
struct MessageCase {
    const char* name;
    MessageRequest shown;
    MessageExpectation scripted;
    int answer;
    const char* failure; // empty when the box matches the script
};

TEST_F(ScriptedMessagesTest, AnswersWhatTheScriptSaysAndFailsOnAnyDifference)
{
    const MessageRequest question{nullptr, "Save changes?", "Gearsmith", MessageIcon::kQuestion,
                                  MessageButtons::kYesNoCancel};
    // Empty braces leave a part unchecked. The four "other" rows each script one part differently
    // from `question`, so only that part can cause the failure; they answer kIdCancel although
    // kIdYes is scripted.
    const MessageCase cases[] = {
        {"every part matches",
         question,
         {"Save changes?", QString("Gearsmith"), MessageIcon::kQuestion, MessageButtons::kYesNoCancel, kIdNo},
         kIdNo,
         ""},
        {"only the text is checked", question, {"Save changes?", {}, {}, {}, kIdYes}, kIdYes, ""},
        {"other text", question, {"Save?", {}, {}, {}, kIdYes}, kIdCancel, "where the script expected"},
        {"other caption",
         question,
         {"Save changes?", QString("Error"), {}, {}, kIdYes},
         kIdCancel,
         "where the script expected"},
        {"other icon",
         question,
         {"Save changes?", {}, MessageIcon::kStop, {}, kIdYes},
         kIdCancel,
         "where the script expected"},
        {"other buttons",
         question,
         {"Save changes?", {}, {}, MessageButtons::kYesNo, kIdYes},
         kIdCancel,
         "where the script expected"},
        {"answer the box does not offer",
         {nullptr, "Done", "Error", MessageIcon::kStop, MessageButtons::kOk},
         {"Done", {}, {}, {}, kIdNo},
         kIdOk,
         "is not a button"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.Expect(c.scripted);
        int answer = 0;
        auto show = [&] {
            // ShowMessage takes the buttons before the icon, while MessageRequest lists the icon
            // first.
            answer = ShowMessage(c.shown.owner, c.shown.text, c.shown.caption, c.shown.buttons, c.shown.icon);
        };
        // A matching row runs bare, so that a failure reported by the box fails this test too.
        if (*c.failure) {
            EXPECT_NONFATAL_FAILURE(show(), c.failure);
        } else {
            show();
        }
        EXPECT_EQ(answer, c.answer);
        // A mismatch also uses up its entry; a leftover would be compared with the next row's box.
        EXPECT_EQ(services.messages.Pending(), 0u);
    }
    EXPECT_EQ(services.messages.Shown().size(), std::size(cases));
}

TEST_F(ScriptedMessagesTest, UnexpectedBoxFailsAndAnswersLikeClosingIt)
{
    // Closing a box answers Cancel where it is offered, No for Yes/No and OK for a lone OK button.
    const std::pair<MessageButtons, int> cases[] = {
        {MessageButtons::kOk, kIdOk},
        {MessageButtons::kOkCancel, kIdCancel},
        {MessageButtons::kYesNo, kIdNo},
        {MessageButtons::kYesNoCancel, kIdCancel},
        {MessageButtons::kRetryCancel, kIdCancel},
    };
    for (auto [buttons, escape] : cases) {
        int answer = 0;
        EXPECT_NONFATAL_FAILURE(answer = ShowMessage(nullptr, "Surprise", "Error", buttons, MessageIcon::kStop),
                                "Unexpected message box: \"Surprise\" titled \"Error\"");
        EXPECT_EQ(answer, escape);
    }
}

TEST_F(ScriptedMessagesTest, AnswersAreUsedInOrderAndLeftoversFail)
{
    services.messages.Expect("First", kIdOk).Expect("Second", kIdRetry).Expect("Third", kIdOk);
    EXPECT_EQ(ShowMessage(nullptr, "First", "T"), kIdOk);
    EXPECT_EQ(ShowMessage(nullptr, "Second", "T", MessageButtons::kRetryCancel), kIdRetry);
    // Verifying also empties the queue, so the fixture's own check at teardown does not report
    // "Third" again.
    EXPECT_NONFATAL_FAILURE(services.messages.VerifyAllUsed(), "never came: \"Third\"");
    EXPECT_EQ(services.messages.Pending(), 0u);
}

TEST_F(ScriptedMessagesTest, BeepsAreCountedWithoutAScript)
{
    Beep();
    Beep();
    EXPECT_EQ(services.messages.BeepCount(), 2);
    // A beep is counted apart from the boxes and needs no expectation.
    EXPECT_TRUE(services.messages.Shown().empty());
}

} // namespace
} // namespace platform::testing_support
