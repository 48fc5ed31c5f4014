#pragma once
// Moves players.
#include "library/usable_item_record.h"

namespace library {

class WarpItem : public UsableItemRecord {
public:
    static constexpr int kTypeCode = 17;

    WarpItem() = default;
    explicit WarpItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    void WriteFileNames(std::string& out) const override;
    int32_t Checksum(uint32_t key) const override;

    // 0 Random Warp, 1 Warp Team, 2 Warp Anyone, 3 Summon Team, 4 Summon Anyone, 5 Portal, 6 Lio
    int16_t warpMode = 0;
    int16_t warpGroup = 0; // -1 = every group
    int16_t inheritTargetSpeed = 1;
    int16_t areaEffectRadius = 0;
    int16_t accuracyRadius = 0;
    int32_t portalTime = 0;
    int32_t allowSummonBallCarrier = 0;
    int32_t allowSummonFlagCarrier = 1;
    GraphicRef warpGraphic;
    SoundRef warpSound;

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
