/*
 * Joins the Computer page's edits and check boxes to members, and those members to fields of a
 * ComputerVehicle record, then keeps the chained turret controls in step with what the user
 * enters. The constructor does all the wiring: Bind pairs a control with a member, Field pairs
 * that member with a record field, and Help and On add texts and handlers. The chain code in
 * OnSetActive, OnChainIdChange and OnChainCheck works towards one rule: the ID edit needs a ticked
 * requirement box, and the radius and count need a chained turret as well. OnSetActive and
 * OnChainCheck decide from the members, OnChainIdChange from the text being typed.
 */
#include "motorloft/comp_prop_page.h"

#include "editorui/page_skill_logic.h"
#include "editorui/record_commands.h"
#include "editorui/skill_logic_dialog.h"
#include "motorloft/vehicle_page_host.h"
#include "vehicles/computer_vehicle.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = CompPropPage;
using C = ComputerVehicle;

// The table has to stay constexpr, because the static_assert below reads it at compile time. The
// ids are what the constructor uses to reach these controls, so the two buttons with the same
// caption are still told apart. The chain radius and count start disabled while the ID edit starts
// enabled; OnSetActive changes only what differs from that starting state.
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kRotateSpeedEdit, "Rotate Speed"),
    Edit(P::kAngleStartEdit, "Angle Start"),
    Edit(P::kAngleLengthEdit, "Angle Length"),
    Edit(P::kTrackingTimeEdit, "Tracking Time"),
    Edit(P::kTrackingRadiusEdit, "Tracking Radius"),
    Edit(P::kFireRadiusEdit, "Fire Radius"),
    Edit(P::kTrackingWeightLowEdit, "Tracking Weight Low"),
    Edit(P::kTrackingWeightHighEdit, "Tracking Weight High"),
    Edit(P::kRandomizeAimEdit, "Randomize Aim"),
    Edit(P::kObeyLosEdit, "Obey LOS"),
    Edit(P::kTurretZAdjustEdit, "Turret Graphic Z Adjust"),
    Edit(P::kRepairRateEdit, "Repair Rate"),
    Edit(P::kHitPointsToOperateEdit, "Hit Points To Operate"),
    Edit(P::kEnergyMaxEdit, "Energy Max"),
    Edit(P::kEnergyRateEdit, "Energy Rate"),
    Edit(P::kDestroyableEdit, "Destroyable?"),
    Edit(P::kRemoveTimerEdit, "Remove Timer Global"),
    Edit(P::kDensityRadiusEdit, "Density Radius"),
    Edit(P::kDensityMaxTypeEdit, "Density Max Type"),
    Edit(P::kDensityMaxActiveEdit, "Density Max Active"),
    Edit(P::kDensityMaxInactiveEdit, "Density Max Inactive"),
    Edit(P::kFrequencyMaxTypeEdit, "Frequency Max Type"),
    Edit(P::kFrequencyMaxActiveEdit, "Frequency Max Active"),
    Edit(P::kFrequencyMaxInactiveEdit, "Frequency Max Inactive"),
    Group("Frequency Density"),
    Edit(P::kFrequencyDensityTypeEdit, "Maximum Type"),
    Edit(P::kFrequencyDensityActiveEdit, "Maximum Active"),
    Edit(P::kFrequencyDensityInactiveEdit, "Maximum Inactive"),
    EndGroup(),
    Group("Maximum Type By Player"),
    Edit(P::kMaxTypePerPlayerEdit, "Regardless of team"),
    EndGroup(),
    Edit(P::kChainTurretIdEdit, "Chained Turret ID"),
    Edit(P::kChainRadiusEdit, "Chained Turret Radius", kDisabled),
    Edit(P::kChainCountEdit, "Number of chained turrets required", kDisabled),
    Label("Chained Turret Required For:"),
    Check(P::kChainBuildingCheck, "Building"),
    Check(P::kChainOperationCheck, "Operation", kSameRow),
    Edit(P::kTakeLogicEdit, "Take Ownership Skill Logic", kLabelAbove),
    Button(P::kEditTakeLogicButton, "Edit Skill Logic"),
    Edit(P::kStealLogicEdit, "Steal Ownership Skill Logic", kLabelAbove),
    Button(P::kEditStealLogicButton, "Edit Skill Logic"),
    HelpLine(P::kHelpLine),
};

} // namespace

// Bind, Help and On name a control by its id alone, so two controls sharing an id could not be
// told apart. The check covers this page only: 1046 is the help line here and a terrain edit on
// the Car page.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate CompPropPage::kTemplate{153, "Computer", 360, 341, kChild, kControls};

// A new setting needs an entry in each stage: a control in kControls, a Bind for its member, a
// Field for the record and a Help text. The order of the Bind calls differs from that of the Field
// calls, as the two are matched through the member and not by position.
CompPropPage::CompPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // The checks of the 16-bit fields are their fields' ranges, the logics no longer than their
    // fields hold.
    Bind().Int(kAngleLengthEdit, angleLength_).Range(-32768, 32767);
    // Both ends are accepted, so a start of 0 and a start of 360 can each be entered.
    Bind().Int(kAngleStartEdit, angleStart_).Range(0, 360);
    Bind().Int(kFireRadiusEdit, fireRadius_).Range(-32768, 32767);
    // These bounds go beyond 16 bits, so the remark above about 16-bit fields does not apply to
    // the rotate speed.
    Bind().Int(kRotateSpeedEdit, rotateSpeed_).Range(-100000, 100000);
    Bind().Int(kTrackingRadiusEdit, trackingRadius_).Range(-32768, 32767);
    Bind().Int(kTrackingTimeEdit, trackingTime_).Range(-32768, 32767);
    Bind().Int(kHitPointsToOperateEdit, hitPointsToOperate_).Range(0, 32767);
    // By the help text 100 is one hit point per second, so the upper bound of 32767 comes to
    // 327.67 hit points per second.
    Bind().Int(kRepairRateEdit, repairRate_).Range(0, 32767);
    Bind().Int(kEnergyMaxEdit, energyMax_).Range(0, 32767);
    Bind().Int(kEnergyRateEdit, energyRate_).Range(0, 32767);
    Bind().Int(kObeyLosEdit, obeyLineOfSight_).Range(0, 500);
    Bind().Int(kRandomizeAimEdit, randomizeAim_).Range(0, 1000);
    // The help gives the unit as seconds and 0 as no removal, so the lower bound must stay 0. The
    // longest timer, 32767 seconds, is 9 hours, 6 minutes and 7 seconds.
    Bind().Int(kRemoveTimerEdit, removeTimerGlobal_).Range(0, 32767);
    Bind().Int(kDestroyableEdit, destroyable_).Range(0, 100);
    // The lower bound of the density and frequency maximums is -1 because the help texts give -1
    // as no limit. Raising it to 0 would shut that choice out.
    Bind().Int(kDensityMaxActiveEdit, densityMaxActive_).Range(-1, 10000);
    Bind().Int(kDensityMaxTypeEdit, densityMaxType_).Range(-1, 10000);
    Bind().Int(kDensityRadiusEdit, densityRadius_).Range(0, 32767);
    Bind().Int(kDensityMaxInactiveEdit, densityMaxInactive_).Range(-1, 10000);
    Bind().Int(kFrequencyMaxActiveEdit, frequencyMaxActive_).Range(-1, 10000);
    Bind().Int(kFrequencyMaxInactiveEdit, frequencyMaxInactive_).Range(-1, 10000);
    Bind().Int(kFrequencyMaxTypeEdit, frequencyMaxType_).Range(-1, 10000);
    Bind().Int(kTurretZAdjustEdit, turretGraphicZAdjust_).Range(-10000, 10000);
    // Three places go with the ThousandthsField calls below: a weight of 1.234 is 1234
    // thousandths, and a fourth decimal would be finer than that unit. Change the places and the
    // field kind together.
    Bind().Double(kTrackingWeightHighEdit, trackingWeightHigh_).Range(-65535.0, 65535.0).Places(3);
    Bind().Double(kTrackingWeightLowEdit, trackingWeightLow_).Range(-65535.0, 65535.0).Places(3);
    // Int16 is used because these members are int16_t; the bounds lie well inside that type.
    // Widening a member means changing its Bind call too.
    Bind().Int16(kFrequencyDensityActiveEdit, frequencyDensityMaxActive_).Range(-1000, 10000);
    Bind().Int16(kFrequencyDensityInactiveEdit, frequencyDensityMaxInactive_).Range(-1000, 10000);
    Bind().Int16(kFrequencyDensityTypeEdit, frequencyDensityMaxType_).Range(-1000, 10000);
    // One character less than the width handed to TextField, which leaves a place in the field for
    // a closing zero. With a width of 10, for example, the edit would take 9 characters.
    Bind().Text(kStealLogicEdit, stealOwnershipLogic_).MaxChars(int(C::kLogicWidth) - 1);
    Bind().Text(kTakeLogicEdit, takeOwnershipLogic_).MaxChars(int(C::kLogicWidth) - 1);
    Bind().Int(kChainCountEdit, chainCount_).Range(-32768, 32767);
    Bind().Int(kChainRadiusEdit, chainRadius_).Range(-32768, 32767);
    Bind().Int(kChainTurretIdEdit, chainTurretId_).Range(-32768, 32767);
    Bind().Check(kChainBuildingCheck, chainBuildingRequired_).KeepWhenUnchanged();
    Bind().Check(kChainOperationCheck, chainOperationRequired_).KeepWhenUnchanged();
    // The help gives -1 as unlimited, so this member has to stay a signed type.
    Bind().Int16(kMaxTypePerPlayerEdit, maxTypePerPlayer_);

    // From here each member bound above gets its record field, given as a pointer to a
    // ComputerVehicle member. A Field naming the wrong one of two fields of the same type would
    // still compile, so check the pairs by eye.
    Field(rotateSpeed_, &C::rotateSpeed);
    Field(angleStart_, &C::angleStart);
    Field(angleLength_, &C::angleLength);
    Field(trackingTime_, &C::trackingTime);
    Field(trackingRadius_, &C::trackingRadius);
    // The weights are doubles on the page but go through ThousandthsField, not Field, so that 2.5
    // in the edit stands for 2500 thousandths. Both weights must use the same kind, or low and
    // high would be on different scales.
    ThousandthsField(trackingWeightLow_, &C::trackingWeightLow);
    ThousandthsField(trackingWeightHigh_, &C::trackingWeightHigh);
    Field(fireRadius_, &C::fireRadius);
    Field(repairRate_, &C::repairRate);
    Field(hitPointsToOperate_, &C::hitPointsToOperate);
    Field(destroyable_, &C::destroyable);
    Field(removeTimerGlobal_, &C::removeTimerGlobal);
    Field(randomizeAim_, &C::randomizeAim);
    Field(obeyLineOfSight_, &C::obeyLineOfSight);
    Field(energyMax_, &C::energyMax);
    Field(energyRate_, &C::energyRate);
    Field(densityRadius_, &C::densityRadius);
    Field(densityMaxType_, &C::densityMaxType);
    Field(densityMaxActive_, &C::densityMaxActive);
    Field(densityMaxInactive_, &C::densityMaxInactive);
    Field(maxTypePerPlayer_, &C::maxTypePerPlayer);
    Field(frequencyMaxType_, &C::frequencyMaxType);
    Field(frequencyMaxActive_, &C::frequencyMaxActive);
    Field(frequencyMaxInactive_, &C::frequencyMaxInactive);
    Field(frequencyDensityMaxType_, &C::frequencyDensityMaxType);
    Field(frequencyDensityMaxActive_, &C::frequencyDensityMaxActive);
    Field(frequencyDensityMaxInactive_, &C::frequencyDensityMaxInactive);
    Field(turretGraphicZAdjust_, &C::turretGraphicZAdjust);
    TextField(takeOwnershipLogic_, &C::takeOwnershipLogic, C::kLogicWidth);
    TextField(stealOwnershipLogic_, &C::stealOwnershipLogic, C::kLogicWidth);
    Field(chainBuildingRequired_, &C::chainBuildingRequired);
    Field(chainOperationRequired_, &C::chainOperationRequired);
    Field(chainTurretId_, &C::chainTurretId);
    Field(chainRadius_, &C::chainRadius);
    Field(chainCount_, &C::chainCount);

    // The texts below are where the user learns the special values, such as -1 for no limit or 0
    // for no removal. When a range above or the meaning of a value changes, its text has to change
    // with it.
    SetHelpLine(kHelpLine);
    Help(kRotateSpeedEdit, "Rotation speed of turret.");
    Help(kAngleStartEdit,
         "For limited rotation turrets, the angle it starts at. (in degrees) (normally set to 0 for no limit)");
    Help(kAngleLengthEdit,
         "Number of degrees a limited rotation turret can turn. (in degrees) (normally set to 360 for no limit)");
    Help(kTrackingTimeEdit, "Amount of time between checking for a trackable target.");
    Help(kTrackingRadiusEdit, "Radius in pixels at which turret senses enemy and turns toward them.");
    Help(kFireRadiusEdit, "Radius in pixels at which turret begins firing at enemy.");
    Help(kRepairRateEdit, "How quickly turret trickle repairs. (100 = 1 hp per second)");
    Help(kObeyLosEdit, "Whether it should obey line-of-sight when firing. ( 0 = no,1 = yes )");
    Help(kHitPointsToOperateEdit, "How many hit points the turret needs to be operational.");
    Help(kRandomizeAimEdit,
         "Amount of randomization to put into the aiming calculation (the more, the less accurate it is). ( 0 = "
         "perfectly accurate, 100 = quite wild )");
    Help(kEnergyMaxEdit,
         "Amount of energy turret has to work with for firing weapons. ( 0 = don't use energy to fire )");
    Help(kEnergyRateEdit, "Amount of recharge rate.");
    Help(kDestroyableEdit, "Whether this turret will disappear when completely destroyed. ( 0 = no, 1 = yes )");
    Help(kRemoveTimerEdit,
         "Amount of time computer turret will remain before being removed from level. ( in seconds, 0 = never )");
    Help(kDensityRadiusEdit,
         "Radius (in pixels) within which to check the density maximum parameters to allow creation of this turret "
         "type.");
    Help(kDensityMaxTypeEdit, "Maximum number of this computer vehicle type allowed in radius. ( -1 = no limit )");
    Help(kDensityMaxActiveEdit,
         "Maximum number of active (that is, firing a weapon) computer-vehicles allowed in radius. ( -1 = no limit )");
    Help(kDensityMaxInactiveEdit,
         "Maximum number of inactive (that is, that don't fire anything) computer vehicles allowed in radius. ( -1 "
         "= no limit )");
    Help(kFrequencyMaxTypeEdit, "Maximum number of this computer vehicle type allowed per team. ( -1 = no limit )");
    Help(kFrequencyMaxActiveEdit,
         "Maximum number of active (that is, firing a weapon) computer vehicles allowed per team. ( -1 = no limit )");
    Help(kFrequencyMaxInactiveEdit,
         "Maximum number of inactive (that is, that don't fire anything) computer vehicles allowed per team. ( -1 = "
         "no limit )");
    Help(kTurretZAdjustEdit,
         "Z-adjustment made to the turret graphic, this is to allow the use of vehicle turrets on top of "
         "standardized base pieces. ( If you adjust the turret graphic z, odds are you will have to appropriately "
         "adjust the fire height as well. )");
    Help(kTrackingWeightLowEdit, "The lowest weight vehicle the turret will track. (inclusive)");
    Help(kTrackingWeightHighEdit, "The highest weight vehicle the turret will track. (inclusive)");
    Help(kFrequencyDensityTypeEdit,
         "Maximum number of this computer vehicle type allowed per team in radius. ( -1 = no limit )");
    Help(kFrequencyDensityActiveEdit,
         "Maximum number of active (that is, firing a weapon) computer vehicles allowed per team in radius. ( -1 = "
         "no limit )");
    Help(kFrequencyDensityInactiveEdit,
         "Maximum number of inactive (that is, that don't fire anything) computer vehicles allowed per team in "
         "radius. ( -1 = no limit )");
    Help(kMaxTypePerPlayerEdit,
         "Specify the max number of this type of turret that any single player may place regardless of team.\n-1 "
         "for unlimited (still restricted by team/density factors).");
    // The -1 named here is the value chainTurretId_ starts with and the one OnSetActive and
    // OnChainCheck compare against.
    Help(kChainTurretIdEdit,
         "The ID of the chained turret that must be within the chain density of where the user tries to place this "
         "turret.\n(-1 for no chained turret)");
    Help(kChainRadiusEdit,
         "Specify the radius (in pixels) to check around the creation of this turret, for any chained turrets.");
    Help(kChainCountEdit, "Specify the number of chained turrets required within the chain radius.");
    Help(kTakeLogicEdit,
         "Skill logic required in order to be able to take ownership of this computer turret when it is unowned.");
    Help(kStealLogicEdit,
         "Skill logic required in order to be able to take ownership of this computer turret when it is owned.");

    // The handlers capture `this`, so the page must stay at the same address for as long as they
    // can be called.
    On(kChainTurretIdEdit, platform::Notification::kChange, [this] { OnChainIdChange(); });
    // Both boxes share one handler, since what counts is whether at least one is ticked, not which
    // of them was clicked.
    On({kChainBuildingCheck, kChainOperationCheck}, platform::Notification::kClicked,
       [this](platform::NotifyEvent&) { OnChainCheck(); });
    // The lambda reaches the string through `this` at the moment of the click, so the logic is the
    // current one and not a copy from construction. The edit and the string passed must be a pair
    // from the same Bind.
    On(kEditTakeLogicButton, platform::Notification::kClicked,
       [this] { OnEditLogic(kTakeLogicEdit, takeOwnershipLogic_); });
    On(kEditStealLogicButton, platform::Notification::kClicked,
       [this] { OnEditLogic(kStealLogicEdit, stealOwnershipLogic_); });
}

// Sets the chain controls from the members, so these must hold the record's values before the page
// is shown.
void CompPropPage::OnSetActive()
{
    // The sheet pointer is tested first, so a page without one skips the wizard buttons.
    if (Sheet()) {
        Sheet()->PostWizardButtons(WizardButtons());
    }
    // Three cases: with neither box ticked the ID edit is disabled; with a box ticked and an ID of
    // 12 the radius and count are enabled; with a box ticked and -1 the controls stay as they are.
    if (!ChainRequired()) {
        EnableItem(kChainTurretIdEdit, false);
    } else if (chainTurretId_ != -1) {
        EnableItem(kChainRadiusEdit, true);
        EnableItem(kChainCountEdit, true);
    }
    // The qualified name matters: a plain OnSetActive() here would call this same override again
    // without end.
    PropertyPage::OnSetActive();
}

// The radius and count mean nothing without a chained turret.
void CompPropPage::OnChainIdChange()
{
    // The text is read from the edit because chainTurretId_ may still hold the number from before
    // this keystroke.
    QString text = ItemText(kChainTurretIdEdit);
    // An empty edit is usually a number being replaced, so the radius and count keep their state
    // until there is something to read.
    if (text.isEmpty()) {
        return;
    }
    // 0 counts as an ID: "0" and "12" enable both edits, "-1" disables them. The boxes are not
    // asked, because the ID edit is itself disabled when neither is ticked.
    bool chained = LeadingNumber(text) >= 0;
    EnableItem(kChainRadiusEdit, chained);
    EnableItem(kChainCountEdit, chained);
}

// Nothing is cleared when the boxes are unticked; the edits are only disabled. With an ID of 7,
// ticking a box again enables all three edits, with -1 only the ID edit.
void CompPropPage::OnChainCheck()
{
    // Must come first: ChainRequired and the comparisons below read members, not controls, so the
    // click has to reach the members before they are asked. Otherwise the edits would follow the
    // previous state of the boxes.
    ValidateOnFocusLoss();
    bool required = ChainRequired();
    EnableItem(kChainTurretIdEdit, required);
    EnableItem(kChainRadiusEdit, required && chainTurretId_ != -1);
    EnableItem(kChainCountEdit, required && chainTurretId_ != -1);
}

// Serves both buttons. `logic` must be the member bound to `logicEdit`, since the shared dialog
// code is given the two together, along with the width of the record field.
void CompPropPage::OnEditLogic(int logicEdit, std::string& logic)
{
    EditPageSkillLogic(host_, *this, logicEdit, SkillLogicVariant::Motorloft(), C::kLogicWidth, logic);
}

} // namespace motorloft
