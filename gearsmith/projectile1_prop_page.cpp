/*
 * Sets up the first projectile page from parallel tables: the control list, the bindings from
 * controls to page members, and the pairings of those members with ProjectileItem fields. The
 * constructor registers everything once, and no method here moves a value itself; RecordPropPage
 * does that from the registrations. A value goes from record field to page member to edit box on
 * load, and back the same way on store. A new setting therefore needs an Edit, a Bind, a Field and
 * a Help line, joined by one control id and one member.
 */
#include "gearsmith/projectile1_prop_page.h"

#include "library/projectile_item.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = Projectile1PropPage;
using R = ProjectileItem;

// The constructor binds and explains the controls in this same order, which makes a missing entry
// easy to spot. Only the event string has a fixed place: x 7 plus width 346 ends at 353, leaving
// the same 7 units free on the right of the 360 wide dialog.
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kStartHeightEdit, "Start Height Adjust"),
    Edit(P::kInheritSpeedEdit, "Inherit Speed %"),
    Edit(P::kFrictionEdit, "Friction Horiz %"),
    Edit(P::kBounceHorizEdit, "Bounce Horiz. Speed %"),
    Edit(P::kMuzzleVelocityEdit, "Muzzle Velocity"),
    Edit(P::kAliveTimeEdit, "Alive Time"),
    Edit(P::kGravityEdit, "Gravity Acceleration"),
    Edit(P::kFloorBounceVertEdit, "Floor Bounce Vert. Speed %"),
    Edit(P::kBounceCountEdit, "Bounce Count"),
    Edit(P::kFloorBounceCountEdit, "Floor Bounce Count"),
    Edit(P::kProximityEdit, "Proximity Radius"),
    Edit(P::kHighFireAngleEdit, "High Fire Angle"),
    Edit(P::kLowFireAngleEdit, "Low Fire Angle"),
    Edit(P::kRotationStartEdit, "Rotational Start Time"),
    Edit(P::kRotationSpeedEdit, "Rotational Speed"),
    Edit(P::kFloorBounceHorizEdit, "Floor Bounce Horiz. Speed %"),
    Edit(P::kHighRotationEdit, "High Rotation Angle"),
    Edit(P::kLowRotationEdit, "Low Rotation Angle"),
    Edit(P::kRotationEndEdit, "Rotational End Time"),
    Edit(P::kRotationAccelerationEdit, "Rotational Acceleration"),
    Edit(P::kInactiveTimeEdit, "Inactive Time"),
    Edit(P::kTrailDelayEdit, "Trail Delay"),
    Edit(P::kTriggerWeightEdit, "Trigger Weight"),
    Edit(P::kMaxPerLevelEdit, "Max. Live Per Level"),
    Edit(P::kMaxCategoryEdit, "Max. Live Category Code"),
    Edit(P::kMaxPerPlayerEdit, "Max. Live Per Player"),
    Edit(P::kMaxPerTeamEdit, "Max.Live Per Team"),
    Edit(P::kPortalGravityEdit, "Portal Gravity?"),
    Edit(P::kPointBlankEdit, "Prevent Point Blank"),
    Edit(P::kInheritZSpeedEdit, "Inherit Z Speed %"),
    Edit(P::kEventRadiusEdit, "Damage Event Radius"),
    Edit(P::kShakeEdit, "Shake Amount"),
    Edit(P::kVehicleGravityEdit, "Vehicle Gravity"),
    Edit(P::kAccessibleEdit, "Damage Accessible?"),
    Edit(P::kEventStringEdit, "Damage Event String").At(7, 282, 346, 12),
    HelpLine(P::kHelpLine),
};

} // namespace

// Bindings and help texts find their control by id alone, so two controls sharing an id would get
// mixed up. Reusing a number by mistake stops the build here.
static_assert(platform::ControlIdsDistinct(kControls));
// Refers to kControls, which has static storage, so the table outlives each page built from the
// template.
const platform::DialogTemplate Projectile1PropPage::kTemplate{139, "Projectile - 1", 360, 341, kChild, kControls};

// Runs in three passes: bind controls to members, pair members with record fields, attach help. A
// member left out of the second pass would still appear on the page but would be neither loaded
// from the record nor written to it.
Projectile1PropPage::Projectile1PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // The binding must match the member's type: Int16 for the int16_t members, which hold -32768
    // to 32767, and Int for the int ones.
    Bind().Int16(kStartHeightEdit, startHeightAdjust_);
    Bind().Int16(kInheritSpeedEdit, inheritSpeedPercent_);
    Bind().Int16(kFrictionEdit, frictionHoriz_);
    Bind().Int16(kBounceHorizEdit, bounceHorizSpeedPercent_);
    Bind().Int16(kMuzzleVelocityEdit, muzzleVelocity_);
    // One of seven plain int members, with the four rotation settings, the inactive time and the
    // vehicle gravity; these can hold values beyond 32767.
    Bind().Int(kAliveTimeEdit, aliveTime_);
    Bind().Int16(kGravityEdit, gravityAcceleration_);
    Bind().Int16(kFloorBounceVertEdit, floorBounceVertSpeedPercent_);
    Bind().Int16(kBounceCountEdit, bounceCount_);
    Bind().Int16(kFloorBounceCountEdit, floorBounceCount_);
    Bind().Int16(kProximityEdit, proximityRadius_);
    Bind().Int16(kHighFireAngleEdit, highFireAngle_);
    Bind().Int16(kLowFireAngleEdit, lowFireAngle_);
    Bind().Int(kRotationStartEdit, rotationalStartTime_);
    Bind().Int(kRotationSpeedEdit, rotationalSpeed_);
    Bind().Int16(kFloorBounceHorizEdit, floorBounceHorizSpeedPercent_);
    Bind().Int16(kHighRotationEdit, highRotationAngle_);
    Bind().Int16(kLowRotationEdit, lowRotationAngle_);
    Bind().Int(kRotationEndEdit, rotationalEndTime_);
    Bind().Int(kRotationAccelerationEdit, rotationalAcceleration_);
    Bind().Int(kInactiveTimeEdit, inactiveTime_);
    Bind().Int16(kTrailDelayEdit, trailDelay_);
    // The one fractional value on the page. Three decimal places match the thousandths kept by the
    // record, so the smallest step, 0.001, is one stored unit.
    Bind().Double(kTriggerWeightEdit, triggerWeight_).Range(kThousandthsLowest, kThousandthsHighest).Places(3);
    Bind().Int16(kMaxPerLevelEdit, maxLivePerLevel_);
    Bind().Int16(kMaxCategoryEdit, maxLiveCategory_);
    Bind().Int16(kMaxPerPlayerEdit, maxLivePerPlayer_);
    Bind().Int16(kMaxPerTeamEdit, maxLivePerTeam_);
    Bind().Int16(kPortalGravityEdit, portalGravity_);
    Bind().Int16(kPointBlankEdit, preventPointBlank_);
    Bind().Int16(kInheritZSpeedEdit, inheritZSpeedPercent_);
    Bind().Int16(kEventRadiusEdit, damageEventRadius_);
    Bind().Int16(kShakeEdit, shakeAmount_);
    Bind().Int(kVehicleGravityEdit, vehicleGravity_);
    Bind().Int16(kAccessibleEdit, damageAccessible_);
    // One character fewer than the field width given to TextField below, which leaves room for a
    // terminating zero. Both must keep using the same constant.
    Bind().Text(kEventStringEdit, damageEventString_).MaxChars(int(R::kDamageEventStringWidth) - 1);

    // Store order.
    Field(aliveTime_, &R::aliveTime);
    // This order differs from that of the controls and bindings above. Each of the 35 bound
    // members has exactly one line here.
    Field(bounceCount_, &R::bounceCount);
    Field(bounceHorizSpeedPercent_, &R::bounceHorizSpeedPercent);
    Field(floorBounceCount_, &R::floorBounceCount);
    Field(floorBounceHorizSpeedPercent_, &R::floorBounceHorizSpeedPercent);
    Field(floorBounceVertSpeedPercent_, &R::floorBounceVertSpeedPercent);
    Field(frictionHoriz_, &R::frictionHoriz);
    Field(gravityAcceleration_, &R::gravityAcceleration);
    Field(inheritSpeedPercent_, &R::inheritSpeedPercent);
    Field(muzzleVelocity_, &R::muzzleVelocity);
    Field(proximityRadius_, &R::proximityRadius);
    Field(lowFireAngle_, &R::lowFireAngle);
    Field(lowRotationAngle_, &R::lowRotationAngle);
    Field(highFireAngle_, &R::highFireAngle);
    Field(highRotationAngle_, &R::highRotationAngle);
    Field(rotationalAcceleration_, &R::rotationalAcceleration);
    Field(rotationalEndTime_, &R::rotationalEndTime);
    Field(rotationalSpeed_, &R::rotationalSpeed);
    Field(rotationalStartTime_, &R::rotationalStartTime);
    Field(inactiveTime_, &R::inactiveTime);
    // Not a plain Field, because page and record use different units: 2.5 on the page corresponds
    // to 2500 in the record.
    ThousandthsField(triggerWeight_, &R::triggerWeight);
    Field(trailDelay_, &R::trailDelay);
    Field(maxLiveCategory_, &R::maxLiveCategory);
    Field(maxLivePerLevel_, &R::maxLivePerLevel);
    Field(maxLivePerPlayer_, &R::maxLivePerPlayer);
    Field(maxLivePerTeam_, &R::maxLivePerTeam);
    Field(preventPointBlank_, &R::preventPointBlank);
    Field(startHeightAdjust_, &R::startHeightAdjust);
    Field(inheritZSpeedPercent_, &R::inheritZSpeedPercent);
    Field(damageEventRadius_, &R::damageEventRadius);
    TextField(damageEventString_, &R::damageEventString, R::kDamageEventStringWidth);
    Field(portalGravity_, &R::portalGravity);
    Field(shakeAmount_, &R::shakeAmount);
    Field(vehicleGravity_, &R::vehicleGravity);
    Field(damageAccessible_, &R::damageAccessible);

    SetHelpLine(kHelpLine);
    Help(kStartHeightEdit, "Relative adjustment to z starting position of projectile. ( 0 = none )");
    // The scale is tenths of a percent: 750 keeps 75%, and typing 75 would give only 7.5%. The
    // bounce percentages and the Z speed below use the same scale.
    Help(kInheritSpeedEdit,
         "Percentage of speed of vehicle inherited by projectile ( 0 = none, 1000 = 100%, negative "
         "= only direction fired component)");
    // Runs the other way from the usual sense of friction: a larger number slows the projectile
    // less, with 10000 as the frictionless end.
    Help(kFrictionEdit, "Amount of horizontal friction (per tick) on projectile. 0 = full-friction, 10000 = none.");
    Help(kBounceHorizEdit, "Percent of horizontal speed kept after bouncing on wall. 0 = none, 1000 = 100%.");
    // In thousandths of a pixel, so the advised ceiling of 4000 is 4 pixels per tick.
    Help(kMuzzleVelocityEdit,
         "How fast projectile starts at (in thousandths of pixels per tick). Keep below 4000 at "
         "most.");
    // The sign picks the ending and the size gives the time: 200 vanishes after 200 ticks, -200
    // explodes after 200 ticks. A lower bound of 0 on the binding would shut out the second form.
    Help(kAliveTimeEdit,
         "How long projectile is alive (in ticks). Positive = disappear after, negative = explode "
         "after.");
    // The value 1 is a code for the level's own gravity and not a strength, so it doesn't belong
    // on the same scale as -25.
    Help(kGravityEdit,
         "0 = no gravity, 1 = level default gravity, negative numbers = downward gravity (-25 is about "
         "normal)");
    Help(kFloorBounceVertEdit, "Percent of vertical speed kept after bouncing on floor. 0 = none, 1000 = 100%.");
    Help(kBounceCountEdit,
         "Number of bounces before weapon explode.s ( 0 = none, -1 = ignore wall physics, -2 = "
         "expire weapon if hits wall. )");
    // Negative numbers mean something else here than in the bounce count above. There -1 and -2
    // are codes; here the sign selects freezing over exploding, so 3 explodes and -3 freezes once
    // the limit is passed.
    Help(kFloorBounceCountEdit,
         "Number of bounces on floor before weapon explodes. ( 0 = none, positive = explode "
         "when over limit, negative = freeze in place when over limit )");
    Help(kProximityEdit, "Distance from vehicle before weapon is triggered. (in pixels)");
    Help(kHighFireAngleEdit, "High fire angle to fire projectile at. (in degrees, 0 = flat, 90 = straight up)");
    // Only the low angle has the -1000 code, which lies far outside real angles and so can't be
    // confused with one.
    Help(kLowFireAngleEdit,
         "Low angle to fire projectile at, in degrees. ( 0 = flat, 90 = straight up, -1000 = "
         "inherit from vehicle. )");
    Help(kRotationStartEdit, "Time at which rotational variables kick on.");
    Help(kRotationSpeedEdit, "How quickly things start rotating.");
    Help(kFloorBounceHorizEdit, "Percent of horizontal speed kept after bouncing on floor. (0 = none, 1000 = 100%)");
    Help(kHighRotationEdit,
         "High fire direction relative to facing direction. (in degrees, 0 = direction facing, "
         "180 = backwards)");
    Help(kLowRotationEdit,
         "Low fire direction relative to facing direction. (in degrees, 0 = direction facing, 180 "
         "= backwards)");
    Help(kRotationEndEdit, "Time at which rotational variables kick off");
    Help(kRotationAccelerationEdit, "How quickly the rotational speed changes.");
    Help(kInactiveTimeEdit, "Amount of time before the proximity trigger is activated. ( -1 = after first bounce )");
    Help(kTrailDelayEdit, "Amount of delay between leaving trail graphics.");
    // The sign sets the direction of the test: 2.5 is triggered by vehicles heavier than 2.5, -2.5
    // by those lighter than 2.5.
    Help(kTriggerWeightEdit,
         "0 = any vehicle, otherwise weight needed to trigger projectile (positive means "
         "vehicle-weight must be greater than specified, negative means vehicle-weight must be "
         "less than abs(specified)");
    Help(kMaxPerLevelEdit,
         "Maximum number of this type of projectile (based on Category Code) allowed alive on a per "
         "level basis. ( 0 = infinite ) ( NOTE: use sparingly )");
    // Decides what the three limits count. Items that share a nonzero code are counted together,
    // so a limit of 5 covers all of them jointly; with code 0 each item type has its own count.
    Help(kMaxCategoryEdit,
         "Category Code used to classify this weapon for purposes of counting how many of them are "
         "alive. ( 0 = no category so it counts only items of this specific type )");
    Help(kMaxPerPlayerEdit,
         "Maximum number of this type of projectile (based on Category Code) allowed alive on a "
         "per player basis. ( 0 = infinite ) ( NOTE: use sparingly )");
    Help(kMaxPerTeamEdit,
         "Maximum number of this type of projectile (based on Category Code) allowed alive on a per "
         "team basis. ( 0 = infinite ) ( NOTE: use sparingly )");
    Help(kPortalGravityEdit, "Whether portal gravity effects this projectile. ( 0 = no, 1 = yes )");
    Help(kPointBlankEdit,
         "whether point blank damage should be disallowed (-1=use blast radius, 0=no-check, "
         "positive=pixel radius)");
    Help(kInheritZSpeedEdit,
         "Percentage of Z speed of vehicle inherited by projectile. ( 0 = none, 1000 = 100%, "
         "negative = only direction fired component. )");
    Help(kEventRadiusEdit, "Radius of effect for damage event string.");
    // The shake depends on the radius set for the damage event, so changing that radius also
    // changes how far away the shake is felt.
    Help(kShakeEdit,
         "How long the screen shakes (in ticks) adjusted for how close it was using the "
         "damageEventRadius, longer the shake, the more intense it is...it dissipates.");
    // Relies on the trigger mode, which is set on the second projectile page, where Enemy is entry
    // 0. Nothing on this page checks that the two settings agree.
    Help(kVehicleGravityEdit,
         "Amount of gravitational pull this projectile has. ( Use VERY sparingly, must be a rare "
         "weapon. ) ( Trigger mode must be set to enemy, only enemies will be effected by it. )");
    Help(kAccessibleEdit,
         "Whether accessibility rules are used in determining whether damage is done. ( 0 = no, 1 = "
         "yes )");
    Help(kEventStringEdit, "Event string to execute when you are hit by this item.");
}

} // namespace gearsmith
