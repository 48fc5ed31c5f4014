#pragma once
// A switch: operates up to 16 doors or turret groups, guarded by ammo, frequency and skill logic.
#include "library/sound_ref.h"
#include "propwright/records/lio_record.h"

#include <array>

namespace propwright::records {

class SwitchLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 2;
    static constexpr size_t kTriggerCount = 16;
    static constexpr size_t kLogicWidth = 64;

    SwitchLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit SwitchLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;
    std::string WriteFileNames() const override;

    int32_t switchMode = 0; // 0 trigger ids are doors, 1 turret groups
    std::array<int16_t, kTriggerCount> triggerIds{};
    int32_t switchDelay = 0;
    int32_t useAmmoId = 0;
    int32_t useAmmoAmount = 0;
    int32_t useEnergyAmount = 0;
    int32_t autoCloseDelay = 0;
    std::string skillLogic;
    int16_t frequency = -1;
    int32_t ammoOverridesLogic = 0;
    int32_t ammoOverridesFrequency = 0;
    int32_t frequencyOverridesAmmo = 0;
    int32_t frequencyOverridesLogic = 0;
    int32_t logicOverridesAmmo = 0;
    int32_t logicOverridesFrequency = 0;
    library::GraphicRef graphic;
    library::SoundRef sound;
};

} // namespace propwright::records
