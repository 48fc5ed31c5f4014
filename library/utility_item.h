#pragma once
// Equipment that changes the vehicle's abilities while switched on.
#include "library/item_record.h"
#include "library/sound_ref.h"

#include <array>

namespace library {

// Protection against one damage type.
class UtilityArmor {
public:
    int32_t ignoreDamage = 0; // thousandths of a damage unit simply ignored
    int16_t percent = 0;      // per mille of the rest stopped
};

class UtilitySpare {
public:
    int16_t first = 0;
    int16_t second = 0;
};

class UtilityItem : public ItemRecord {
public:
    static constexpr int kTypeCode = 13;

    UtilityItem() = default;
    explicit UtilityItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int IsUtility() const override { return 1; }
    int32_t Checksum(uint32_t key) const override;

    int16_t maxSlottedCategory = 0;
    int16_t maxSlotted = 0;
    int32_t extraCapacity = 0;
    int32_t rechargeRate = 0;
    int16_t stealthDistance = -1;
    int16_t cloakDistance = -1;
    int16_t antiStealthDistance = 0;
    int16_t antiCloakDistance = 0;
    int16_t antiWarpDistance = 0;
    int16_t stealthDisableTime = 0;
    int16_t cloakDisableTime = 0;
    int16_t topSpeedPercent = 0;
    int16_t hyperTopSpeedPercent = 0;
    int16_t thrustPercent = 0;
    int16_t rotatePercent = 0;
    int16_t soccerThrowTimerPercent = 0;
    int16_t soccerCatchRadiusPercent = 0;
    int16_t losDistance = -1;
    int16_t losAngle = -1;
    int16_t losXRay = -1;
    int16_t losDistancePercent = 0;
    int16_t losAnglePercent = 0;
    int16_t combatAwarenessAdjust = 0;
    int16_t radarPrizeDistanceAdjust = 0;
    int32_t normalWeightAdjust = 0;
    int32_t stopWeightAdjust = 0;
    int32_t strafeThrustAdjust = 0;
    int32_t forwardThrustAdjust = 0;
    int32_t reverseThrustAdjust = 0;
    int32_t startMode = 0; // 0 Start Off, 1 Start On, 2 Start Always On
    SoundRef activateSound;
    // Kinetic, explosive, electronic, psionic, bypass shield, energy drain.
    std::array<UtilityArmor, 6> armor{};
    std::array<UtilitySpare, 30> spareValues{};

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
