/*
 * Lays out the soccer ball dialog at compile time and, in the constructor, ties its edits to int
 * members and those members to the record's fields. The two vehicle pickers work differently:
 * their lists are refilled from the host's open vehicles, and a selection handler writes the
 * chosen id into its member. The lists leave out the vehicle being shown, so its id has to be
 * known before they are filled.
 */
#include "motorloft/soccer_prop_page.h"

#include "editorui/picker_specs.h"
#include "motorloft/numbered_labels.h"
#include "motorloft/vehicle_page_host.h"
#include "vehicles/vehicle_set.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = SoccerPropPage;
using V = VehicleRecord;

constexpr auto kTerrainLabels = MakeNumberedLabels<P::kTerrains, 12>("Terrain ", 0);

// Four rows of four proximities, each row of edits under a row of their labels.
constexpr int kWidth = 36;
// Copies the fixed controls, then adds the terrain grid. Labels come one at a time, but edits come
// in fours once a row of labels is complete: at t = 7 the labels of terrains 4 to 7 are in place
// and edits 1094 to 1097 follow.
constexpr auto MakeControls()
{
    constexpr platform::ControlSpec kHead[] = {
        editorui::VehiclePicker(P::kRollCombo, "Ball Carry Roll Vehicle Item", kLabelAbove),
        editorui::VehiclePicker(P::kArmorCombo, "Ball Carry Armor Vehicle Item", kLabelAbove),
        Edit(P::kThrowTimeEdit, "Throw Time"),
        Edit(P::kAllowWeaponsEdit, "Allow Weapons"),
        Group("Ball Throw Style One"),
        Edit(P::kKey1Edit, "Key Assignment"),
        Edit(P::kFriction1Edit, "Ball Friction"),
        Edit(P::kSpeed1Edit, "Ball Speed"),
        Edit(P::kLowAngle1Edit, "Low Fire Angle"),
        Edit(P::kHighAngle1Edit, "High Fire Angle"),
        EndGroup(),
        Group("Ball Throw Style Two"),
        Edit(P::kKey2Edit, "Key Assignment"),
        Edit(P::kFriction2Edit, "Ball Friction"),
        Edit(P::kSpeed2Edit, "Ball Speed"),
        Edit(P::kLowAngle2Edit, "Low Fire Angle"),
        Edit(P::kHighAngle2Edit, "High Fire Angle"),
        EndGroup(),
        Group("Soccer Proximities per Terrain"),
    };
    // Room for the 19 controls of kHead, a label and an edit for each of 16 terrains, then
    // EndGroup and the help line: 19 + 32 + 2 = 53. Another control added below needs a larger
    // size, or the constant evaluation runs past the end and does not compile.
    std::array<platform::ControlSpec, std::size(kHead) + P::kTerrains * 2 + 2> controls{};
    size_t n = 0;
    for (const platform::ControlSpec& c : kHead) {
        controls[n++] = c;
    }
    for (int t = 0; t < P::kTerrains; ++t) {
        controls[n++] = Label(kTerrainLabels[size_t(t)], t % 4 ? kSameRow : 0).Size(kWidth, 8);
        // Only a full row of four gets its edits, so kTerrains has to stay a multiple of four.
        // With 18, terrains 16 and 17 would have labels but no edits.
        if (t % 4 == 3) {
            for (int e = t - 3; e <= t; ++e) {
                controls[n++] = Edit(P::kFirstProximityEdit + e, "", e % 4 ? kSameRow : 0).Size(kWidth, 12);
            }
        }
    }
    controls[n++] = EndGroup();
    controls[n++] = HelpLine(P::kHelpLine);
    return controls;
}

constexpr auto kControls = MakeControls();

} // namespace

// The proximity edits fill ids 1090 to 1105 and kRollCombo is 1106, so one more terrain edit would
// share the combo's id.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate SoccerPropPage::kTemplate{157, "Soccer", 360, 341, kChild, kControls};

SoccerPropPage::SoccerPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    roll_.HoldIdsIn<decltype(VehicleRecord::soccerCarryRollId)>();
    armor_.HoldIdsIn<decltype(VehicleRecord::soccerCarryArmorId)>();
    // The checks of the 16-bit fields are their fields' ranges.
    Bind().Int(kAllowWeaponsEdit, allowWeapons_).Range(0, 100);
    Bind().Int(kThrowTimeEdit, throwTime_).Range(-1, 32767);
    Bind().Int(kFriction2Edit, friction2_).Range(-1, 32767);
    Bind().Int(kFriction1Edit, friction1_).Range(-1, 32767);
    Bind().Int(kSpeed1Edit, speed1_).Range(-32768, 32767);
    Bind().Int(kSpeed2Edit, speed2_).Range(-32768, 32767);
    Bind().Int(kHighAngle1Edit, highAngle1_).Range(-180, 180);
    Bind().Int(kHighAngle2Edit, highAngle2_).Range(-180, 180);
    Bind().Int(kLowAngle1Edit, lowAngle1_).Range(-180, 180);
    Bind().Int(kLowAngle2Edit, lowAngle2_).Range(-180, 180);
    Bind().Int(kKey1Edit, key1_).Range(0, 100);
    Bind().Int(kKey2Edit, key2_).Range(0, 100);
    for (size_t t = 0; t < kTerrains; ++t) {
        Bind().Int(kFirstProximityEdit + int(t), proximity_[t]).Range(-100, 32767);
    }

    Field(allowWeapons_, &V::allowWeaponsWithBall);
    Field(throwTime_, &V::ballThrowTime);
    Field(friction1_, &V::ballFriction1);
    Field(friction2_, &V::ballFriction2);
    Field(speed1_, &V::ballSpeed1);
    Field(speed2_, &V::ballSpeed2);
    Field(highAngle1_, &V::ballHighFireAngle1);
    Field(highAngle2_, &V::ballHighFireAngle2);
    Field(lowAngle1_, &V::ballLowFireAngle1);
    Field(lowAngle2_, &V::ballLowFireAngle2);
    Field(key1_, &V::ballThrowKey1);
    Field(key2_, &V::ballThrowKey2);
    Field(carryRollId_, &V::soccerCarryRollId);
    Field(carryArmorId_, &V::soccerCarryArmorId);
    for (size_t t = 0; t < kTerrains; ++t) {
        // t is captured by value because the accessor can be called after the loop has ended. It
        // returns a reference, so it can serve both reading and writing the field.
        FieldAt(proximity_[t], [t](VehicleRecord& r) -> int16_t& { return r.soccerProximity[t]; });
    }

    SetHelpLine(kHelpLine);
    Help(kRollCombo,
         "Select the vehicle to be used as the roll data model when carrying the ball. (This item allows you to "
         "substitute in the roll characteristics of another vehicle when this vehicle has the soccer ball.)");
    Help(kArmorCombo,
         "Select the vehicle to be used as the armor data model when carrying the ball. (This item allows you to "
         "substitute in the armor characteristics of another vehicle when this vehicle has the soccer ball.)");
    Help(kThrowTimeEdit,
         "How long the vehicle can carry the soccer ball before being required to throw it. ( in ticks, 0 = "
         "forever, -1 = use default )");
    Help(kAllowWeaponsEdit, "Whether other weapons can be fired while carrying the soccer ball.");
    Help({kKey1Edit, kKey2Edit}, "Key number to use to throw soccer ball in this style. ( 0 = no throw allowed )");
    Help({kFriction1Edit, kFriction2Edit},
         "Amount of friction on the ball. ( 0 = none, 10000 = near infinite, -1 = use default )");
    Help({kSpeed1Edit, kSpeed2Edit}, "How fast the ball is thrown. ( 0 = use default )");
    Help({kLowAngle1Edit, kLowAngle2Edit}, "Low angle to fire ball at. ( in degrees ) ( 0 = flat, 90 = straight up )");
    Help({kHighAngle1Edit, kHighAngle2Edit},
         "High angle to fire ball at. ( in degrees ) ( 0 = flat, 90 = straight up )");
    for (int t = 0; t < kTerrains; ++t) {
        Help(kFirstProximityEdit + t,
             "How close the player must be to the ball to pick it up ( in pixels, 0 = no catching, -1 = use default )");
    }

    // The combos have no Bind call; this handler brings a choice into carryRollId_, and the Field
    // mapping links that member to the record.
    On(kRollCombo, platform::Notification::kSelChange, [this] { roll_.TakeSelection(*this, carryRollId_); });
    On(kArmorCombo, platform::Notification::kSelChange, [this] { armor_.TakeSelection(*this, carryArmorId_); });
}

void SoccerPropPage::LoadRecord(const VehicleRecord& record)
{
    // Set before the base load, so that a refill during it already filters by the new record. Set
    // afterwards, the lists could leave out the previous vehicle and offer the shown one to
    // itself.
    ownId_ = record.id;
    RecordPropPage::LoadRecord(record);
}

// The vehicle list follows the open file: rebuilt whenever a record is shown or the page is.
void SoccerPropPage::RefillLists()
{
    // Without a host or a vehicle set the lists are not rebuilt, yet both pickers are still given
    // the current ids.
    if (const VehicleSet* vehicles = host_ ? host_->PageVehicles() : nullptr) {
        int own = ownId_;
        // With vehicle 2 shown, this is true for each vehicle whose id is not 2, which keeps a
        // vehicle from being its own roll or armor model.
        auto other = [own](const VehicleRecord& v) { return v.id != own; };
        roll_.Build(*vehicles, other);
        armor_.Build(*vehicles, other);
    }
    roll_.Show(*this, 0, carryRollId_);
    armor_.Show(*this, 0, carryArmorId_);
}

} // namespace motorloft
