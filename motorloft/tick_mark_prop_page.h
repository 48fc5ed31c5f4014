#pragma once
// The TickMark page: the vehicle's ground-level and firing-height tick marks, each with its
// distance, the spacing and speed of its travelling dots, and their colour as hexadecimal text.
#include <string>

#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class TickMarkPropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 140 "TickMark"
    static constexpr int kGroundColorEdit = 1025;
    static constexpr int kFiringColorEdit = 1026;
    static constexpr int kGroundDistanceEdit = 1059;
    static constexpr int kGroundFrequencyEdit = 1060;
    static constexpr int kGroundSpeedEdit = 1061;
    static constexpr int kFiringDistanceEdit = 1062;
    static constexpr int kFiringFrequencyEdit = 1063;
    static constexpr int kFiringSpeedEdit = 1064;
    static constexpr int kHelpLine = 1065;

    TickMarkPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

    void LoadRecord(const vehicles::VehicleRecord& record) override;
    int StoreRecord(vehicles::VehicleRecord& record, int mode) override;

private:
    int groundDistance_ = 0;
    int groundFrequency_ = 0;
    int groundSpeed_ = 0;
    std::string groundColor_;
    int firingDistance_ = 0;
    int firingFrequency_ = 0;
    int firingSpeed_ = 0;
    std::string firingColor_;
};

} // namespace motorloft
