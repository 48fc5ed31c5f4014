/*
 * Keeps the page's own copy of a turret's settings, apart from the record, so that controls,
 * checks and handlers work on plain members. The constants name the controls and are shared by the
 * dialog table, the bindings and the help texts. Two flags and the chained turret's ID decide
 * which chain edits can be used, and the two logic strings can be changed through a dialog as well
 * as typed.
 */
#pragma once
// The Computer page: a computer-controlled turret's rotation and tracking, firing, repair and
// energy, removal, the density and frequency limits on creating more of its type, the skill
// logics a player needs to take it over, and the chained turret it needs nearby.
#include <cstdint>
#include <string>

#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class CompPropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 153 "Computer"
    // The ids must differ from one another within this page, which a static_assert in the source
    // file enforces. Other pages may use the same numbers.
    static constexpr int kHelpLine = 1046;
    static constexpr int kRotateSpeedEdit = 1047;
    static constexpr int kAngleStartEdit = 1048;
    static constexpr int kAngleLengthEdit = 1049;
    static constexpr int kTrackingTimeEdit = 1050;
    static constexpr int kTrackingRadiusEdit = 1051;
    static constexpr int kFireRadiusEdit = 1052;
    static constexpr int kRepairRateEdit = 1053;
    static constexpr int kHitPointsToOperateEdit = 1054;
    static constexpr int kRandomizeAimEdit = 1055;
    static constexpr int kEnergyMaxEdit = 1056;
    static constexpr int kObeyLosEdit = 1057;
    static constexpr int kRemoveTimerEdit = 1058;
    static constexpr int kEnergyRateEdit = 1059;
    static constexpr int kDestroyableEdit = 1060;
    static constexpr int kDensityRadiusEdit = 1061;
    static constexpr int kDensityMaxTypeEdit = 1062;
    static constexpr int kDensityMaxActiveEdit = 1063;
    static constexpr int kDensityMaxInactiveEdit = 1064;
    static constexpr int kFrequencyMaxTypeEdit = 1065;
    static constexpr int kFrequencyMaxActiveEdit = 1066;
    static constexpr int kFrequencyMaxInactiveEdit = 1067;
    static constexpr int kTurretZAdjustEdit = 1068;
    static constexpr int kTrackingWeightLowEdit = 1069;
    static constexpr int kTrackingWeightHighEdit = 1070;
    static constexpr int kFrequencyDensityTypeEdit = 1071;
    static constexpr int kFrequencyDensityActiveEdit = 1072;
    static constexpr int kFrequencyDensityInactiveEdit = 1073;
    static constexpr int kEditTakeLogicButton = 1074;
    static constexpr int kStealLogicEdit = 1075;
    static constexpr int kEditStealLogicButton = 1076;
    static constexpr int kChainRadiusEdit = 1077;
    static constexpr int kChainTurretIdEdit = 1078;
    static constexpr int kChainCountEdit = 1079;
    static constexpr int kMaxTypePerPlayerEdit = 1080;
    // This edit's id lies far from that of its button, 1074, so don't derive one from the other by
    // counting.
    static constexpr int kTakeLogicEdit = 1181;
    static constexpr int kChainBuildingCheck = 1183;
    static constexpr int kChainOperationCheck = 1184;

    CompPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

    void OnSetActive() override;

    // The Edit Skill Logic button beside `logicEdit`.
    void OnEditLogic(int logicEdit, std::string& logic);

private:
    // Runs on each change of the ID edit's text and goes by that text, not by chainTurretId_.
    void OnChainIdChange();
    void OnChainCheck();
    // One ticked box is enough. The answer comes from the members, so after a click it is up to
    // date only once the boxes have been taken over into them.
    bool ChainRequired() const { return chainBuildingRequired_ != 0 || chainOperationRequired_ != 0; }

    // Borrowed: the page stores the pointer and does not delete it, so the host must outlive any
    // use of the skill logic buttons.
    VehiclePageHost* host_;
    int rotateSpeed_ = 0;
    int angleStart_ = 0;
    int angleLength_ = 0;
    int trackingTime_ = 0;
    int trackingRadius_ = 0;
    int fireRadius_ = 0;
    int repairRate_ = 0;
    int obeyLineOfSight_ = 0;
    int hitPointsToOperate_ = 0;
    int randomizeAim_ = 0;
    int energyMax_ = 0;
    int energyRate_ = 0;
    int destroyable_ = 0;
    int removeTimerGlobal_ = 0;
    int densityRadius_ = 0;
    int densityMaxType_ = 0;
    int densityMaxActive_ = 0;
    int densityMaxInactive_ = 0;
    int frequencyMaxType_ = 0;
    int frequencyMaxActive_ = 0;
    int frequencyMaxInactive_ = 0;
    int turretGraphicZAdjust_ = 0;
    // In whole units with decimals, while the record side counts in thousandths.
    double trackingWeightLow_ = 0;
    double trackingWeightHigh_ = 0;
    int16_t frequencyDensityMaxType_ = 0;
    int16_t frequencyDensityMaxActive_ = 0;
    int16_t frequencyDensityMaxInactive_ = 0;
    int16_t maxTypePerPlayer_ = 0;
    // -1 stands for no chained turret; 0 would pass as an ID.
    int chainTurretId_ = -1;
    int chainRadius_ = 0;
    int chainCount_ = 0;
    // Both flags start set, so ChainRequired is true for a fresh page. Together with the ID of -1
    // this matches the dialog table: ID edit enabled, radius and count disabled.
    int chainBuildingRequired_ = 1;
    int chainOperationRequired_ = 1;
    // Free to grow as a std::string, but the record field is fixed in width, so the binding limits
    // what can be typed.
    std::string takeOwnershipLogic_;
    std::string stealOwnershipLogic_;
};

} // namespace motorloft
