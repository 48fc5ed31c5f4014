#pragma once
// The Use Item page: the fields of a fired or used item (ammunition and required item, magazine,
// fire and reload delays, second-shot penalty, routing ranges, recoil, prefire, cash cost,
// misfire odds, and how it behaves and throws while the user carries the ball or the flag).
#include <cstdint>

#include "editorui/reference_combo.h"
#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class UseItemPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 133 "Use Item"
    static constexpr int kAmmoCombo = 1020;
    static constexpr int kRequiredCombo = 1022;
    static constexpr int kThrowModeCombo = 1040;
    static constexpr int kAmmoPerShotEdit = 1030;
    static constexpr int kAmmoCapacityEdit = 1021;
    static constexpr int kRouteFriendlyEdit = 1043;
    static constexpr int kFireDelayEdit = 1023;
    static constexpr int kFireDelayOtherEdit = 1028;
    static constexpr int kRouteRangeEdit = 1025;
    static constexpr int kCashCostEdit = 1032;
    static constexpr int kRouteRotationalEdit = 1026;
    static constexpr int kRecoilEdit = 1027;
    static constexpr int kPrefireDelayEdit = 1031;
    static constexpr int kWithBallEdit = 1034;
    static constexpr int kWithFlagEdit = 1029;
    static constexpr int kVerticalRecoilEdit = 1036;
    static constexpr int kRequiredAmountEdit = 1033;
    static constexpr int kBallFrictionEdit = 1035;
    static constexpr int kBallSpeedEdit = 1037;
    static constexpr int kLowAngleEdit = 1038;
    static constexpr int kHighAngleEdit = 1039;
    static constexpr int kReliabilityEdit = 1041;
    static constexpr int kReliabilityDelayEdit = 1042;
    static constexpr int kMaxFireDelayEdit = 1048;
    static constexpr int kEntryFireDelayEdit = 1049;
    static constexpr int kSecondShotEnergyEdit = 1050;
    static constexpr int kSecondShotTimeoutEdit = 1051;
    static constexpr int kMovementCancelsCheck = 1182;
    static constexpr int kNotifyOthersCheck = 1183;
    static constexpr int kReloadNormalEdit = 1047;
    static constexpr int kReloadPartialEdit = 1044;
    static constexpr int kReloadAsyncEdit = 1045;
    static constexpr int kReloadAsyncPartialEdit = 1046;
    static constexpr int kHelpLine = 1053;

    UseItemPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    // "Select a throw mode style." and the sentence of the current mode.
    QString ThrowModeHelp() const;

protected:
    void RefillLists() override;
    // The combos are rebuilt when the dialog is built and a record loaded, not when shown.
    void OnShowWindow(bool) override {}

private:
    ItemPageHost* host_;
    int useAmmoId_ = 0;
    int requiredItemId_ = 0;
    int soccerThrowMode_ = 0;
    int16_t ammoUsedPerShot_ = 0;
    int16_t ammoCapacity_ = 0;
    int routeFriendly_ = 0;
    int fireDelay_ = 0;
    int fireDelayOther_ = 0;
    int routeRange_ = 0;
    int cashCost_ = 0;
    int routeRotationalRange_ = 0;
    int16_t recoil_ = 0;
    int16_t prefireDelay_ = 0;
    int16_t useWhileCarryingBall_ = 0;
    int16_t useWhileCarryingFlag_ = 0;
    int16_t verticalRecoil_ = 0;
    int16_t requiredItemAmount_ = 0;
    int16_t soccerBallFriction_ = 0;
    int16_t soccerBallSpeed_ = 0;
    int16_t soccerLowFireAngle_ = 0;
    int16_t soccerHighFireAngle_ = 0;
    int16_t reliability_ = 0;
    int16_t reliabilityFireDelay_ = 0;
    int maxFireDelay_ = 0;
    int entryFireDelay_ = 0;
    int secondShotEnergy_ = 0;
    int secondShotTimeout_ = 0;
    int movementCancelsPrefire_ = 0;
    int notifyOthersOfPrefire_ = 0;
    int reloadDelayNormal_ = 0;
    int reloadDelayPartial_ = 0;
    int reloadDelayAsync_ = 0;
    int reloadDelayAsyncPartial_ = 0;
    editorui::ReferenceCombo ammo_{kAmmoCombo, editorui::ReferenceCombo::kItemMissing,
                                   editorui::ReferenceCombo::OwnRecord::kKeep, editorui::ReferenceCombo::Search::kExact,
                                   -1};
    editorui::ReferenceCombo required_{kRequiredCombo, editorui::ReferenceCombo::kItemMissing,
                                       editorui::ReferenceCombo::OwnRecord::kKeep,
                                       editorui::ReferenceCombo::Search::kExact, -1};
};

} // namespace gearsmith
