/*
 * Edits a car's settings, with one set of ten terrain edits serving every terrain type in turn.
 * The edits are bound to shown_, the values of all terrains wait in terrains_, and currentTerrain_
 * tells which of them shown_ belongs to. ShowTerrain copies an entry into shown_ and KeepTerrain
 * copies it back, while UpdateData moves values between shown_ and the controls. Whoever leaves a
 * terrain must therefore read the controls, then keep, and only then show another. The record is
 * linked to terrains_, so edits not yet kept do not reach it.
 */
#include "motorloft/car_prop_page.h"

#include <array>

#include "motorloft/numbered_labels.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = CarPropPage;
using C = CarVehicle;

// The terrain picker's lines: the terrain numbers.
constexpr auto kTerrainNumbers = MakeNumberedLabels<P::kTerrains, 3>("", 0);
// The array holds pointers into kTerrainNumbers, which has static storage, so they stay good for
// as long as the program runs.
constexpr auto kTerrainLines = [] {
    std::array<const char*, P::kTerrains> lines{};
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i] = kTerrainNumbers[i];
    }
    return lines;
}();

// The position of a terrain edit in kTerrainEdits is also its position in shown_. Position 0 is
// roll allowed, and positions 1 to 9 follow kWideTerrainFields, so the captions here, that list
// and the check tables have to agree.
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kBouncePercentEdit, "Bounce Percent"),
    Edit(P::kModeEdit, "Mode"),
    Edit(P::kSmokeCountEdit, "Smoke Count"),
    Edit(P::kSmokeDeltaEdit, "Smoke Delta"),
    Edit(P::kThrustOffsetXEdit, "Thrust Offset X"),
    Edit(P::kThrustOffsetYEdit, "Thrust Offset Y"),
    Edit(P::kThrustHeightEdit, "Thrust Height"),
    Edit(P::kThrustEffectSpeedEdit, "Thrust Effect Speed"),
    Edit(P::kThrustDelayEdit, "Thrust Delay"),
    Edit(P::kThrustOffsetDelayEdit, "Thrust Offset Delay"),
    Edit(P::kHyperEnergyCostEdit, "Hyper Energy Cost"),
    Edit(P::kGravityEdit, "Gravity Acceleration"),
    Edit(P::kFloorBounceEdit, "Floor Bounce Percent"),
    Edit(P::kCatchLipEdit, "Catch Lip Percent"),
    Edit(P::kThrustWhileFlyingEdit, "Thrust While Flying?"),
    Edit(P::kRotateWhileFlyingEdit, "Rotate While Flying?"),
    Edit(P::kPortalGravityEdit, "Portal Gravity?"),
    Group("Remove Timer Settings"),
    Edit(P::kRemoveDeadEdit, "Dead"),
    Edit(P::kRemoveUnoccupiedEdit, "Unoccupied"),
    Edit(P::kRemoveGlobalEdit, "Global"),
    EndGroup(),
    Group("Terrain Settings"),
    Combo(P::kTerrainCombo, "Terrain Type", kDropDownList).Lines(kTerrainLines),
    Edit(P::kTerrainEdits[0], "Roll Allowed"),
    Edit(P::kTerrainEdits[1], "Roll Friction"),
    Edit(P::kTerrainEdits[2], "Roll Thrust"),
    Edit(P::kTerrainEdits[3], "Roll Rotate"),
    Edit(P::kTerrainEdits[4], "Roll Top Speed"),
    Edit(P::kTerrainEdits[5], "Strafe Thrust"),
    Edit(P::kTerrainEdits[6], "Hyper Top Speed"),
    Edit(P::kTerrainEdits[7], "Hyper Thrust"),
    Edit(P::kTerrainEdits[8], "Backward Thrust"),
    Edit(P::kTerrainEdits[9], "Backward Hyper Thrust"),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

// The wide fields of a terrain entry, after roll allowed, in the order of the terrain edits.
constexpr int32_t CarTerrain::*kWideTerrainFields[] = {
    &CarTerrain::rollFriction, &CarTerrain::rollThrust,     &CarTerrain::rollRotate,
    &CarTerrain::rollTopSpeed, &CarTerrain::strafeThrust,   &CarTerrain::hyperTopSpeed,
    &CarTerrain::hyperThrust,  &CarTerrain::backwardThrust, &CarTerrain::backwardHyperThrust,
};

// The range and help text of one terrain edit. The edit is named by its index so that the tables
// can run in another order than the dialog's: rotation, index 3, is checked before thrust, index
// 2.
struct TerrainEditCheck {
    int field; // index into the terrain edits
    int lower;
    int upper;
    const char* help;
};
// In the order the checks run; roll allowed takes its field's range.
constexpr TerrainEditCheck kTerrainChecks[] = {
    {0, -32768, 32767,
     "0 = use terrain type zero settings, 1 = use these settings, -1 = not allowed on this terrain type."},
    {1, -65535, 65535, "Amount of friction applied to this vehicle. ( 0 = none, 100 = quite a bit )"},
    {3, -65535, 65535, "Rotation speed of vehicle. ( 1400 = fast )"},
    {2, -65535, 65535, "Amount of thrust this vehicle has. ( 0 = unmoveable, 100 = a bit high don't you think? )"},
    {4, -65535, 65535, "Top speed of vehicle. ( 3000 = very fast )"},
};
// Kept apart from kTerrainChecks because the remove timers are bound between the two; joining the
// tables would change the order of the checks.
constexpr TerrainEditCheck kLaterTerrainChecks[] = {
    {5, -65535, 65535,
     "Amount of thrust this vehicle has when strafing. ( 0 = unmoveable, 100 = a bit high don't you think? )"},
};

} // namespace

// Stops the build when two controls share an id, since binding, help and notifications all find
// their control by it.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate CarPropPage::kTemplate{149, "Car", 360, 341, kChild, kControls};

CarPropPage::CarPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // Binds a terrain edit to its place in shown_, not to a terrain's own entry, so the binding
    // holds whichever terrain is picked. The check is used only during the call, which lets the
    // later calls pass a temporary.
    auto terrain = [this](const TerrainEditCheck& c) {
        Bind().Int(kTerrainEdits[size_t(c.field)], shown_[size_t(c.field)]).Range(c.lower, c.upper);
        Help(kTerrainEdits[size_t(c.field)], c.help);
    };
    // The checks of the 16-bit fields are their fields' ranges.
    Bind().Int(kBouncePercentEdit, bouncePercent_).Range(-32768, 32767);
    Bind().Int(kModeEdit, mode_).Range(-32768, 32767);
    for (const TerrainEditCheck& c : kTerrainChecks) {
        terrain(c);
    }
    // Zero is allowed and means that the vehicle is not removed; the upper limit is the largest
    // 16-bit value.
    Bind().Int(kRemoveDeadEdit, removeTimerDead_).Range(0, 32767);
    Bind().Int(kRemoveGlobalEdit, removeTimerGlobal_).Range(0, 32767);
    Bind().Int(kRemoveUnoccupiedEdit, removeTimerUnoccupied_).Range(0, 32767);
    for (const TerrainEditCheck& c : kLaterTerrainChecks) {
        terrain(c);
    }
    Bind().Int(kSmokeCountEdit, smokeCount_).Range(-32768, 32767);
    Bind().Int(kSmokeDeltaEdit, smokeDelta_).Range(-32768, 32767);
    Bind().Int(kThrustHeightEdit, thrustHeight_).Range(-32768, 32767);
    Bind().Int(kThrustOffsetXEdit, thrustOffsetX_).Range(-32768, 32767);
    Bind().Int(kThrustOffsetYEdit, thrustOffsetY_).Range(-32768, 32767);
    Bind().Int(kHyperEnergyCostEdit, hyperEnergyCost_).Range(0, 1000000);
    // The four hyper and backward edits are bound one by one, as other fields are checked between
    // them. Their limit of 100000 is wider than the 65535 of the other wide terrain edits.
    terrain({7, -100000, 100000, "Amount of thrust when hyper-thrusting. ( 0 = hyper thrust same as rollThrust )"});
    terrain(
        {6, -100000, 100000, "Amount of top speed when hyper-thrusting. ( 0 = hyper top speed same as rollTopSpeed )"});
    Bind().Int16(kGravityEdit, gravityAcceleration_).Range(-2048, 2048);
    Bind().Int16(kFloorBounceEdit, floorBouncePercent_).Range(-32767, 32767);
    Bind().Int(kCatchLipEdit, catchLipPercent_).Range(-1000, 1000);
    terrain({9, -100000, 100000,
             "Amount of hyperThrust this vehicle has backwards. ( -1 = same as hyper forward thrust )"});
    terrain({8, -100000, 100000, "Amount of thrust this vehicle has backwards. ( -1 = same as forward thrust )"});
    Bind().Int(kThrustDelayEdit, thrustDelay_).Range(0, 32767);
    Bind().Int(kThrustOffsetDelayEdit, thrustOffsetDelay_).Range(0, 32767);
    Bind().Int(kThrustEffectSpeedEdit, thrustEffectSpeed_).Range(-32565, 32565);
    Bind().Int(kThrustWhileFlyingEdit, thrustWhileFlying_).Range(-32768, 32767);
    Bind().Int(kRotateWhileFlyingEdit, rotateWhileFlying_).Range(-32768, 32767);
    // Any number: it is stored as 0 or 1.
    Bind().Int(kPortalGravityEdit, portalGravity_);

    // From here on the page's members are linked to the record's fields. The bindings above cover
    // control to member, so a new setting needs a line in both places.
    Field(bouncePercent_, &C::bouncePercent);
    Field(mode_, &C::mode);
    Field(removeTimerDead_, &C::removeTimerDead);
    Field(removeTimerUnoccupied_, &C::removeTimerUnoccupied);
    Field(removeTimerGlobal_, &C::removeTimerGlobal);
    Field(thrustOffsetX_, &C::thrustOffsetX);
    Field(thrustOffsetY_, &C::thrustOffsetY);
    Field(thrustHeight_, &C::thrustHeight);
    Field(thrustEffectSpeed_, &C::thrustEffectSpeed);
    Field(smokeCount_, &C::smokeCount);
    Field(smokeDelta_, &C::smokeDelta);
    Field(hyperEnergyCost_, &C::hyperEnergyCost);
    Field(gravityAcceleration_, &C::gravityAcceleration);
    Field(floorBouncePercent_, &C::floorBouncePercent);
    Field(thrustWhileFlying_, &C::thrustWhileFlying);
    Field(rotateWhileFlying_, &C::rotateWhileFlying);
    Field(catchLipPercent_, &C::catchLipPercent);
    Field(portalGravity_, &C::portalGravity);
    Field(thrustDelay_, &C::thrustDelay);
    Field(thrustOffsetDelay_, &C::thrustOffsetDelay);
    for (size_t t = 0; t < kTerrains; ++t) {
        // Linked to terrains_ and not to shown_, so the whole set of terrains is compared and
        // stored, not just the one on screen. The accessor takes t by value because it may run
        // after the loop.
        FieldAt(terrains_[t].rollAllowed,
                [t](VehicleRecord& r) -> int16_t& { return As<C>(r).terrains[t].rollAllowed; });
        // Nine links for each terrain, one for each member pointer in the list; a field added to
        // the list is linked here without further code.
        for (int32_t CarTerrain::*field : kWideTerrainFields) {
            FieldAt(terrains_[t].*field,
                    [t, field](VehicleRecord& r) -> int32_t& { return As<C>(r).terrains[t].*field; });
        }
    }

    SetHelpLine(kHelpLine);
    Help(kBouncePercentEdit, "Percent of speed kept after bouncing off of something. ( 1000 = 100% )");
    Help(kModeEdit,
         "Mode of vehicle is used for hard-coded special effects and a couple other things.  0 = simple car, 1 = "
         "jetpack, 2 = buggy, 3 = tank, 4 = hoverboard, 5 = man.");
    Help(kSmokeCountEdit, "Amount of smoke effect.");
    Help(kSmokeDeltaEdit, "Distance from center toward edges where smoke will appear. (in all directions)");
    Help(kThrustOffsetXEdit, "Relative X location of thrust effect. ( 0 = no thrust effect )");
    Help(kThrustOffsetYEdit, "Relative Y location of thrust effect. ( 0 = no thrust effect )");
    Help(kThrustHeightEdit, "Relative Z location of thrust effect.");
    Help(kHyperEnergyCostEdit, "Precise amount of energy consumed per tick when hyper-Thrusting.");
    Help(kGravityEdit, "Amount of gravity acceleration this vehicle uses. ( 1 = level default, -25 = about normal.)");
    Help(kThrustWhileFlyingEdit, "Whether you can thrust while off the ground. ( 0 = no, 1 = yes )");
    Help(kRotateWhileFlyingEdit, "Whether you can rotate while off the ground. ( 0 = no, 1 = yes )");
    Help(kFloorBounceEdit, "Percent of vertical speed kept after bouncing off the floor or ceiling. ( 1000 = 100% )");
    Help(kCatchLipEdit,
         "The percentage of horizontal speed used in the formula that calculates the bump effect for catching the "
         "lip of a wall. ( 0 = no bump effect, 1000 = full translation of bump effect. )");
    Help(kPortalGravityEdit, "Whether portal gravity effects this vehicle or not. ( 0 = no, 1 = yes )");
    Help(kThrustDelayEdit, "Delay (in ticks) between thrust trails. ( 0 = none )");
    Help(kThrustOffsetDelayEdit, "Delay (in ticks) between thrust trails when not thrusting. ( 0 = none )");
    Help(kThrustEffectSpeedEdit, "How fast the thrust shoots out of the back of the vehicle.");
    Help(kRemoveDeadEdit,
         "Amount of time vehicle will remain dead before being removed from level. (in seconds, 0 = never)");
    Help(kRemoveUnoccupiedEdit,
         "Amount of time vehicle will remain unoccupied before being removed from level. (in seconds, 0 = never)");
    Help(kRemoveGlobalEdit,
         "Amount of time vehicle will remain before being removed from level. (in seconds, 0 = never)");
    Help(kTerrainCombo, "Select the terrain type you want to modify.");

    On(kTerrainCombo, platform::Notification::kSelChange, [this] { OnTerrainChange(); });
}

void CarPropPage::OnInitDialog()
{
    // The list is filled only when it is empty, so lines that are already there are not doubled.
    // This comes before the base call because a terrain can be selected only once its line exists.
    if (auto* combo = ItemAs<platform::ComboBox>(kTerrainCombo); combo && combo->GetCount() == 0) {
        for (size_t t = 0; t < kTerrains; ++t) {
            combo->AddString(QString::fromLatin1(kTerrainLines[t]));
        }
    }
    RecordPropPage::OnInitDialog();
}

// A record loaded into the window, or the page shown: terrain 0 again.
void CarPropPage::RefillLists()
{
    ShowTerrain(0);
}

// Saves the edits when the page is hidden and starts again at terrain 0 when it is shown. Without
// a window there are no controls to read or fill.
void CarPropPage::OnShowWindow(bool shown)
{
    if (!HasWindow()) {
        return;
    }
    if (shown) {
        ShowTerrain(0);
        // ShowTerrain changes only shown_ and the picker, so the edits still need filling from
        // shown_.
        UpdateData(false);
        return;
    }
    // Reading comes before keeping; the other way round, the old contents of shown_ would be
    // stored and the last typing left out.
    UpdateData(true);
    KeepTerrain();
}

// Reads the controls, then validates, compares or writes according to the mode. The terrain on
// screen has to be back in terrains_ before the fields are compared, because the links look there.
int CarPropPage::StoreRecord(VehicleRecord& record, int mode)
{
    bool valid = ReadControls();
    // Validation ends here, before the terrain is kept or the record is touched.
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    if (HasWindow()) {
        KeepTerrain();
    }
    // Any number but 0 becomes 1, so 5 is stored as 1. Doing this before the comparison keeps a
    // typed 5 from differing from a record that already holds 1.
    portalGravity_ = portalGravity_ != 0 ? 1 : 0;
    // One pass over the linked fields serves both remaining purposes; the second argument is true
    // only for the write mode.
    return CompareFields(record, mode == kStoreWrite) ? 1 : 0;
}

// Brings the terrain on screen back into terrains_ before the wizard leaves the page, in the same
// order as when the page is hidden.
int CarPropPage::OnWizardBack()
{
    ReadControls();
    KeepTerrain();
    return 0;
}

// Going forward keeps the terrain on screen just as going back does.
int CarPropPage::OnWizardNext()
{
    ReadControls();
    KeepTerrain();
    return 0;
}

// Makes a terrain the current one and loads its values into shown_. The number must be a valid
// index of terrains_, as it is not tested here. What shown_ held is overwritten, so KeepTerrain
// has to come first if it is still wanted.
void CarPropPage::ShowTerrain(int terrain)
{
    currentTerrain_ = terrain;
    const CarTerrain& entry = terrains_[size_t(terrain)];
    shown_[0] = entry.rollAllowed;
    for (size_t i = 0; i < std::size(kWideTerrainFields); ++i) {
        // The shift by one leaves place 0 to roll allowed: for terrain 3, shown_[4] takes the roll
        // top speed, the field at index 3 of the list.
        shown_[i + 1] = entry.*kWideTerrainFields[i];
    }
    if (auto* combo = ItemAs<platform::ComboBox>(kTerrainCombo)) {
        combo->SetCurSel(terrain);
    }
}

// The reverse of ShowTerrain: stores shown_ under currentTerrain_, whatever the picker says by
// now. The controls must have been read into shown_ beforehand.
void CarPropPage::KeepTerrain()
{
    CarTerrain& entry = terrains_[size_t(currentTerrain_)];
    // The edit's range of -32768 to 32767 is that of the 16-bit field, so a value within it
    // survives the cast.
    entry.rollAllowed = int16_t(shown_[0]);
    for (size_t i = 0; i < std::size(kWideTerrainFields); ++i) {
        entry.*kWideTerrainFields[i] = shown_[i + 1];
    }
}

// Moves the edits from the old terrain to the one just picked. When the user goes from 0 to 4 the
// picker already says 4 while currentTerrain_ is still 0, so the typed values are kept under 0
// before 4 is loaded.
void CarPropPage::OnTerrainChange()
{
    auto* combo = ItemAs<platform::ComboBox>(kTerrainCombo);
    // A missing picker or one with no selection gives a negative number, which fails the range
    // test below.
    int terrain = combo ? combo->GetCurSel() : -1;
    UpdateData(true);
    KeepTerrain();
    // Outside the range the current terrain stays, and its values have been kept all the same.
    if (terrain >= 0 && terrain < kTerrains) {
        ShowTerrain(terrain);
    }
    // Fills the edits from shown_, which holds the new terrain or, when none was picked, the old
    // one.
    UpdateData(false);
}

} // namespace motorloft
