/*
 * Declares a page that consists of control ids, one member per setting and a constructor joining
 * the two. The members are the page's working copy, standing between the edit boxes and the
 * record, so an edit needn't touch the record until it is stored. The class overrides no load or
 * store method, since each setting maps directly to one record field and the base class can handle
 * them all alike.
 */
#pragma once
// Projectile page 1: the flight of a projectile (muzzle velocity, inherited speed, gravity,
// friction, bounces, lifetime, fire angles and directions, rotation over time, the proximity
// trigger, trail timing, limits on how many may be alive) and its damage event.
#include <cstdint>
#include <string>

#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

// A setting that needs special treatment on load or store would call for overrides such as those
// in Projectile2PropPage.
class Projectile1PropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 139 "Projectile - 1"
    // The ids follow the order of the controls, not of the numbers. They need to be unique only
    // within this dialog: 1064 is the event radius here and the anti-effects radius on the second
    // page.
    static constexpr int kStartHeightEdit = 1030;
    static constexpr int kInheritSpeedEdit = 1029;
    static constexpr int kFrictionEdit = 1028;
    static constexpr int kBounceHorizEdit = 1042;
    static constexpr int kMuzzleVelocityEdit = 1040;
    static constexpr int kAliveTimeEdit = 1014;
    static constexpr int kGravityEdit = 1007;
    static constexpr int kFloorBounceVertEdit = 1044;
    static constexpr int kBounceCountEdit = 1013;
    static constexpr int kFloorBounceCountEdit = 1046;
    static constexpr int kProximityEdit = 1009;
    static constexpr int kHighFireAngleEdit = 1048;
    static constexpr int kLowFireAngleEdit = 1010;
    static constexpr int kRotationStartEdit = 1050;
    static constexpr int kRotationSpeedEdit = 1012;
    static constexpr int kFloorBounceHorizEdit = 1045;
    static constexpr int kHighRotationEdit = 1011;
    static constexpr int kLowRotationEdit = 1047;
    static constexpr int kRotationEndEdit = 1049;
    static constexpr int kRotationAccelerationEdit = 1051;
    static constexpr int kInactiveTimeEdit = 1052;
    static constexpr int kTrailDelayEdit = 1058;
    static constexpr int kTriggerWeightEdit = 1053;
    static constexpr int kMaxPerLevelEdit = 1054;
    static constexpr int kMaxCategoryEdit = 1055;
    static constexpr int kMaxPerPlayerEdit = 1062;
    static constexpr int kMaxPerTeamEdit = 1063;
    static constexpr int kPortalGravityEdit = 1057;
    static constexpr int kPointBlankEdit = 1071;
    static constexpr int kInheritZSpeedEdit = 1072;
    static constexpr int kEventRadiusEdit = 1064;
    static constexpr int kShakeEdit = 1065;
    static constexpr int kVehicleGravityEdit = 1074;
    static constexpr int kAccessibleEdit = 1075;
    static constexpr int kEventStringEdit = 1110;
    // Not an edit box: this control shows the help texts, and it has no member below.
    static constexpr int kHelpLine = 1056;

    Projectile1PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

private:
    // Each type here must suit both the Bind call and the record field it is paired with in the
    // constructor.
    int16_t startHeightAdjust_ = 0;
    int16_t inheritSpeedPercent_ = 0;
    int16_t frictionHoriz_ = 0;
    int16_t bounceHorizSpeedPercent_ = 0;
    int16_t muzzleVelocity_ = 0;
    int aliveTime_ = 0;
    int16_t gravityAcceleration_ = 0;
    int16_t floorBounceVertSpeedPercent_ = 0;
    int16_t bounceCount_ = 0;
    int16_t floorBounceCount_ = 0;
    int16_t proximityRadius_ = 0;
    int16_t highFireAngle_ = 0;
    int16_t lowFireAngle_ = 0;
    int rotationalStartTime_ = 0;
    int rotationalSpeed_ = 0;
    int16_t floorBounceHorizSpeedPercent_ = 0;
    int16_t highRotationAngle_ = 0;
    int16_t lowRotationAngle_ = 0;
    int rotationalEndTime_ = 0;
    int rotationalAcceleration_ = 0;
    int inactiveTime_ = 0;
    int16_t trailDelay_ = 0;
    // Held in whole units with a fraction, while the record keeps thousandths.
    double triggerWeight_ = 0;
    int16_t maxLivePerLevel_ = 0;
    int16_t maxLiveCategory_ = 0;
    int16_t maxLivePerPlayer_ = 0;
    int16_t maxLivePerTeam_ = 0;
    int16_t portalGravity_ = 0;
    int16_t preventPointBlank_ = 0;
    int16_t inheritZSpeedPercent_ = 0;
    int16_t damageEventRadius_ = 0;
    int16_t shakeAmount_ = 0;
    int vehicleGravity_ = 0;
    int16_t damageAccessible_ = 0;
    std::string damageEventString_;
};

} // namespace gearsmith
