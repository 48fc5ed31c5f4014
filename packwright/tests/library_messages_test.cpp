#include <gtest/gtest.h>

#include "library/message_box.h"
#include "library/message_sink.h"
#include "packwright_fixture.h"

using namespace library;

namespace packwright {
namespace {

using platform::testing_support::MessageExpectation;
using LibraryMessagesTest = PackwrightTest;

// Packwright's own start reads nothing through the library's reporting readers; what the
// library reports once it has started (its display and preview code does) is shown, not lost
// or written to standard error, until the program ends.
TEST_F(LibraryMessagesTest, LibraryReportsAfterStartReachTheUser)
{
    Start();
    services.messages.Expect(MessageExpectation{"The bitmap pal.bmp is damaged: its colours were not used.",
                                                QStringLiteral("Packwright"), platform::MessageIcon::kExclamation});
    services.messages.Expect(
        MessageExpectation{"Out of memory (Resize)", QStringLiteral("Error"), platform::MessageIcon::kExclamation});
    ::testing::internal::CaptureStderr();
    ReportMessage("The bitmap %s is damaged: its colours were not used.", "pal.bmp");
    ShowMessageBox("Out of memory (Resize)", "Error", MessageIcon::Warning);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("Resize"), std::string::npos);

    Stop();
    EXPECT_EQ(ReportMessage("after the end"), 0);
}

} // namespace
} // namespace packwright
