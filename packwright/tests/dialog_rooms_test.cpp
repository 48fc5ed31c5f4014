// Every modal dialog of Packwright opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "packwright/packwright_prompts.h"
#include "packwright/tests/packwright_fixture.h"
#include "platform/ui/services/file_path.h"
#include "platform/testing/dialog_rooms.h"

namespace packwright {
namespace {

using platform::testing_support::ClickMenuItem;

class PackwrightDialogRooms : public PackwrightTest {};

TEST_F(PackwrightDialogRooms, EveryDialogOpensWithinTheRoom)
{
    Start({WriteArchive(QStringLiteral("props.blo"), {{"crate.cfs", "crate"}, {"barrel.cfs", "barrel"}})});
    const QString file = QStringLiteral("File");
    platform::testing_support::ExpectDialogsWithinRooms(
        "packwright",
        {{QStringLiteral("Extract File(s)"),
          [=, this] {
              List()->selectAll();
              ClickMenuItem(*Frame(), {file, QStringLiteral("Extract File(s)...")});
          }},
         // Asked for each member whose file the extraction finds in the folder.
         {QStringLiteral("the overwrite prompt"),
          [this] {
              PackwrightPrompts(Frame()).ConfirmOverwrite(platform::ToFilePath(Path(QStringLiteral("crate.cfs"))));
          }},
         {QStringLiteral("About"), [this] {
              ClickMenuItem(*Frame(), {QStringLiteral("Help"), QStringLiteral("About Packwright...")});
          }}});
}

} // namespace
} // namespace packwright
