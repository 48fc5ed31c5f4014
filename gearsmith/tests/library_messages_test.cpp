#include <gtest/gtest.h>

#include "gearsmith_fixture.h"

using namespace library;

namespace gearsmith {
namespace {

using platform::testing_support::MessageExpectation;
using LibraryMessagesTest = GearsmithTest;

// Items whose ids lie outside what the set holds are lines of the open's one message, with the
// values kept otherwise than read; nothing of them goes to the standard error.
TEST_F(LibraryMessagesTest, IdsOutsideTheRangeAreLinesOfTheOneOpenMessage)
{
    const QString path = WriteFile(QStringLiteral("wide.itm"),
                                   "6,v57,6000,  \"Far\",\"Guns\"\r\n"
                                   "6,v57,12,  \"Near\",\"Guns\"\r\n"
                                   "6,v57,-3,  \"Below\",\"Guns\"\r\n");
    services.messages.Expect(MessageExpectation{
        "The file " + path +
            " holds values this editor cannot take as they are:\n"
            "Line 1, item 6000 \"Far\": the id is outside 0 to 5100, the line was not read and a save leaves it out.\n"
            "Line 3, item -3 \"Below\": the id is outside 0 to 5100, the line was not read and a save leaves it out.",
        QStringLiteral("Gearsmith"), platform::MessageIcon::kExclamation});
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, path}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("6000"), std::string::npos);
    services.messages.VerifyAllUsed();
    EXPECT_EQ(Set()->Count(), 1);
    // As the message says: a save leaves those lines out.
    ASSERT_TRUE(Doc()->DoFileSave());
    const QByteArray saved = ReadFile(path);
    EXPECT_TRUE(saved.contains("\"Near\""));
    EXPECT_FALSE(saved.contains("Far") || saved.contains("Below")) << saved.toStdString();
}

// A file of more items than the set holds gives one message naming how many were not read.
TEST_F(LibraryMessagesTest, ItemsBeyondTheCapacityGiveOneMessage)
{
    QByteArray text;
    for (int id = 1; id <= ItemSet::kCapacity + 10; ++id) {
        text += "6,v57," + QByteArray::number(id) + ",\"Gun\",\"Guns\"\r\n";
    }
    const QString path = WriteFile(QStringLiteral("big.itm"), text);
    services.messages.Expect(
        MessageExpectation{"The item file " + path + " holds more than 2000 items: 10 item lines were not read.",
                           QStringLiteral("Gearsmith"), platform::MessageIcon::kExclamation});
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs, path}));
    EXPECT_EQ(Set()->Count(), ItemSet::kCapacity);
}

} // namespace
} // namespace gearsmith
