#pragma once
// The Soccer page: how a vehicle handles the soccer ball (carry time, weapons meanwhile, two throw
// styles), the pick-up proximity per terrain type, and the two vehicles whose roll and armour
// stand in while it carries the ball.
#include <array>

#include "editorui/reference_combo.h"
#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class SoccerPropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 157 "Soccer"
    static constexpr int kThrowTimeEdit = 1053;
    static constexpr int kFriction1Edit = 1055;
    static constexpr int kSpeed1Edit = 1056;
    static constexpr int kLowAngle1Edit = 1058;
    static constexpr int kHighAngle1Edit = 1059;
    static constexpr int kAllowWeaponsEdit = 1060;
    static constexpr int kHelpLine = 1062;
    static constexpr int kKey1Edit = 1066;
    static constexpr int kFriction2Edit = 1072;
    static constexpr int kSpeed2Edit = 1073;
    static constexpr int kLowAngle2Edit = 1074;
    static constexpr int kHighAngle2Edit = 1075;
    static constexpr int kKey2Edit = 1076;
    static constexpr int kFirstProximityEdit = 1090; // terrain t: 1090 + t
    static constexpr int kRollCombo = 1106;
    static constexpr int kArmorCombo = 1107;
    static constexpr int kTerrains = 16;

    SoccerPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

    void LoadRecord(const vehicles::VehicleRecord& record) override;

protected:
    void RefillLists() override;

private:
    VehiclePageHost* host_;
    int ownId_ = 0;
    int carryRollId_ = 0;
    int carryArmorId_ = 0;
    int throwTime_ = 0;
    int allowWeapons_ = 0;
    int key1_ = 0;
    int friction1_ = 0;
    int speed1_ = 0;
    int lowAngle1_ = 0;
    int highAngle1_ = 0;
    int key2_ = 0;
    int friction2_ = 0;
    int speed2_ = 0;
    int lowAngle2_ = 0;
    int highAngle2_ = 0;
    std::array<int, kTerrains> proximity_{};

    editorui::ReferenceCombo roll_{kRollCombo, editorui::ReferenceCombo::kVehicleMissing,
                                   editorui::ReferenceCombo::OwnRecord::kKeep,
                                   editorui::ReferenceCombo::Search::kPrefix};
    editorui::ReferenceCombo armor_{kArmorCombo, editorui::ReferenceCombo::kVehicleMissing,
                                    editorui::ReferenceCombo::OwnRecord::kKeep,
                                    editorui::ReferenceCombo::Search::kPrefix};
};

} // namespace motorloft
