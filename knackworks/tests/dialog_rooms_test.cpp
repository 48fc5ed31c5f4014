// Every modal dialog of Knackworks opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "knackworks/tests/knackworks_fixture.h"
#include "platform/testing/dialog_rooms.h"

namespace knackworks {
namespace {

using platform::testing_support::ClickButton;
using platform::testing_support::ClickMenuItem;

class KnackworksDialogRooms : public KnackworksTest {};

TEST_F(KnackworksDialogRooms, EveryDialogOpensWithinTheRoom)
{
    ASSERT_TRUE(Start(CopySample()));
    platform::testing_support::ExpectDialogsWithinRooms(
        "knackworks",
        {{QStringLiteral("Change Blob Directory"),
          [this] {
              ClickMenuItem(*frame, {QStringLiteral("Edit"), QStringLiteral("Change Blob Directory...")});
          }},
         {QStringLiteral("About"),
          [this] {
              ClickMenuItem(*frame, {QStringLiteral("Help"), QStringLiteral("About Knackworks...")});
          }},
         {QStringLiteral("a skill's thumb graphic"), [this] {
              // The first skill of the first category.
              ASSERT_TRUE(Tree().SelectItem(Tree().GetChildItem(Tree().GetRootItem())));
              ClickButton(FormControl(SkillForm::kEditThumb));
          }}});
}

} // namespace
} // namespace knackworks
