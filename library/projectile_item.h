/*
 * Holds the settings of one kind of usable item as plain public fields with in-class defaults, and
 * overrides the virtual calls through which its base's users reach it. An item starts either from
 * those defaults or from a RecordLine, whose damage part has its own private step, ReadDamage.
 * Text output and the checksum are const and leave the item as it was. Callers can change any
 * field directly, since no setter checks the values.
 */
#pragma once
// A weapon that fires a projectile: motion, bouncing, triggering, explosion recoil, anti-effects,
// limits, six kinds of damage, five graphics and three sounds.
#include "library/usable_item_record.h"

#include <array>
#include <string>

namespace library {

// RecordBlock has no Put for this type, so the fields must be added one by one: 2 + 4 + 4 + 4 = 14
// bytes an entry, 84 for six. The object in memory is larger, because the compiler aligns
// innerDamage after the 16-bit radius.
class ProjectileDamage {
public:
    int16_t blastRadius = 0;
    // Fixed point: 1500 is 1.5.
    int32_t innerDamage = 0;    // thousandths
    int32_t outerDamage = 0;    // thousandths
    int32_t damageTypeMode = 0; // 0 Hit Points, 1 Bypass, 2 Energy
};

class ProjectileItem : public UsableItemRecord {
public:
    static constexpr int kTypeCode = 6;
    // Given as a RecordBlock text width, 128 leaves at most 127 characters before the terminator.
    static constexpr size_t kDamageEventStringWidth = 128;
    // Index into damageTypes, so it must stay below the array's size of 6.
    static constexpr int kEnergyDrain = 5; // the last damage entry

    ProjectileItem();
    explicit ProjectileItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    void WriteFileNames(std::string& out) const override;
    int32_t Checksum(uint32_t key) const override;

    // RecordBlock packs an integer in the size of its type: widening an int16_t field to int32_t
    // adds two bytes to a block that holds it and so changes the checksum.
    int16_t frictionHoriz = 10000;
    int16_t inheritSpeedPercent = 0;
    int16_t inheritZSpeedPercent = 0;
    int16_t startHeightAdjust = 0;
    int16_t lowRotationAngle = 0;
    int16_t highRotationAngle = 0;
    int16_t lowFireAngle = 0;
    int16_t highFireAngle = 0;
    int16_t muzzleVelocity = 0;
    int16_t gravityAcceleration = 0;
    int16_t bounceHorizSpeedPercent = 1000;
    int16_t bounceCount = 0;
    int16_t floorBounceVertSpeedPercent = 0;
    int16_t floorBounceHorizSpeedPercent = 0;
    int16_t floorBounceCount = 0;
    int16_t proximityRadius = 0;
    int32_t triggerWeight = 0;
    int32_t aliveTime = 0;
    int32_t rotationalStartTime = 0;
    int32_t rotationalEndTime = 0;
    int32_t rotationalSpeed = 0;
    int32_t rotationalAcceleration = 0;
    int32_t inactiveTime = 0;
    int16_t damageMode = 0;
    int16_t triggerMode = 0;
    int16_t damageAccessible = 0;
    int16_t trailDelay = 0;
    int16_t recoilRadius = 0;
    int16_t recoilVehicleForce = 0;
    int16_t recoilVehicleVerticalForce = 0;
    int16_t recoilIgnoreTime = 0;
    int16_t recoilWeaponForce = 0;
    int16_t recoilWeaponDuration = 50;
    int16_t recoilDirectionalPercent = 0;
    int16_t recoilVehicleAbsolute = 0;
    int16_t recoilWeaponAbsolute = 0;
    int16_t shakeAmount = 0;
    int16_t maxLiveCategory = 0;
    int16_t maxLivePerPlayer = 0;
    int16_t maxLivePerTeam = 0;
    int16_t maxLivePerLevel = 0;
    int16_t antiEffectsRadius = 0;
    int16_t antiRechargeTime = 0;
    int16_t antiFireTime = 0;
    int16_t antiThrustTime = 0;
    int16_t antiRotateTime = 0;
    int16_t antiBallPickupTime = 0;
    int16_t antiBallThrowTime = 0;
    int16_t preventPointBlank = 0;
    int16_t explodeItemId = 0;
    int16_t repairItemId = 0;
    int32_t radarColor = 0;
    int16_t radarMode = 0;
    int16_t portalGravity = 0;
    int16_t damageEventRadius = 0;
    int16_t useTeamHsv = 0;
    int32_t vehicleGravity = 0;
    std::string damageEventString;
    // Kinetic, explosive, electronic, psionic, bypass shield, energy drain.
    std::array<ProjectileDamage, 6> damageTypes{};
    GraphicRef fireGraphic;
    GraphicRef projectileGraphic;
    GraphicRef shadowGraphic;
    GraphicRef trailGraphic;
    GraphicRef explosionGraphic;
    SoundRef firingSound;
    SoundRef explosionSound;
    SoundRef bounceSound;

protected:
    void AppendLine(std::string& out) const override;

private:
    void ReadDamage(RecordLine& line);
};

} // namespace library
