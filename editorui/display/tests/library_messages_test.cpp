/*
 * Checks where the library's messages go: to the message service while an owner object lives, and
 * back to the earlier sink or to standard error once it is destroyed. A recording sink is
 * installed first, so the test can tell whether a report went past the service.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "editorui/display/library_messages.h"
#include "library/message_box.h"
#include "library/message_sink.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/dialog_result.h"

using namespace library;
using namespace editorui::display;

namespace {

using platform::testing_support::MessageExpectation;

class LibraryMessagesTest : public platform::testing_support::UiTest {};

// Reports and the library's own boxes become message boxes of the service while the owner
// lives; then what was installed before is back.
TEST_F(LibraryMessagesTest, ReportsAndBoxesReachTheMessageServiceWhileTheOwnerLives)
{
    std::vector<std::string> before;
    // The answer 7 differs from the service's OK, so the return value alone tells which sink took
    // a report.
    const MessageSink previous = SetMessageSink([&](const char* text) {
        before.push_back(text);
        return 7;
    });
    auto owner = std::make_unique<QObject>();
    InstallLibraryMessages(owner.get());

    // Expected boxes are queued before the calls. A report has the application's name as title,
    // while the library's own boxes keep theirs; a warning shows the exclamation icon and an error
    // the stop icon.
    services.messages.Expect(MessageExpectation{
        "The level file /tmp/a b.lvl is damaged and was not read: short.", QCoreApplication::applicationName(),
        platform::MessageIcon::kExclamation, platform::MessageButtons::kOk, platform::kIdOk});
    services.messages.Expect(
        MessageExpectation{"Out of memory (Resize)", QStringLiteral("Error"), platform::MessageIcon::kExclamation});
    services.messages.Expect(MessageExpectation{"No device", QStringLiteral("Display"), platform::MessageIcon::kStop});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReportMessage("The level file %s is damaged and was not read: %s.", "/tmp/a b.lvl", "short"),
              platform::kIdOk);
    ShowMessageBox("Out of memory (Resize)", "Error", MessageIcon::Warning);
    ShowMessageBox("No device", "Display", MessageIcon::Error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(before.empty());

    owner.reset();
    EXPECT_EQ(ReportMessage("after"), 7);
    EXPECT_EQ(before, (std::vector<std::string>{"after"}));
    ::testing::internal::CaptureStderr();
    ShowMessageBox("Lost", "Error", MessageIcon::Warning);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Lost\n");
    // The recording sink refers to a local vector, so it must not stay installed after the test
    // returns.
    SetMessageSink(previous);
}

} // namespace
