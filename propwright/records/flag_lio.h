#pragma once
// A flag: appears at game start, can be carried, owned, dropped, and rewards or helps its owner.
#include "library/sound_ref.h"
#include "propwright/records/lio_record.h"

#include <array>

namespace propwright::records {

class FlagLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 3;
    static constexpr size_t kLogicWidth = 64;
    static constexpr size_t kTerrainCount = 16;

    FlagLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit FlagLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;
    std::string WriteFileNames() const override;

    int16_t oddsOfAppearing = 0;
    int16_t minPlayerCount = 0;
    int16_t maxPlayerCount = 0;
    // Visibility: 0 never, 1 actual, 2 actual + radar, 3 actual + radar + map.
    int8_t friendlyVisibility = 3;
    int8_t enemyVisibility = 1;
    int8_t unownedVisibility = 1;
    int8_t spectatorOwnedVisibility = 1;
    int8_t spectatorUnownedVisibility = 0;
    int8_t friendlyLineOfSight = 0;
    int8_t enemyLineOfSight = 0;
    int8_t unownedLineOfSight = 0;
    int8_t carriable = 0;
    int8_t ownedWhenCarried = 0;
    int8_t ownedWhenDropped = 0;
    int16_t dropDelay = 0;
    int16_t dropDelayReset = 0;
    int16_t dropRadius = 0;
    int16_t transferMode = 0;
    int32_t points = 0;
    int32_t experience = 0;
    int32_t cash = 0;
    int32_t pickupDelay = 0;
    int32_t ownerRadius = 0;
    int32_t ownerHealRate = 0;
    int32_t ownerEnergyRate = 0;
    int32_t ownerRepairRate = 0;
    int32_t ownerShieldPercent = 0;
    int16_t graphicRow = 0;
    int16_t turretGroupId = 0;
    int16_t flagRelativeId = 0;
    std::string skillLogic;
    std::array<int8_t, kTerrainCount> terrainDrops{}; // 1 = the flag drops on that terrain
    int32_t nonOwnerRadius = 0;
    int32_t nonOwnerHealRate = 0;
    int32_t nonOwnerEnergyRate = 0;
    int32_t nonOwnerRepairRate = 0;
    int32_t nonOwnerShieldPercent = 0;
    library::GraphicRef graphic;
    library::SoundRef pickupSound;
    library::SoundRef dropSound;
};

} // namespace propwright::records
