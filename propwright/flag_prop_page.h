/*
 * Declares the page's control ids and one working member for each value it edits. The members hold
 * the page's own copy of the record, and their types follow the values: 16-bit members for most
 * counts and delays, int where the range is wider or a byte is edited, and a string for the skill
 * logic.
 */
#pragma once
// The "Flag - 1" page: when the flag appears, how it is carried, owned and dropped, what owning
// it rewards, who sees it, the turret group it switches, its relative id and its skill logic.
#include <cstdint>
#include <string>

#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class FlagPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 156 "Flag - 1"
    // The ids don't follow the order of the controls on the page, so they can't be worked out from
    // a position.
    static constexpr int kPickupDelayEdit = 1055;
    static constexpr int kOddsEdit = 1040;
    static constexpr int kMinPlayersEdit = 1041;
    static constexpr int kMaxPlayersEdit = 1042;
    static constexpr int kCarriableEdit = 1045;
    static constexpr int kDropRadiusEdit = 1047;
    static constexpr int kDropDelayEdit = 1048;
    static constexpr int kOwnedCarriedEdit = 1046;
    static constexpr int kTransferModeEdit = 1051;
    static constexpr int kGraphicRowEdit = 1069;
    static constexpr int kDropDelayResetEdit = 1049;
    static constexpr int kOwnedDroppedEdit = 1050;
    static constexpr int kTurretGroupEdit = 1056;
    static constexpr int kRelativeIdEdit = 1070;
    static constexpr int kPointsEdit = 1052;
    static constexpr int kExperienceEdit = 1053;
    static constexpr int kCashEdit = 1054;
    // The visibility ids skip 1151, so code that loops over these combos must use a list of ids
    // and not first id plus index.
    static constexpr int kFriendlyCombo = 1150;
    static constexpr int kEnemyCombo = 1152;
    static constexpr int kUnownedCombo = 1153;
    static constexpr int kSpectatorOwnedCombo = 1154;
    static constexpr int kSpectatorUnownedCombo = 1155;
    static constexpr int kLogicEdit = 1061;
    static constexpr int kEditLogicButton = 1062;
    static constexpr int kHelpLine = 1063;

    FlagPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

protected:
    void RefillLists() override;

private:
    // Used for the skill logic editor; the page keeps only the pointer.
    LioPageHost* host_;
    int pickupDelay_ = 0;
    int16_t oddsOfAppearing_ = 0;
    int16_t minPlayerCount_ = 0;
    int16_t maxPlayerCount_ = 0;
    int carriable_ = 0;
    int16_t dropRadius_ = 0;
    int16_t dropDelay_ = 0;
    int ownedWhenCarried_ = 0;
    int16_t transferMode_ = 0;
    int16_t graphicRow_ = 0;
    int16_t dropDelayReset_ = 0;
    int ownedWhenDropped_ = 0;
    int16_t turretGroupId_ = 0;
    int16_t flagRelativeId_ = 0;
    int points_ = 0;
    int experience_ = 0;
    int cash_ = 0;
    // Combo indices, where 0 is the first line, "Never".
    int friendlyVisibility_ = 0;
    int enemyVisibility_ = 0;
    int unownedVisibility_ = 0;
    int spectatorOwnedVisibility_ = 0;
    int spectatorUnownedVisibility_ = 0;
    // Shared by the text edit and the skill logic editor, which both work on this string.
    std::string skillLogic_;
};

} // namespace propwright
