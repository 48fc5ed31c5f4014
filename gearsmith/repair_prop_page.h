#pragma once
// The Repair page: what a repair item heals, by how much (absolute and as a percentage), over
// what distance and time, whether an area heal includes the user and whether it can kill.
#include <cstdint>

#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class RepairPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 148 "Repair"
    static constexpr int kTypeEdit = 1203;
    static constexpr int kAmountEdit = 1200;
    static constexpr int kDistanceEdit = 1201;
    static constexpr int kTimeEdit = 1202;
    static constexpr int kPercentageEdit = 1205;
    static constexpr int kKillPotentialEdit = 1206;
    static constexpr int kSelfEdit = 1204;
    static constexpr int kHelpLine = 1149;

    RepairPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

private:
    int16_t repairType_ = 0;
    int repairAmount_ = 0;
    int repairDistance_ = 0;
    int repairTime_ = 0;
    int repairPercentage_ = 0;
    int16_t killPotential_ = 0;
    int16_t repairSelf_ = 0;
};

} // namespace gearsmith
