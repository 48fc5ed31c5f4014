#pragma once
// Projectile page 2: what happens when a projectile goes off (whom it damages and triggers on,
// the item fired at the explosion and the repair item run on those hit, its radar mode and
// colour, the team colouring of its graphics), the anti-effects and the explosion recoil.
#include <cstdint>

#include "editorui/color_swatch_field.h"
#include "editorui/reference_combo.h"
#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class Projectile2PropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 168 "Projectile - 2"
    static constexpr int kDamageModeCombo = 1272;
    static constexpr int kTriggerModeCombo = 1273;
    static constexpr int kExplodeCombo = 1271;
    static constexpr int kRepairCombo = 1274;
    static constexpr int kRadarModeCombo = 1275;
    static constexpr int kTeamHsvCombo = 1276;
    static constexpr int kRadarSwatch = 1281;
    static constexpr int kAntiRadiusEdit = 1064;
    static constexpr int kAntiRechargeEdit = 1067;
    static constexpr int kAntiFireEdit = 1068;
    static constexpr int kAntiBallPickupEdit = 1074;
    static constexpr int kAntiRotateEdit = 1070;
    static constexpr int kAntiThrustEdit = 1069;
    static constexpr int kAntiBallThrowEdit = 1075;
    static constexpr int kRecoilRadiusEdit = 1059;
    static constexpr int kRecoilIgnoreEdit = 1065;
    static constexpr int kRecoilDirectionalEdit = 1061;
    static constexpr int kRecoilVehicleEdit = 1066;
    static constexpr int kRecoilVerticalEdit = 1073;
    static constexpr int kVehicleAbsoluteEdit = 1076;
    static constexpr int kRecoilWeaponEdit = 1060;
    static constexpr int kWeaponDurationEdit = 1071;
    static constexpr int kWeaponAbsoluteEdit = 1062;
    static constexpr int kHelpLine = 1056;

    Projectile2PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;
    int StoreRecord(library::ItemRecord& record, int mode) override;

    editorui::ColorSwatchField& RadarColor() { return radarSwatch_; }

protected:
    void RefillLists() override;
    // The combos are rebuilt when the dialog is built and a record loaded, not when shown.
    void OnShowWindow(bool) override {}

private:
    ItemPageHost* host_;
    int damageMode_ = 0;
    int triggerMode_ = 0;
    int explodeItemId_ = 0;
    int repairItemId_ = 0;
    int radarMode_ = 0;
    int useTeamHsv_ = 0;
    int32_t radarColor_ = 0;
    int16_t antiEffectsRadius_ = 0;
    int16_t antiRechargeTime_ = 0;
    int16_t antiFireTime_ = 0;
    int16_t antiBallPickupTime_ = 0;
    int16_t antiRotateTime_ = 0;
    int16_t antiThrustTime_ = 0;
    int16_t antiBallThrowTime_ = 0;
    int16_t recoilRadius_ = 0;
    int16_t recoilIgnoreTime_ = 0;
    int16_t recoilDirectionalPercent_ = 0;
    int16_t recoilVehicleForce_ = 0;
    int16_t recoilVehicleVerticalForce_ = 0;
    int16_t recoilVehicleAbsolute_ = 0;
    int16_t recoilWeaponForce_ = 0;
    int16_t recoilWeaponDuration_ = 0;
    int16_t recoilWeaponAbsolute_ = 0;
    editorui::ColorSwatchField radarSwatch_;
    editorui::ReferenceCombo explode_{kExplodeCombo, editorui::ReferenceCombo::kItemMissing,
                                      editorui::ReferenceCombo::OwnRecord::kKeep};
    editorui::ReferenceCombo repair_{kRepairCombo, editorui::ReferenceCombo::kItemMissing,
                                     editorui::ReferenceCombo::OwnRecord::kKeep};
};

} // namespace gearsmith
