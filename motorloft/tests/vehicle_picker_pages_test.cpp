/*
 * Checks the combo boxes that pick items and vehicles by name while the record stores ids. SetUp
 * fills the fake host with a few items and one vehicle of each kind; the pages build their lists
 * from it when they are shown or loaded. A recurring rule is that an id without a matching entry
 * gets a line of its own and survives a write. The tests edit vehicles that belong to the host's
 * own set, so a page can leave out the vehicle being edited. Further tests count item file
 * requests and cover id changes, colour boxes, the file name in the group title and the production
 * entries.
 */
#include <QFontMetrics>
#include <QGroupBox>
#include <gtest/gtest.h>

#include <functional>

#include "motorloft/produce_prop_page.h"
#include "motorloft/soccer_prop_page.h"
#include "motorloft/v_item_gen2_prop_page.h"
#include "motorloft/v_item_gen_prop_page.h"
#include "vehicle_page_fixture.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

// The host answers with no items when itemsReadable is false, and the page then shows exactly this
// text, line breaks included.
const QString kItemStop = QStringLiteral(
    "Since we couldn't open the item file for some reason,\nno item id's will appear in the drop down list "
    "box.\nYou might want to try and fix this before you continue.");

// The ids below are repeated as plain numbers throughout the tests, so changing one here means
// changing the expectations too.
class VehiclePickerPagesTest : public VehiclePageTest {
protected:
    // The name Gun is the beginning of Gun Turret, and Gun Turret is added first, so a picker that
    // selected by prefix or kept the order of adding would be caught. Items of different kinds are
    // needed because some lists leave kinds out.
    void SetUp() override
    {
        host.AddItem<ProjectileItem>(20, "Gun Turret");
        host.AddItem<ProjectileItem>(21, "Gun");
        host.AddItem<AmmoItem>(30, "Shells");
        host.AddItem<MultiUseItem>(40, "Mortar");
        host.AddVehicle<CarVehicle>(100, "Jeep");
        host.AddVehicle<DependentVehicle>(500, "Jeep Turret");
        host.AddVehicle<ComputerVehicle>(700, "Bunker");
    }
};

TEST_F(VehiclePickerPagesTest, GeneralOneItemListsAndTheirExtraLines)
{
    using P = VItemGenPropPage;
    // The downcast holds because SetUp adds 100 as a CarVehicle. The reference points into the
    // host's set, so writes change the vehicle in the set itself.
    CarVehicle& jeep = static_cast<CarVehicle&>(*host.vehicles.FindById(100));
    jeep.pickupItemId = -1;
    jeep.explodeItemId = 30; // Ammo: not in the explode list
    jeep.dropItemId = 0;
    Open<P>(jeep, false);
    EXPECT_EQ(Shown(P::kPickupCombo), P::kNoPickup);
    EXPECT_EQ(Shown(P::kExplodeCombo), "* 00030 Missing from current item file.");
    EXPECT_EQ(Shown(P::kDropCombo), P::kNoDrop);
    // The line for the absent id comes first, then the line for none, then the names in
    // alphabetical order. Shells is left out as ammo, which is why id 30 counts as missing in this
    // list.
    EXPECT_EQ(Lines(P::kExplodeCombo),
              QStringList({"* 00030 Missing from current item file.", P::kNoExplode, "Gun", "Gun Turret", "Mortar"}));
    EXPECT_EQ(Store(kStoreCompare), 0);

    // The drop list does offer ammo, unlike the explode list.
    Choose(P::kDropCombo, "Shells");
    Choose(P::kPickupCombo, "Gun");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(jeep.dropItemId, 30);
    EXPECT_EQ(jeep.pickupItemId, 21);
    // The line for the missing id was left selected, so the write must keep 30 and not turn it
    // into 0.
    EXPECT_EQ(jeep.explodeItemId, 30);
}

// The embedded page reads no item file when its sheet is first shown, only when a vehicle is
// shown or the page is shown again; the wizard's page reads it at once.
TEST_F(VehiclePickerPagesTest, GeneralOneReadsTheItemFileFromTheFirstVehicleOn)
{
    CarVehicle& jeep = static_cast<CarVehicle&>(*host.vehicles.FindById(100));
    Open<VItemGenPropPage>(jeep, false);
    // Open shows the sheet first and loads the vehicle afterwards. A count of 1 therefore means
    // that the first showing made no request.
    EXPECT_EQ(host.itemRequests, 1);
    ShowAgain();
    EXPECT_EQ(host.itemRequests, 2);

    host.itemRequests = 0;
    // No record is loaded into this sheet, so its single request can only come from creating and
    // showing it. The last constructor argument, true, makes it the wizard's page.
    auto wizard = std::make_unique<PageSheet>();
    auto* page = wizard->AddRecordPage(
        std::make_unique<VItemGenPropPage>(QStringLiteral("General - 1"), wizard.get(), false, &host, true));
    QWidget parent;
    wizard->Create(&parent);
    parent.show();
    RunPosted();
    EXPECT_TRUE(page->HasWindow());
    EXPECT_EQ(host.itemRequests, 1);
}

TEST_F(VehiclePickerPagesTest, GeneralOneReportsTheIdChangeOfAWrite)
{
    CarVehicle& jeep = static_cast<CarVehicle&>(*host.vehicles.FindById(100));
    auto& page = Open<VItemGenPropPage>(jeep, false);
    int idChanged = 0;
    // The page is asked directly because the fixture's Store passes no idChanged argument. An
    // untouched page answers 0 and leaves the flag alone.
    EXPECT_EQ(page.StoreRecord(jeep, kStoreWrite, &idChanged), 0);
    EXPECT_EQ(idChanged, 0);
    Type(VItemGenPropPage::kIdEdit, "101");
    // Comparing finds the new id and answers 1, but the flag stays 0 because the record still has
    // its old id; only the write below sets it.
    EXPECT_EQ(page.StoreRecord(jeep, kStoreCompare, &idChanged), 1);
    EXPECT_EQ(idChanged, 0);
    EXPECT_EQ(page.StoreRecord(jeep, kStoreWrite, &idChanged), 1);
    EXPECT_EQ(idChanged, 1);
    EXPECT_EQ(jeep.id, 101);
}

TEST_F(VehiclePickerPagesTest, RadarDisplayChoicesEnableTheColourBoxes)
{
    using P = VItemGenPropPage;
    CarVehicle& jeep = static_cast<CarVehicle&>(*host.vehicles.FindById(100));
    // 65280 is 0x00ff00, shown with its prefix and six digits. The enemy colour still has its
    // default and shows as -1, not as a hex number.
    jeep.friendlyRadarColor = 65280;
    Open<P>(jeep, false);
    EXPECT_EQ(Text(P::kFriendlyColorEdit), "0x00ff00");
    EXPECT_EQ(Text(P::kEnemyColorEdit), "-1");
    // Reporting the click on a No or Yes button is enough to switch the colour box of its own
    // side; the other side's box must stay as it is.
    Notify(P::kFriendlyNoRadio, platform::Notification::kClicked);
    EXPECT_FALSE(Enabled(P::kFriendlyColorEdit));
    EXPECT_TRUE(Enabled(P::kEnemyColorEdit));
    Notify(P::kFriendlyYesRadio, platform::Notification::kClicked);
    EXPECT_TRUE(Enabled(P::kFriendlyColorEdit));
    Notify(P::kEnemyNoRadio, platform::Notification::kClicked);
    EXPECT_FALSE(Enabled(P::kEnemyColorEdit));
}

TEST_F(VehiclePickerPagesTest, GeneralTwoEmptySlotsBecomeZeroAndMissingIdsStay)
{
    using P = VItemGen2PropPage;
    CarVehicle& jeep = static_cast<CarVehicle&>(*host.vehicles.FindById(100));
    // Three cases side by side: -1 for an empty slot, 42 for an item the file lacks, and 21 for
    // one it has.
    jeep.weaponItemIds = {-1, 42, 21, 0, 0, 0};
    // 500 is a dependent vehicle and may be a child. 700 exists but is a computer vehicle, so the
    // child list treats it as missing.
    jeep.childVehicleIds = {-1, 500, 700, 0, 0, 0, 0, 0};
    jeep.flagCarryRollId = 100;
    Open<P>(jeep);
    // The record itself has changed here although nothing was stored: loading replaces -1 by 0.
    // Code that loads a vehicle into this page must expect that.
    EXPECT_EQ(jeep.weaponItemIds[0], 0);
    EXPECT_EQ(jeep.childVehicleIds[0], 0);
    EXPECT_EQ(Shown(P::kItemCombos[0]), "* None Selected");
    EXPECT_EQ(Shown(P::kItemCombos[1]), "* 00042 Missing from current item file.");
    EXPECT_EQ(Shown(P::kItemCombos[2]), "Gun");
    EXPECT_EQ(Shown(P::kChildCombos[1]), "Jeep Turret");
    // A child that is no dependent vehicle, and the vehicle naming itself.
    EXPECT_EQ(Shown(P::kChildCombos[2]), "* 00700 Missing from current vehicle file.");
    EXPECT_EQ(Shown(P::kFlagRollCombo), "* 00100 Missing from current vehicle file.");
    // The jeep is absent from its own list, while vehicles of the other kinds are offered.
    EXPECT_EQ(Lines(P::kFlagArmorCombo), QStringList({"* None Selected", "Bunker", "Jeep Turret"}));
    EXPECT_EQ(Text(P::kInventoryGroup), "Inventory Assignments - Item Id's from file /games/kestrion.itm");
    // The zeros were put into the record during loading, so they do not count as an edit.
    EXPECT_EQ(Store(kStoreCompare), 0);

    // Going to another line and back shows that the missing line stays in the list and still
    // stands for 42.
    Choose(P::kItemCombos[1], "Mortar");
    Choose(P::kItemCombos[1], "* 00042 Missing from current item file.");
    Choose(P::kChildCombos[7], "Jeep Turret");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(jeep.weaponItemIds[1], 42);
    EXPECT_EQ(jeep.childVehicleIds[7], 500);
}

// A long folder path gives way to the item file's name, which always shows; the tooltip holds
// the whole path.
TEST_F(VehiclePickerPagesTest, GeneralTwoNamesTheItemFileOfALongPath)
{
    using P = VItemGen2PropPage;
    // The path has to be too long for the group box, or the title would not need shortening and
    // the checks below would prove little.
    host.itemPath = QStringLiteral("/home/designer/projects/kestrion/content/vehicles/items-of-the-second-season/"
                                   "kestrion-season-two.itm");
    Open<P>(static_cast<CarVehicle&>(*host.vehicles.FindById(100)));
    auto* group = Page().ItemAs<QGroupBox>(P::kInventoryGroup);
    ASSERT_TRUE(group);
    const QString title = group->title();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Inventory Assignments - Item Id's from file /")))
        << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral("/kestrion-season-two.itm"))) << title.toStdString();
    // The width is measured in the group's own font, and 16 pixels are kept free for the frame
    // around the title.
    EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(title), group->width() - 16) << title.toStdString();
    EXPECT_EQ(group->toolTip(), QStringLiteral("Inventory Assignments - Item Id's from file ") + host.itemPath);
}

TEST_F(VehiclePickerPagesTest, AnUnreadableItemFileIsReportedAtEveryShowing)
{
    host.itemsReadable = false;
    CarVehicle& jeep = static_cast<CarVehicle&>(*host.vehicles.FindById(100));
    jeep.weaponItemIds[0] = 21;
    // The page is shown, then the vehicle loaded into it.
    services.messages.Expect(kItemStop).Expect(kItemStop);
    // Both messages are queued beforehand because Open causes both of them before it returns.
    Open<VItemGen2PropPage>(jeep);
    // Without an item list even the valid id 21 shows as missing, yet it must stay in the record;
    // the comparison at the end confirms that.
    EXPECT_EQ(Shown(VItemGen2PropPage::kItemCombos[0]), "* 00021 Missing from current item file.");
    services.messages.Expect(kItemStop);
    ShowAgain();
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(VehiclePickerPagesTest, SoccerOffersEveryOtherVehicle)
{
    using P = SoccerPropPage;
    auto& bunker = static_cast<ComputerVehicle&>(*host.vehicles.FindById(700));
    // One id that the file has and one that it lacks, so the page must find a name for the first
    // and build a missing line for the second.
    bunker.soccerCarryRollId = 100;
    bunker.soccerCarryArmorId = 300;
    Open<P>(bunker);
    // The edited Bunker is left out, but the other vehicles are offered whatever their kind.
    EXPECT_EQ(Lines(P::kRollCombo), QStringList({"* None Selected", "Jeep", "Jeep Turret"}));
    EXPECT_EQ(Shown(P::kRollCombo), "Jeep");
    EXPECT_EQ(Shown(P::kArmorCombo), "* 00300 Missing from current vehicle file.");
    Choose(P::kRollCombo, "Jeep Turret");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(bunker.soccerCarryRollId, 500);
    EXPECT_EQ(bunker.soccerCarryArmorId, 300);
}

TEST_F(VehiclePickerPagesTest, ProducePickersSelectByIdAndViewingChangesNoId)
{
    using P = ProducePropPage;
    auto& bunker = static_cast<ComputerVehicle&>(*host.vehicles.FindById(700));
    // The sign of producedId tells the two kinds apart: 21 is an item, and a negative number is a
    // vehicle with that id, so -12 means vehicle 12.
    bunker.production[0].producedId = 21; // Gun, whose name begins Gun Turret's
    bunker.production[0].playerItemId = 21;
    bunker.production[0].teamItemId = 0;
    bunker.production[1].producedId = -12; // a vehicle the file lacks
    bunker.production[1].playerItemId = 99;
    Open<P>(bunker);
    EXPECT_EQ(Lines(P::kProducedCombo),
              QStringList({"* None selected", "I Gun", "I Gun Turret", "I Mortar", "I Shells", "V Bunker", "V Jeep",
                           "V Jeep Turret"}));
    EXPECT_EQ(Shown(P::kProducedCombo), "I Gun");
    EXPECT_EQ(Shown(P::kPlayerItemCombo), "Gun");
    EXPECT_EQ(Shown(P::kTeamItemCombo), "* None selected");
    Choose(P::kEntryCombo, "2");
    // The missing line shows the signed number padded to five characters, -0012, and the sign also
    // decides that the vehicle file is named and not the item file.
    EXPECT_EQ(Shown(P::kProducedCombo), "* -0012 Missing from current vehicle file.");
    EXPECT_EQ(Shown(P::kPlayerItemCombo), "* 00099 Missing from current item file.");
    Choose(P::kEntryCombo, "1");
    EXPECT_EQ(Store(kStoreCompare), 0);
    // Visiting entry 2 and returning stores the controls of both entries along the way. The answer
    // 0 shows that this altered nothing, including the ids without a match.
    EXPECT_EQ(Store(kStoreWrite), 0);
    EXPECT_EQ(bunker.production[0].producedId, 21);
    EXPECT_EQ(bunker.production[1].producedId, -12);

    Choose(P::kProducedCombo, "I Gun Turret");
    Choose(P::kPlayerItemCombo, "* None selected");
    Choose(P::kTeamItemCombo, "Shells");
    // Leaving entry 1 must keep its three new choices, since the write below happens while entry 3
    // is shown.
    Choose(P::kEntryCombo, "3");
    Choose(P::kProducedCombo, "V Jeep");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(bunker.production[0].producedId, 20);
    EXPECT_EQ(bunker.production[0].playerItemId, 0);
    EXPECT_EQ(bunker.production[0].teamItemId, 30);
    // Entry 3 is production[2], and choosing the Jeep with id 100 stores -100.
    EXPECT_EQ(bunker.production[2].producedId, -100);
    EXPECT_EQ(bunker.production[1].producedId, -12);
    EXPECT_EQ(bunker.production[1].playerItemId, 99);
}

TEST_F(VehiclePickerPagesTest, ProduceEntriesSwitchAndTextsCompareExactly)
{
    using P = ProducePropPage;
    auto& bunker = static_cast<ComputerVehicle&>(*host.vehicles.FindById(700));
    bunker.production[0].title = "Build Jeep";
    auto& page = Open<P>(bunker);
    // The 250 belongs to entry 1 and must be kept by the switch; the 0 shown afterwards is entry
    // 5's own cash cost.
    Type(P::kCashCostEdit, "250");
    Choose(P::kEntryCombo, "5");
    // The combo box counts from 1 and CurrentEntry from 0.
    EXPECT_EQ(page.CurrentEntry(), 4);
    EXPECT_EQ(Text(P::kCashCostEdit), "0");
    Type(P::kTitleEdit, "Make \"Gun\"");
    Type(P::kQuantityEdit, "-3");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(bunker.production[0].cashCost, 250);
    // Titles get the same treatment of quotes as event texts: double quotes are stored as single
    // ones.
    EXPECT_EQ(bunker.production[4].title, "Make 'Gun'");
    EXPECT_EQ(bunker.production[4].quantity, -3);

    // Every showing starts again at entry 1; a change of letter case alone is a change.
    ShowAgain();
    EXPECT_EQ(page.CurrentEntry(), 0);
    EXPECT_EQ(Shown(P::kEntryCombo), "1");
    // The stored title is Build Jeep, so a comparison that ignored letter case would answer 0 here
    // and lose the edit.
    Type(P::kTitleEdit, "build jeep");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(bunker.production[0].title, "build jeep");
}

} // namespace

} // namespace motorloft
