/*
 * Edits the main settings of a flag record, using a declarative table for the layout and working
 * members for the values. The constructor binds controls to members with their limits, pairs the
 * members with record fields, and attaches the help texts. After that the base class can move data
 * both ways without any load or store code here. Two things need more: RefillLists fills the
 * visibility combos, and a button opens the skill logic editor on the working text.
 */
#include "propwright/flag_prop_page.h"

#include <cstdint>

#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/flag_lio.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = FlagPropPage;

// The position in this list is the number kept in the record: "Never" is 0 and "Actual + Radar +
// Map" is 3. Reordering or inserting lines would change what existing files mean, so a new choice
// may only go at the end.
constexpr const char* kVisibilities[] = {"Never", "Actual", "Actual + Radar", "Actual + Radar + Map"};
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kPickupDelayEdit, "Pickup Delay"),
    Edit(P::kOddsEdit, "Odds Of Appearing"),
    Edit(P::kMinPlayersEdit, "Min. Player Count"),
    Edit(P::kMaxPlayersEdit, "Max. Player Count"),
    Edit(P::kCarriableEdit, "Flag Carriable?"),
    Edit(P::kDropRadiusEdit, "Drop Radius"),
    Edit(P::kDropDelayEdit, "Drop Delay"),
    Edit(P::kOwnedCarriedEdit, "Flag Owned when Carried?"),
    Edit(P::kTransferModeEdit, "Transfer Mode"),
    Edit(P::kGraphicRowEdit, "Flag Graphic Row"),
    Edit(P::kDropDelayResetEdit, "Drop Delay Reset"),
    Edit(P::kOwnedDroppedEdit, "Flag Owned when Dropped?"),
    Edit(P::kTurretGroupEdit, "Turret Group Id"),
    Edit(P::kRelativeIdEdit, "Flag Relative Id"),
    ColumnBreak(),
    Group("Periodic Rewards"),
    Edit(P::kPointsEdit, "Points"),
    Edit(P::kExperienceEdit, "Experience"),
    Edit(P::kCashEdit, "Cash"),
    EndGroup(),
    Group("Player Flag Visibility"),
    Combo(P::kFriendlyCombo, "Friendly").Lines(kVisibilities),
    Combo(P::kEnemyCombo, "Enemy").Lines(kVisibilities),
    Combo(P::kUnownedCombo, "Unowned").Lines(kVisibilities),
    EndGroup(),
    Group("Spectator Flag Visibility"),
    Combo(P::kSpectatorOwnedCombo, "Owned").Lines(kVisibilities),
    Combo(P::kSpectatorUnownedCombo, "Unowned").Lines(kVisibilities),
    EndGroup(),
    Edit(P::kLogicEdit, "Skill Logic", kLabelAbove),
    Button(P::kEditLogicButton, "Edit Skill Logic"),
    HelpLine(P::kHelpLine),
};

// RefillLists walks this array, so a new visibility combo has to be added here as well as to the
// control table.
constexpr int kVisibilityCombos[] = {P::kFriendlyCombo, P::kEnemyCombo, P::kUnownedCombo, P::kSpectatorOwnedCombo,
                                     P::kSpectatorUnownedCombo};
// Shared by the three reward helps. By this formula, -500 with 20 players in the game works out to
// 500 * 20 / 1000 = 10.
constexpr const char* kPerPlayers = "( positive = absolute, negative = this * playersInGame / 1000 )";

} // namespace

// Bindings, help texts and handlers all find their control by id, so a repeated id is refused at
// compile time.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate FlagPropPage::kTemplate{156, "Flag - 1", 360, 341, kChild, kControls};

FlagPropPage::FlagPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // The 16-bit fields bound their ranges; the one-byte ones take 0 to 255.
    Bind().Int(kPickupDelayEdit, pickupDelay_).Range(0, 65535);
    Bind().Int16(kOddsEdit, oddsOfAppearing_).Range(0, 65535);
    Bind().Int16(kMinPlayersEdit, minPlayerCount_).Range(0, 65535);
    Bind().Int16(kMaxPlayersEdit, maxPlayerCount_).Range(0, 65535);
    // Held in an int but limited to -128 through 127, the range of a signed byte. The two
    // ownership edits below follow the same pattern.
    Bind().Int(kCarriableEdit, carriable_).Range(INT8_MIN, INT8_MAX);
    Bind().Int16(kDropRadiusEdit, dropRadius_).Range(0, 65535);
    Bind().Int16(kDropDelayEdit, dropDelay_).Range(0, 65535);
    Bind().Int(kOwnedCarriedEdit, ownedWhenCarried_).Range(INT8_MIN, INT8_MAX);
    Bind().Int16(kTransferModeEdit, transferMode_).Range(0, 65535);
    // The help text names only 0 and 1, but the edit takes any row number up to 100.
    Bind().Int16(kGraphicRowEdit, graphicRow_).Range(0, 100);
    Bind().Int16(kDropDelayResetEdit, dropDelayReset_).Range(0, 65535);
    Bind().Int(kOwnedDroppedEdit, ownedWhenDropped_).Range(INT8_MIN, INT8_MAX);
    // The upper limit is the largest value a signed 16-bit member can hold.
    Bind().Int16(kTurretGroupEdit, turretGroupId_).Range(0, 32767);
    // Unlike the turret group, this edit also accepts -1.
    Bind().Int16(kRelativeIdEdit, flagRelativeId_).Range(-1, 32767);
    // Rewards may be negative because a negative number selects the per-player formula in the help
    // text. A limit of 65535 either way needs more than 16 bits, hence the int members.
    Bind().Int(kPointsEdit, points_).Range(-65535, 65535);
    Bind().Int(kExperienceEdit, experience_).Range(-65535, 65535);
    Bind().Int(kCashEdit, cash_).Range(-65535, 65535);
    // What is bound is the index of the chosen line, so these members match positions in
    // kVisibilities and not the text.
    Bind().ComboIndex(kFriendlyCombo, friendlyVisibility_).KeepWhenUnchanged();
    Bind().ComboIndex(kEnemyCombo, enemyVisibility_).KeepWhenUnchanged();
    Bind().ComboIndex(kUnownedCombo, unownedVisibility_).KeepWhenUnchanged();
    Bind().ComboIndex(kSpectatorOwnedCombo, spectatorOwnedVisibility_).KeepWhenUnchanged();
    Bind().ComboIndex(kSpectatorUnownedCombo, spectatorUnownedVisibility_).KeepWhenUnchanged();
    // The edit stops one character short of the width that the TextField call below passes for the
    // same member.
    Bind().Text(kLogicEdit, skillLogic_).MaxChars(int(FlagLio::kLogicWidth) - 1);

    // Each line pairs a working member with the record field it loads from and stores to. A member
    // that is bound above but not paired here would show its default and lose what the user typed.
    Field(pickupDelay_, &FlagLio::pickupDelay);
    Field(oddsOfAppearing_, &FlagLio::oddsOfAppearing);
    Field(minPlayerCount_, &FlagLio::minPlayerCount);
    Field(maxPlayerCount_, &FlagLio::maxPlayerCount);
    Field(carriable_, &FlagLio::carriable);
    Field(dropRadius_, &FlagLio::dropRadius);
    Field(dropDelay_, &FlagLio::dropDelay);
    Field(ownedWhenCarried_, &FlagLio::ownedWhenCarried);
    Field(transferMode_, &FlagLio::transferMode);
    Field(graphicRow_, &FlagLio::graphicRow);
    Field(dropDelayReset_, &FlagLio::dropDelayReset);
    Field(ownedWhenDropped_, &FlagLio::ownedWhenDropped);
    Field(turretGroupId_, &FlagLio::turretGroupId);
    Field(flagRelativeId_, &FlagLio::flagRelativeId);
    Field(points_, &FlagLio::points);
    Field(experience_, &FlagLio::experience);
    Field(cash_, &FlagLio::cash);
    Field(friendlyVisibility_, &FlagLio::friendlyVisibility);
    Field(enemyVisibility_, &FlagLio::enemyVisibility);
    Field(unownedVisibility_, &FlagLio::unownedVisibility);
    Field(spectatorOwnedVisibility_, &FlagLio::spectatorOwnedVisibility);
    Field(spectatorUnownedVisibility_, &FlagLio::spectatorUnownedVisibility);
    // Text needs the field width as well, so it has its own call.
    TextField(skillLogic_, &FlagLio::skillLogic, FlagLio::kLogicWidth);

    SetHelpLine(kHelpLine);
    Help(kPickupDelayEdit,
         "Amount of time after flag is dropped or changes ownership before it can be picked "
         "up/change-ownership again.");
    Help(kOddsEdit, "Percent odds of appear for any given game. ( 1000 = always, 0 = never )");
    Help(kMinPlayersEdit,
         "Minimum number of players in game for this flag to appear. ( flags only appear at start of game )");
    Help(kMaxPlayersEdit,
         "Maximum number of players in game for this flag to appear. ( flags only appear at start of game )");
    Help(kCarriableEdit, "Whether the flag can be carried or not. ( 0 = no, 1 = yes, 2 = yes + friendly )");
    Help(kDropRadiusEdit, "Distance from drop-point that dropped flags can spread.");
    Help(kDropDelayEdit, "Time before flag is dropped by carrier. ( 0 = never )");
    // One text serves both ownership edits.
    Help({kOwnedCarriedEdit, kOwnedDroppedEdit}, "0 = no, 1 = yes");
    Help(kTransferModeEdit,
         "0 = kill transfer no friendly, 1 = kill transfer friendly, 2 = no kill transfers. ( "
         "flag is dropped on death )");
    Help(kGraphicRowEdit, "What rows on the flag graphic represent. ( 0 = friendly/enemy, 1 = frequency based )");
    Help(kDropDelayResetEdit,
         "Size of kill needed (in points) to reset drop delay. ( 0 = any kill, ( including "
         "friendlies ), big number = no kill )");
    Help(kTurretGroupEdit, "Id of turret group to switch to the same frequency as this flag. ( 0 = none )");
    Help(kRelativeIdEdit, "Relative Id of this flag object. For using in relative Id lio linking.");
    // The first operand has to be a QString for + to join the two parts; two plain character
    // pointers can't be added.
    Help(kPointsEdit, QStringLiteral("Points to give team for owning this flag. ") + kPerPlayers);
    Help(kExperienceEdit, QStringLiteral("Experience to give team for owning this flag. ") + kPerPlayers);
    Help(kCashEdit, QStringLiteral("Cash to give players for each flag team owns. ") + kPerPlayers);
    Help(kFriendlyCombo, "When a friendly flag can be seen.");
    Help(kEnemyCombo, "When a enemy flag can be seen.");
    Help(kUnownedCombo, "When a unowned flag can be seen.");
    Help(kSpectatorOwnedCombo, "What flags a spectator can see owned flags.");
    Help(kSpectatorUnownedCombo, "What flags a spectator can see unowned flags.");
    Help(kLogicEdit, "Skill logic required to pickup/change-ownership of flag.");

    // The editor is given both the edit's id and the working member, along with the record field's
    // width. It works on the page's copy of the logic, so the record itself isn't passed here.
    On(kEditLogicButton, platform::Notification::kClicked, [this] {
        EditPageSkillLogic(host_, *this, kLogicEdit, SkillLogicVariant::Propwright(), FlagLio::kLogicWidth,
                           skillLogic_);
    });
}

void FlagPropPage::RefillLists()
{
    // The lines are the same for every record, so this needs neither the host nor the loaded
    // values.
    for (int combo : kVisibilityCombos) {
        FillLines(combo, kVisibilities);
    }
}

} // namespace propwright
