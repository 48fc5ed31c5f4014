#pragma once
// Heals health, vehicles or energy.
#include "library/usable_item_record.h"

namespace library {

class RepairItem : public UsableItemRecord {
public:
    static constexpr int kTypeCode = 11;

    RepairItem() = default;
    explicit RepairItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    void WriteFileNames(std::string& out) const override;
    int32_t Checksum(uint32_t key) const override;

    int16_t repairType = 0; // 0 health, 1 vehicle, 2 energy
    int32_t repairAmount = 0;
    int32_t repairPercentage = 0;
    int16_t killPotential = 0;
    int32_t repairDistance = 0; // 0 = self; positive = one player; negative = everybody
    int32_t repairTime = 0;
    int16_t repairSelf = 0;
    GraphicRef repairGraphic;
    SoundRef repairSound;

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
