// Every modal dialog of the level editor opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include "editor/tests/editor_fixture.h"
#include "platform/testing/dialog_rooms.h"

namespace editor {
namespace {

using platform::testing_support::ClickMenuItem;
using platform::testing_support::OpenedDialog;

class EditorDialogRooms : public EditorTest {};

TEST_F(EditorDialogRooms, EveryDialogOpensWithinTheRoom)
{
    CopySample();
    StartAfresh();
    std::vector<OpenedDialog> rows;
    const auto item = [&](const QString& menu, const QString& text) {
        rows.push_back({menu + QStringLiteral(" > ") + text, [this, menu, text] {
                            ClickMenuItem(*Frame(), {menu, text});
                        }});
    };
    for (const char* text :
         {"Edit Physics Heights...", "Clear Excess Map Tiles...", "Erase Map", "Options...", "Grid Options..."}) {
        item(QStringLiteral("Edit"), QString::fromLatin1(text));
    }
    item(QStringLiteral("Special"), QStringLiteral("Set Terrain Physics..."));
    item(QStringLiteral("Help"), QStringLiteral("About Editor..."));
    platform::testing_support::ExpectDialogsWithinRooms("editor", rows);
}

} // namespace
} // namespace editor
