#include <gtest/gtest.h>

#include <QDir>

#include "editorui/companion_file.h"
#include "platform/ui/app/document.h"

using namespace editorui;

namespace {

class PlainDoc : public platform::Document {
public:
    bool OnSaveDocument(const QString&) override { return true; }
};

// The companion's default replaces the extension of the document's file name only; an untitled
// document looks in the working folder under its title.
TEST(CompanionFileTest, DefaultPathAndName)
{
    struct Case {
        const char* path;
        const char* title;
        const char* expectedPath;
        const char* expectedName;
    };
    const Case cases[] = {
        {"/games/items.itm", "items.itm", "/games/items.rpg", "items.rpg"},
        {"/games/items.v2.itm", "items.v2.itm", "/games/items.v2.rpg", "items.v2.rpg"},
        {"/games.d/items", "items", "/games.d/items.rpg", "items.rpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PlainDoc doc;
        doc.SetPathName(c.path, false);
        doc.SetTitle(c.title);
        EXPECT_EQ(CompanionFile::DefaultPath(doc, ".rpg"), c.expectedPath);
        EXPECT_EQ(CompanionFile::DefaultName(doc, ".rpg"), c.expectedName);
    }
    PlainDoc untitled;
    untitled.SetTitle("Untitled");
    EXPECT_EQ(CompanionFile::DefaultPath(untitled, ".veh"), QDir::currentPath() + "/Untitled.veh");
    EXPECT_EQ(CompanionFile::DefaultName(untitled, ".veh"), "Untitled.veh");
}

// The item and vehicle kinds name their file in the dialog's title and the failure message; the
// messages of a cancelled dialog are the editor's own.
TEST(CompanionFileTest, ItemAndVehicleKindsNameTheirFile)
{
    const CompanionFileKind item = ItemFileKind(QStringLiteral("pick"));
    EXPECT_EQ(item.extension, ".itm");
    EXPECT_EQ(item.filter, "Item Files (*.itm)|*.itm||");
    EXPECT_EQ(item.dialogTitle, "Select the item file (.itm) to open");
    EXPECT_EQ(item.failMessage, "We couldn't load the item file (.itm) for some unknown reason.");
    EXPECT_EQ(item.pickMessage, "pick");
    EXPECT_TRUE(item.keepMessage.isEmpty());

    const CompanionFileKind vehicle = VehicleFileKind(QStringLiteral("pick"), QStringLiteral("keep"));
    EXPECT_EQ(vehicle.extension, ".veh");
    EXPECT_EQ(vehicle.filter, "Vehicle Files (*.veh)|*.veh||");
    EXPECT_EQ(vehicle.dialogTitle, "Select the vehicle file (.veh) to open");
    EXPECT_EQ(vehicle.failMessage, "We couldn't load the vehicle file (.veh) for some unknown reason.");
    EXPECT_EQ(vehicle.keepMessage, "keep");
}

} // namespace
