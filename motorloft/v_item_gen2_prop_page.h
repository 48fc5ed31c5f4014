#pragma once
// The General - 2 page: what a vehicle names of other records (the six items put into the
// occupant's inventory, the eight dependent children, the two vehicles whose roll and armour
// stand in while it carries the flag), the skill logic its position depends on and its line of
// sight.
#include <array>
#include <string>
#include <vector>

#include "editorui/reference_combo.h"
#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class VItemGen2PropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 147 "General - 2"
    static constexpr int kSkillLogicEdit = 1045;
    static constexpr int kEditSkillLogicButton = 1048;
    static constexpr int kHelpLine = 1057;
    static constexpr int kSightAngleEdit = 1061;
    static constexpr int kXRayEdit = 1062;
    static constexpr int kInventoryGroup = 1066;
    static constexpr int kChildGroup = 1067;
    static constexpr int kFlagRollCombo = 1107;
    static constexpr int kFlagArmorCombo = 1108;
    static constexpr int kSightDistanceEdit = 1113;
    static constexpr int kItems = 6;
    static constexpr int kChildren = 8;
    static constexpr std::array<int, kItems> kItemCombos{1065, 1076, 1077, 1078, 1079, 1080};
    static constexpr std::array<int, kChildren> kChildCombos{1081, 1082, 1083, 1084, 1085, 1086, 1090, 1091};

    VItemGen2PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

    // An inventory item or child slot of -1 becomes 0 in the record itself.
    void LoadRecord(const vehicles::VehicleRecord& record) override;

    void OnEditSkillLogic();

protected:
    void OnInitDialog() override;
    void RefillLists() override;

private:
    void BuildItemList();
    void BuildVehicleLists();

    VehiclePageHost* host_;
    std::array<int, kItems> itemIds_{};
    std::array<int, kChildren> childIds_{};
    int flagCarryRollId_ = 0;
    int flagCarryArmorId_ = 0;
    int ownId_ = 0;
    std::string positionLogic_;
    int sightDistance_ = 0;
    int sightAngle_ = 0;
    int xRay_ = 0;

    std::vector<editorui::ReferenceCombo> items_;
    std::vector<editorui::ReferenceCombo> children_;
    editorui::ReferenceCombo flagRoll_{kFlagRollCombo, editorui::ReferenceCombo::kVehicleMissing,
                                       editorui::ReferenceCombo::OwnRecord::kKeep,
                                       editorui::ReferenceCombo::Search::kPrefix};
    editorui::ReferenceCombo flagArmor_{kFlagArmorCombo, editorui::ReferenceCombo::kVehicleMissing,
                                        editorui::ReferenceCombo::OwnRecord::kKeep,
                                        editorui::ReferenceCombo::Search::kPrefix};
};

} // namespace motorloft
