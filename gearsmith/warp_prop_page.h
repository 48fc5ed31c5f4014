#pragma once
// The Warp page: how a warp item moves players (its mode and the warp group it targets),
// accuracy and area-effect radii, how long a portal lasts, whether a summoned player takes the
// target's speed, and whether ball and flag carriers may be summoned.
#include <cstdint>

#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class WarpPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 159 "Warp"
    static constexpr int kModeCombo = 1230;
    static constexpr int kGroupEdit = 1270;
    static constexpr int kAreaEffectEdit = 1231;
    static constexpr int kPortalTimeEdit = 1233;
    static constexpr int kAccuracyEdit = 1232;
    static constexpr int kInheritSpeedEdit = 1234;
    static constexpr int kBallCarrierEdit = 1235;
    static constexpr int kFlagCarrierEdit = 1236;
    static constexpr int kHelpLine = 1229;

    WarpPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    int StoreRecord(library::ItemRecord& record, int mode) override;

protected:
    void RefillLists() override;

private:
    int warpMode_ = 0;
    int16_t warpGroup_ = 0;
    int16_t areaEffectRadius_ = 0;
    int portalTime_ = 0;
    int16_t accuracyRadius_ = 0;
    int16_t inheritTargetSpeed_ = 0;
    int allowSummonBallCarrier_ = 0;
    int allowSummonFlagCarrier_ = 0;
};

} // namespace gearsmith
