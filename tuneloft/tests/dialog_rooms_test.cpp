// Tuneloft's one dialog of its own opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "platform/testing/dialog_rooms.h"
#include "tuneloft/tests/tuneloft_fixture.h"

namespace tuneloft {
namespace {

class TuneloftDialogRooms : public TuneloftTest {};

TEST_F(TuneloftDialogRooms, EveryDialogOpensWithinTheRoom)
{
    Start();
    platform::testing_support::ExpectDialogsWithinRooms(
        "tuneloft", {{QStringLiteral("About"), [this] {
                          platform::testing_support::ClickMenuItem(
                              *Frame(), {QStringLiteral("Help"), QStringLiteral("About Tuneloft...")});
                      }}});
}

} // namespace
} // namespace tuneloft
