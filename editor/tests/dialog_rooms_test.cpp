// Every modal dialog of the level editor opens within the smallest rooms it is used in.
#include <gtest/gtest.h>

#include <QTest>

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
    for (const char* text : {"Edit Physics Heights...", "Erase Map", "Options...", "Grid Options..."}) {
        item(QStringLiteral("Edit"), QString::fromLatin1(text));
    }
    // Clearing the excess asks about the tiles outside a band: the floor layer chosen in the palette
    // and a band dragged over the map first.
    rows.push_back({QStringLiteral("Edit > Clear Excess Map Tiles..."), [this] {
                        QTest::mouseClick(Frame()->Palette()->Button(CFSViewerPane::kFloors), Qt::LeftButton);
                        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(24, 24));
                        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(56, 56));
                        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(56, 56));
                        ClickMenuItem(*Frame(), {QStringLiteral("Edit"), QStringLiteral("Clear Excess Map Tiles...")});
                    }});
    item(QStringLiteral("Special"), QStringLiteral("Set Terrain Physics..."));
    item(QStringLiteral("Help"), QStringLiteral("About Editor..."));
    platform::testing_support::ExpectDialogsWithinRooms("editor", rows);
}

} // namespace
} // namespace editor
