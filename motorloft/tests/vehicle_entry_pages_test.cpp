/*
 * Works the controls that depend on one another: a combo box that switches one set of edits
 * between terrains, check boxes and an id that enable further edits, and buttons that open a modal
 * logic editor. The tests open a page over a local vehicle record, act as a user would, and then
 * look at the controls, the record or both. The fixture keeps only a pointer to that record and
 * Store writes through it, so the record has to live as long as the test uses the sheet.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "motorloft/car_prop_page.h"
#include "motorloft/comp_prop_page.h"
#include "motorloft/v_item_gen2_prop_page.h"
#include "platform/ui/layout/dialog_result.h"
#include "vehicle_page_fixture.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

class VehicleEntryPagesTest : public VehiclePageTest {};

using C = CarPropPage;

TEST_F(VehicleEntryPagesTest, CarTerrainEntriesSwitchWithoutLosingEdits)
{
    CarVehicle car;
    // Two entries are marked before the page opens, so 55 in edit 2 later proves that terrain 5
    // fills the shared edits.
    car.terrains[7].rollAllowed = -1;
    car.terrains[5].rollThrust = 55;
    auto& page = Open<C>(car);
    EXPECT_EQ(Shown(C::kTerrainCombo), "0");
    Choose(C::kTerrainCombo, "3");
    Type(C::kTerrainEdits[2], "33");
    // The switch must put 33 aside for terrain 3 before the same edits take terrain 5's values, or
    // going back would show the old text.
    Choose(C::kTerrainCombo, "5");
    EXPECT_EQ(Text(C::kTerrainEdits[2]), "55");
    Choose(C::kTerrainCombo, "3");
    EXPECT_EQ(Text(C::kTerrainEdits[2]), "33");
    Choose(C::kTerrainCombo, "7");
    EXPECT_EQ(Text(C::kTerrainEdits[0]), "-1");
    Choose(C::kTerrainCombo, "3");

    // Stored while terrain 3 is still shown, with an edit not yet switched away from.
    Type(C::kTerrainEdits[4], "3000");
    // The write has to gather both kinds of edit: 33 was put aside by a switch, while 3000 is
    // still only in its box.
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(car.terrains[3].rollThrust, 33);
    EXPECT_EQ(car.terrains[3].rollTopSpeed, 3000);
    EXPECT_EQ(car.terrains[5].rollThrust, 55);
    EXPECT_EQ(car.terrains[7].rollAllowed, -1);

    // Another showing, or another vehicle, starts at terrain 0 again.
    ShowAgain();
    EXPECT_EQ(page.CurrentTerrain(), 0);
    EXPECT_EQ(Shown(C::kTerrainCombo), "0");
    Choose(C::kTerrainCombo, "3");
    CarVehicle other;
    sheet->LoadRecord(other);
    // Loading alone resets the entry. Edit 2 showed 33 for the first car's terrain 3 and now shows
    // the -1 of the new car's terrain 0.
    EXPECT_EQ(page.CurrentTerrain(), 0);
    EXPECT_EQ(Text(C::kTerrainEdits[2]), "-1");
}

TEST_F(VehicleEntryPagesTest, PortalGravityIsStoredAsZeroOrOne)
{
    CarVehicle car;
    Open<C>(car);
    Type(C::kPortalGravityEdit, "5");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(car.portalGravity, 1);
    // Loading the record again replaces the typed 5 by the stored 1.
    sheet->LoadRecord(car);
    EXPECT_EQ(Text(C::kPortalGravityEdit), "1");
    EXPECT_EQ(Store(kStoreCompare), 0);
}

using K = CompPropPage;

TEST_F(VehicleEntryPagesTest, ChainedTurretEditsFollowTheirRules)
{
    ComputerVehicle turret;
    // A requirement, here Building, enables the id edit; the radius and count also need a usable
    // id, here 12.
    turret.chainBuildingRequired = 1;
    turret.chainTurretId = 12;
    Open<K>(turret);
    // The loaded id enables the two edits the template disables.
    EXPECT_TRUE(Enabled(K::kChainRadiusEdit));
    EXPECT_TRUE(Enabled(K::kChainCountEdit));

    // An action and the state expected after it. The radius and count share one flag because they
    // go on and off together.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool id;
        bool radiusAndCount;
    };
    // The rows run on one open page and build on each other. Clearing Building leaves 12 in the id
    // edit, which is why ticking Operation brings back the radius and count as well.
    const Step steps[] = {
        {"-5 typed", [&] { Type(K::kChainTurretIdEdit, "-5"); }, true, false},
        {"empty text", [&] { Type(K::kChainTurretIdEdit, ""); }, true, false},
        {"12 typed", [&] { Type(K::kChainTurretIdEdit, "12"); }, true, true},
        {"Building cleared",
         [&] {
             // Setting the check box from code is not a user's click, so the page's values are
             // updated and the click is then reported by hand, in that order.
             Page().ItemAs<QAbstractButton>(K::kChainBuildingCheck)->setChecked(false);
             Page().UpdateData(true);
             Notify(K::kChainBuildingCheck, platform::Notification::kClicked);
         },
         false, false},
        {"Operation ticked",
         [&] {
             Page().ItemAs<QAbstractButton>(K::kChainOperationCheck)->setChecked(true);
             Page().UpdateData(true);
             Notify(K::kChainOperationCheck, platform::Notification::kClicked);
         },
         true, true},
        {"-1 typed and Operation clicked",
         [&] {
             // Operation is still ticked, so the id edit stays on, but -1 must keep the other two
             // off even after the click is handled.
             Type(K::kChainTurretIdEdit, "-1");
             Page().UpdateData(true);
             Notify(K::kChainOperationCheck, platform::Notification::kClicked);
         },
         true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Enabled(K::kChainTurretIdEdit), step.id);
        EXPECT_EQ(Enabled(K::kChainRadiusEdit), step.radiusAndCount);
        EXPECT_EQ(Enabled(K::kChainCountEdit), step.radiusAndCount);
    }
}

TEST_F(VehicleEntryPagesTest, ActivationDisablesTheIdWithoutARequirement)
{
    ComputerVehicle turret;
    // With both requirements off, even a usable id such as 3 must not enable its edit when the
    // page is shown again.
    turret.chainBuildingRequired = 0;
    turret.chainOperationRequired = 0;
    turret.chainTurretId = 3;
    Open<K>(turret);
    ShowAgain();
    EXPECT_FALSE(Enabled(K::kChainTurretIdEdit));
}

// The editor's numeric logic comes back without blanks; each button changes only its own edit.
TEST_F(VehicleEntryPagesTest, SkillLogicEditorResultsFitTheirFields)
{
    ComputerVehicle turret;
    Open<K>(turret);
    // Builds the action that plays the user inside the dialog: fill the logic text, then press OK.
    // The text is captured by value because the inner lambda runs after finish has returned.
    auto finish = [](const QString& logic) {
        return [logic](QDialog& d) {
            platform::SetControlText(platform::FindControl(&d, 1001), logic);
            qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
        };
    };
    // The answer is queued before the button is pressed, because the dialog opens and closes
    // within that notification.
    services.modal.Expect("Edit current vehicles skill logic", finish(" 1 & 2 "));
    Notify(K::kEditStealLogicButton, platform::Notification::kClicked);
    EXPECT_EQ(Text(K::kStealLogicEdit), "1&2");
    EXPECT_EQ(Text(K::kTakeLogicEdit), "1&!1");

    services.modal.Expect("Edit current vehicles skill logic", finish(" 7 | 8 | 9"));
    Notify(K::kEditTakeLogicButton, platform::Notification::kClicked);
    EXPECT_EQ(Text(K::kTakeLogicEdit), "7|8|9");
    // Cancel must leave the edit as the previous OK left it.
    services.modal.ExpectClose("Edit current vehicles skill logic", platform::kIdCancel);
    Notify(K::kEditTakeLogicButton, platform::Notification::kClicked);
    EXPECT_EQ(Text(K::kTakeLogicEdit), "7|8|9");
    EXPECT_EQ(Store(kStoreValidate), 1);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(turret.stealOwnershipLogic, "1&2");
    EXPECT_EQ(turret.takeOwnershipLogic, "7|8|9");
}

} // namespace

} // namespace motorloft
