#include <gtest/gtest.h>

#include "editorui/blank_prop_sheet.h"
#include "gearsmith_fixture.h"
#include "platform/ui/services/command_ids.h"

using namespace editorui;

namespace gearsmith {
namespace {

const QStringList kTopFolders = {"Ammo Items",          "Control Items", "Item Maker Items", "Multi Items",
                                 "Multi-Use Items",     "Nested Items",  "Projectile Items", "Repair Items",
                                 "Skill Items",         "Unknown",       "Upgrade Items",    "Utility Items",
                                 "Vehicle Maker Items", "Warp Items"};

using ItemTreeTest = GearsmithTest;

// A new file: every kind's folder with its empty "Unknown" folder, in alphabetical order, and the
// blank sheet beside them.
TEST_F(ItemTreeTest, EmptyFileShowsEveryKindWithItsUnknownFolder)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs}));
    EXPECT_EQ(Children({}), kTopFolders);
    for (const QString& folder : kTopFolders) {
        EXPECT_EQ(Children({folder}), QStringList{"Unknown"}) << folder.toStdString();
        EXPECT_TRUE(Children({folder, "Unknown"}).isEmpty());
    }
    EXPECT_TRUE(view->BlankSheet()->Window()->isVisible());
    EXPECT_EQ(view->CategoryList(), std::vector<std::string>{"Unknown"});
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(Doc()->IsFull());
}

// Records sit below their kind and category; categories that differ only in letter case are two
// folders; a nested record goes to "Unknown", which becomes its category.
TEST_F(ItemTreeTest, RecordsByKindAndCategory)
{
    StartOnItems();
    EXPECT_EQ(Children({}), kTopFolders);
    EXPECT_EQ(Children({"Projectile Items"}), (QStringList{"Guns", "Heavy", "Unknown"}));
    EXPECT_EQ(Children({"Projectile Items", "Guns"}), (QStringList{"Arc Cannon", "Blaster"}));
    QStringList ammo = Children({"Ammo Items"});
    EXPECT_TRUE(ammo.contains("Guns") && ammo.contains("guns")) << ammo.join(',').toStdString();
    EXPECT_EQ(Children({"Ammo Items", "guns"}), QStringList{"Shells"});
    EXPECT_EQ(Children({"Multi-Use Items", "Unknown"}), QStringList{"Medkit"});
    EXPECT_EQ(Children({"Nested Items", "Unknown"}), QStringList{"Extra items"});
    EXPECT_EQ(Set()->FindById(990)->category, "Unknown");
    EXPECT_FALSE(Doc()->IsModified());
    // Every distinct category once, "Unknown" among them; the list is made before the tree, so the
    // nested record's own category as read (empty) is one of them.
    std::vector<std::string> categories = view->CategoryList();
    std::sort(categories.begin(), categories.end());
    EXPECT_EQ(categories,
              (std::vector<std::string>{"", "Cash", "Gadgets", "Guns", "Heavy", "Makers", "Repairs", "Skills", "Travel",
                                        "Unknown", "Upgrades", "Vehicles", "guns"}));
}

// A record loads into its kind's sheet; a folder brings the blank sheet back without a store.
TEST_F(ItemTreeTest, SelectionShowsTheKindSheetOrTheBlankSheet)
{
    StartOnItems();
    NestedItemSheet* nested = view->NestedSheet();
    BlankPropSheet* blank = view->BlankSheet();
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
    EXPECT_TRUE(nested->Window()->isVisible());
    EXPECT_FALSE(blank->Window()->isVisible());
    EXPECT_EQ(nested->Page().NestedFileName(), "extra.itm");
    EXPECT_EQ(view->IsRecordSelected(), 1);
    for (const QStringList& open :
         {QStringList{"Projectile Items"}, QStringList{"Projectile Items", "Guns"}, QStringList{"Ammo Items"},
          QStringList{"Nested Items"}, QStringList{"Nested Items", "Unknown"}}) {
        Tree().Expand(Node(open), platform::TreeControl::Expansion::kExpand);
    }
    ShowAndGrab(*frame, "gearsmith_nested");

    for (const QStringList& folder : {QStringList{"Nested Items"}, QStringList{"Nested Items", "Unknown"}}) {
        ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
        ASSERT_TRUE(Tree().SelectItem(Node(folder)));
        EXPECT_TRUE(blank->Window()->isVisible());
        EXPECT_FALSE(nested->Window()->isVisible());
        EXPECT_EQ(view->IsRecordSelected(), 0);
    }
    EXPECT_FALSE(Doc()->IsModified());

    // A new document shows the blank sheet again.
    ASSERT_TRUE(Tree().SelectItem(Node({"Nested Items", "Unknown", "Extra items"})));
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileNew));
    EXPECT_TRUE(blank->Window()->isVisible());
    EXPECT_FALSE(nested->Window()->isVisible());
    EXPECT_EQ(Set()->Count(), 0);
}

// The window is sized to the tree and the sheets alone, whatever file is open.
TEST_F(ItemTreeTest, LayoutDependsOnTheSheetsAlone)
{
    ASSERT_TRUE(Start({QStringLiteral("-b:") + blobs}));
    const QSize empty = frame->size();
    const QRect layout = view->GetLayoutSize();
    // The widest sheet: one whose page grew for the texts it shows whole is wider than the blank.
    const QSize sheets = view->Embedded().Size();
    EXPECT_EQ(sheets, sheets.expandedTo(view->BlankSheet()->Window()->size()));
    EXPECT_EQ(layout.width(), Tree().width() + sheets.width() + 30);
    EXPECT_EQ(layout.height(), sheets.height() + 20);
    EXPECT_EQ(view->size(), layout.size());
    app.reset();
    StartOnItems();
    EXPECT_EQ(frame->size(), empty);
}

} // namespace
} // namespace gearsmith
