#pragma once
// The General - 1 page, first page of every vehicle sheet but the Nested one: the fields every
// vehicle shares (id, name, description, hit points, heights and radii, physics modes, energy,
// weights, radar settings, class and relative ids) and the pickup, explode and drop items chosen
// from the companion item file.
#include <cstdint>
#include <string>

#include "editorui/reference_combo.h"
#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class VItemGenPropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 130 "General - 1"
    static constexpr int kNameEdit = 1000;
    static constexpr int kFriendlyColorEdit = 1001;
    static constexpr int kEnemyColorEdit = 1002;
    static constexpr int kIdEdit = 1038;
    static constexpr int kHitPointsEdit = 1039;
    static constexpr int kBarrelLengthEdit = 1040;
    static constexpr int kFireHeightEdit = 1041;
    static constexpr int kPhysicsRadiusEdit = 1042;
    static constexpr int kCombatAwarenessEdit = 1043;
    static constexpr int kLowZEdit = 1045;
    static constexpr int kHighZEdit = 1046;
    static constexpr int kPickupCombo = 1047;
    static constexpr int kControllableEdit = 1048;
    static constexpr int kEnergyCostEdit = 1049;
    static constexpr int kNormalWeightEdit = 1050;
    static constexpr int kStopWeightEdit = 1051;
    static constexpr int kWeightEdit = 1052;
    static constexpr int kDisplayHealthEdit = 1053;
    static constexpr int kExplodeCombo = 1054;
    static constexpr int kEnergyMaxEdit = 1055;
    static constexpr int kEnergyRateEdit = 1056;
    static constexpr int kHelpLine = 1057;
    static constexpr int kWarpableEdit = 1058;
    static constexpr int kEnergyStartEdit = 1059;
    static constexpr int kClassIdEdit = 1060;
    static constexpr int kTriggerRadiusEdit = 1061;
    static constexpr int kRadarPrizeEdit = 1062;
    static constexpr int kVisualHeightEdit = 1063;
    static constexpr int kVehiclePhysicsOwnedCombo = 1064;
    static constexpr int kShareSiblingKillsEdit = 1065;
    static constexpr int kVehiclePhysicsUnownedCombo = 1066;
    static constexpr int kWeaponPhysicsOwnedCombo = 1067;
    static constexpr int kWeaponPhysicsUnownedCombo = 1068;
    static constexpr int kDropCombo = 1069;
    static constexpr int kDropQuantityEdit = 1070;
    static constexpr int kRelativeIdEdit = 1071;
    static constexpr int kGetInModeCombo = 1111;
    static constexpr int kDescriptionEdit = 1120;
    static constexpr int kFriendlyYesRadio = 1182;
    static constexpr int kFriendlyNoRadio = 1183;
    static constexpr int kEnemyYesRadio = 1184;
    static constexpr int kEnemyNoRadio = 1185;

    static constexpr const char* kNoPickup = "* No Pickup Id";
    static constexpr int kNoPickupId = -1;
    static constexpr const char* kNoExplode = "* No Explode Item Id";
    static constexpr const char* kNoDrop = "* No Drop Item Id";

    // `addWizard`: the page belongs to an Add wizard's sheet rather than the view's.
    VItemGenPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host,
                     bool addWizard);

    void LoadRecord(const vehicles::VehicleRecord& record) override;
    int StoreRecord(vehicles::VehicleRecord& record, int mode) override;
    // `idChanged`, when given, is set to 1 when mode 2 writes another id.
    int StoreRecord(vehicles::VehicleRecord& record, int mode, int* idChanged);

    // The three item lists rebuilt from the companion item file, and the combos refilled.
    void RefreshItemLists();

    // A weight as shown (-1 stays -1, else thousandths) and as stored back.
    static double ShownWeight(int32_t stored);
    static int32_t StoredWeight(double shown);

protected:
    int WizardButtons() const override;
    void OnInitDialog() override;
    void RefillLists() override;
    void OnShowWindow(bool shown) override;

private:
    void FillItemCombos();
    // A radio button was clicked: its colour box follows the choice.
    void OnRadarDisplay(int colorEdit, bool shown);

    VehiclePageHost* host_;
    int pickupItemId_ = kNoPickupId;
    int explodeItemId_ = 0;
    int dropItemId_ = 0;
    // The view builds its sheets before any vehicle is shown: that first show reads no item file.
    bool skipFirstShow_;

    int barrelLength_ = 0;
    int controllable_ = 0;
    std::string description_;
    int fireHeight_ = 0;
    int highZ_ = 0;
    int hitPoints_ = 0;
    int id_ = 0;
    int lowZ_ = 0;
    std::string name_;
    int energyCostPerTick_ = 0;
    int physicsRadius_ = 0;
    double normalWeight_ = 0;
    double stopWeight_ = 0;
    double weight_ = 0;
    int16_t displayHealthMode_ = 0;
    int energyMax_ = 0;
    int energyRate_ = 0;
    int warpable_ = 0;
    int vehiclePhysicsOwned_ = -1;
    int vehiclePhysicsUnowned_ = -1;
    int weaponPhysicsOwned_ = -1;
    int weaponPhysicsUnowned_ = -1;
    int energyStart_ = 0;
    int classId_ = 0;
    int triggerRadius_ = 0;
    int radarPrizeDistance_ = 0;
    int visualHeight_ = 0;
    int getInMode_ = 0;
    int shareSiblingKills_ = 0;
    int combatAwarenessTime_ = 0;
    int16_t dropItemQuantity_ = 0;
    int16_t relativeId_ = 0;
    std::string friendlyRadarColor_;
    std::string enemyRadarColor_;
    int enemyRadarDisplay_ = 0;
    int friendlyRadarDisplay_ = 0;

    editorui::ReferenceCombo pickup_{kPickupCombo, editorui::ReferenceCombo::kItemMissing,
                                     editorui::ReferenceCombo::OwnRecord::kKeep,
                                     editorui::ReferenceCombo::Search::kPrefix, -1};
    editorui::ReferenceCombo explode_{kExplodeCombo, editorui::ReferenceCombo::kItemMissing,
                                      editorui::ReferenceCombo::OwnRecord::kKeep,
                                      editorui::ReferenceCombo::Search::kPrefix};
    editorui::ReferenceCombo drop_{kDropCombo, editorui::ReferenceCombo::kItemMissing,
                                   editorui::ReferenceCombo::OwnRecord::kKeep,
                                   editorui::ReferenceCombo::Search::kPrefix};
};

} // namespace motorloft
