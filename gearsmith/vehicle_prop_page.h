#pragma once
// The Vehicle page, first page of the vehicle maker's sheet in the General page's place: the
// common item fields a vehicle maker uses and the vehicle it makes, chosen from the companion
// vehicle file (nested vehicle files included).
#include "editorui/reference_combo.h"
#include "gearsmith/common_item_page.h"

namespace gearsmith {

class VehiclePropPage : public CommonItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 142 "Vehicle"
    static constexpr int kIdEdit = 1077;
    static constexpr int kNameEdit = 1078;
    static constexpr int kCategoryCombo = 1168;
    static constexpr int kVehicleCaption = 1227;
    static constexpr int kVehicleCombo = 1226;
    static constexpr int kSkillLogicEdit = 1173;
    static constexpr int kEditSkillLogicButton = 1179;
    static constexpr int kDescriptionEdit = 1123;
    static constexpr int kWeightEdit = 1079;
    static constexpr int kBuyPriceEdit = 1080;
    static constexpr int kSellPriceEdit = 1083;
    static constexpr int kProbabilityEdit = 1081;
    static constexpr int kDroppableEdit = 1082;
    static constexpr int kMaxAllowedEdit = 1187;
    static constexpr int kRecommendedEdit = 1085;
    static constexpr int kKeyPreferenceEdit = 1223;
    static constexpr int kPickupModeCombo = 1258;
    static constexpr int kRadarSwatch = 1280;
    static constexpr int kHelpLine = 1084;

    VehiclePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    // The list rebuilt from the vehicle set the view holds now (the file is not read again),
    // the combo refilled and reselected; nothing without a window.
    void RefreshVehicleList();

protected:
    void OnInitDialog() override;
    void RefillLists() override;
    void OnShowWindow(bool shown) override;

private:
    // Asks the view for its vehicle set: the list rebuilt from it, or the stop message.
    void BuildVehicleList();

    int vehicleId_ = 0;
    editorui::ReferenceCombo vehicle_{kVehicleCombo, editorui::ReferenceCombo::kVehicleMissing,
                                      editorui::ReferenceCombo::OwnRecord::kKeep,
                                      editorui::ReferenceCombo::Search::kPrefix, -1};
};

} // namespace gearsmith
