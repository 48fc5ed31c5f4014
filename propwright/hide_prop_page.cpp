/*
 * Edits a record that hides an item or a vehicle: when it runs, what it places, how much and under
 * which limits. Most values pass through bound members as plain numbers or text. The hidden object
 * is chosen from one combo that merges two companion files, with the sign of the id telling
 * vehicles from items. RefillLists rebuilds that list through RebuildPicker and then shows the
 * record's choice. A flag set during OnInitDialog holds the rebuild back until the dialog is
 * complete.
 */
#include "propwright/hide_prop_page.h"

#include "editorui/companion_file.h"
#include "library/item_set.h"
#include "propwright/records/hide_lio.h"
#include "propwright/unquoted_text.h"
#include "vehicles/vehicle_set.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace vehicles;
using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = HidePropPage;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kInitialCountEdit, "Initial Count"),
    Edit(P::kAttemptDelayEdit, "Attempt Delay"),
    Edit(P::kSucceedDelayEdit, "Succeed Delay"),
    Edit(P::kProbabilityEdit, "Probability"),
    Edit(P::kMinPlayersEdit, "Min. Players"),
    Edit(P::kMaxPlayersEdit, "Max. Players"),
    Edit(P::kMinDistanceEdit, "Min. Player Distance"),
    Edit(P::kMaxDistanceEdit, "Max. Player Distance"),
    Edit(P::kMaxInAreaEdit, "Max. Type in Area"),
    Edit(P::kMaxInLevelEdit, "Max. Type in Level"),
    Edit(P::kRelativeIdEdit, "Hide Relative Id"),
    ColumnBreak(),
    Edit(P::kAssignFrequencyEdit, "Assign Frequency"),
    Combo(P::kHideIdCombo, "Hide Id", kDropDownList | kSort).Lines(P::kHideMissingLines),
    Edit(P::kQuantityEdit, "Hide Quantity"),
    Edit(P::kTurretGroupEdit, "Hide Turret Group"),
    Edit(P::kRtsStateEdit, "Rts State Number"),
    Edit(P::kSwitchedFrequencyEdit, "Turret Switched Frequency"),
    Edit(P::kTurretInverseEdit, "Turret Inverse State"),
    Edit(P::kClumpRadiusEdit, "Clump Radius"),
    Edit(P::kClumpQuantityEdit, "Clump Quantity"),
    Edit(P::kMessageEdit, "Hide Announce Message", kMultiLine | kVScroll | kLabelAbove).Size(150, 36),
    HelpLine(P::kHelpLine),
};

constexpr const char* kUnlimited = "-1 = unlimited.";

} // namespace

// Every binding and handler below goes by control id, so duplicates are caught while compiling.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate HidePropPage::kTemplate{159, "Hide", 360, 341, kChild, kControls};

HidePropPage::HidePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // The 16-bit fields bound their ranges.
    Bind().Int16(kInitialCountEdit, initialCount_).Range(0, 65535);
    // The limit of 100000 doesn't fit 16 bits, so this delay is held in an int.
    Bind().Int(kAttemptDelayEdit, attemptDelay_).Range(0, 100000);
    Bind().Int(kSucceedDelayEdit, succeedDelay_).Range(0, 65535);
    Bind().Int(kProbabilityEdit, probability_).Range(0, 65535);
    Bind().Int16(kMinPlayersEdit, minPlayers_).Range(0, 65535);
    Bind().Int16(kMaxPlayersEdit, maxPlayers_).Range(0, 65535);
    Bind().Int(kMinDistanceEdit, minPlayerDistance_).Range(0, 1000000);
    // The limit leaves room for the default of 99999 named in the help text.
    Bind().Int(kMaxDistanceEdit, maxPlayerDistance_).Range(0, 1000000);
    // The lower limit is negative because -1 stands for unlimited, here and in the level count
    // below.
    Bind().Int16(kMaxInAreaEdit, maxTypeInArea_).Range(-100, 65535);
    Bind().Int16(kMaxInLevelEdit, maxTypeInLevel_).Range(-100, 65535);
    Bind().Int16(kRelativeIdEdit, hideRelativeId_).Range(-1, 32767);
    // Takes in both special turret values from the help text, -1 and 9999.
    Bind().Int(kAssignFrequencyEdit, assignFrequency_).Range(-1, 32767);
    // Wide enough at both ends for the special values -1 and 99999 in the help text.
    Bind().Int(kQuantityEdit, hideQuantity_).Range(-100, 100000);
    Bind().Int(kTurretGroupEdit, hideTurretGroup_).Range(0, 2000);
    // This edit and the ones for the switched frequency, inverse state and clump values set no
    // range of their own. A switched frequency of -2, which the help text gives a meaning,
    // therefore isn't held back by a limit here.
    Bind().Int(kRtsStateEdit, rtsStateNumber_);
    Bind().Int(kSwitchedFrequencyEdit, turretSwitchedFrequency_);
    Bind().Int(kTurretInverseEdit, turretInverseState_);
    Bind().Int16(kClumpRadiusEdit, clumpRadius_);
    Bind().Int16(kClumpQuantityEdit, clumpQuantity_);
    // The line holds the message without quotes.
    Bind()
        .Text(kMessageEdit, announceMessage_)
        .MaxChars(int(HideLio::kMessageWidth) - 1)
        .Refusing(kUnquotedRefused, kUnquotedRefusal);

    Field(initialCount_, &HideLio::initialCount);
    Field(attemptDelay_, &HideLio::attemptDelay);
    Field(succeedDelay_, &HideLio::succeedDelay);
    Field(probability_, &HideLio::probability);
    Field(minPlayers_, &HideLio::minPlayers);
    Field(maxPlayers_, &HideLio::maxPlayers);
    Field(minPlayerDistance_, &HideLio::minPlayerDistance);
    Field(maxPlayerDistance_, &HideLio::maxPlayerDistance);
    Field(maxTypeInArea_, &HideLio::maxTypeInArea);
    Field(maxTypeInLevel_, &HideLio::maxTypeInLevel);
    // No control is bound to hideId_. It changes through the combo's selection handler, and this
    // line ties it to the record.
    Field(hideId_, &HideLio::hideId);
    Field(hideQuantity_, &HideLio::hideQuantity);
    Field(hideTurretGroup_, &HideLio::hideTurretGroup);
    // The width passed here is one more than the character limit set on the message edit, so the
    // two must be changed together.
    TextField(announceMessage_, &HideLio::announceMessage, HideLio::kMessageWidth);
    Field(hideRelativeId_, &HideLio::hideRelativeId);
    Field(assignFrequency_, &HideLio::assignFrequency);
    Field(clumpRadius_, &HideLio::clumpRadius);
    Field(clumpQuantity_, &HideLio::clumpQuantity);
    Field(turretSwitchedFrequency_, &HideLio::turretSwitchedFrequency);
    Field(turretInverseState_, &HideLio::turretInverseState);
    Field(rtsStateNumber_, &HideLio::rtsStateNumber);

    SetHelpLine(kHelpLine);
    Help(kInitialCountEdit, "Number of times to execute this entry on startup.");
    Help(kAttemptDelayEdit, "How often entry is checked. ( in ticks )");
    Help(kSucceedDelayEdit, "How long after record successfully executes before it tries again.");
    Help(kProbabilityEdit, "Odds of it executing. ( 0 = never (except initial), 1 = everytime )");
    Help(kMinPlayersEdit, "Minimum players in arena for entry to be active.");
    Help(kMaxPlayersEdit, "Maximum players in arena for entry to be active.");
    Help(kMinDistanceEdit, "In pixels. (ensures player is not in area)");
    Help(kMaxDistanceEdit, "In pixels. (ensures player is in area) (default = 99999)");
    // Both limits share the text because -1 means the same for each.
    Help({kMaxInAreaEdit, kMaxInLevelEdit}, kUnlimited);
    Help(kRelativeIdEdit, "Relative Id that is to be assigned to this object when it is hidden.");
    Help(kAssignFrequencyEdit,
         "Frequency assigned to this item upon hiding.  For vehicles, it's the vehicle's initial frequency, for "
         "prizes, it represents the relative-frequency used in conjunction with relative id's (for turrets, "
         "-1=fire at nobody, 9999=fire at everybody)");
    Help(kHideIdCombo, "Select the id of vehicle or item to hide. ( positive = inventory item, negative = vehicle )");
    Help(kQuantityEdit,
         "For hiding of inventory items only, this represents the quantity hidden. ( -1 = fire at "
         "nobody, 99999 = fire at everybody )");
    Help(kTurretGroupEdit,
         "For inventory items this has no meaning, for computer-turret vehicles this represents the groupId of the "
         "turret that will be used to allow SwitchLio control of this turret.");
    Help(kRtsStateEdit,
         "which rts state number to trigger when this item is picked up (for prizes), or killed (for "
         "vehicles/turrets) (note: the state-number is set for the team that accomplishes the task)(-1=not used, "
         "otherwise 0 through 7)");
    Help(kSwitchedFrequencyEdit,
         "the frequency the turret will assume when in it's switched state (-2=frequency of player triggering "
         "switch, -1=fire at nobody, 9999=fire at everybody) (note: when unswitched, it is set to "
         "AssignFrequency)");
    Help(kTurretInverseEdit,
         "whether the turret should do the opposite of what the switch is telling it to do (so when switch is "
         "flipped on, turret goes off.  This would be for if the switch was a turret-inhibitor switch for "
         "example)");
    Help(kClumpRadiusEdit,
         "radius in which to drop a clump of this item (if this is 0, all items drop in the exact same point, so "
         "there would be little meaning to clumpQuantity)");
    Help(kClumpQuantityEdit,
         "number of independent prizes of this type to drop within the clump radius (0=same as specifying 1)");
    Help(kMessageEdit, "Popup message to display when this lio is used to hide something.");

    // Takes the id behind the chosen line, sign included, so a vehicle arrives here as a negative
    // number.
    On(kHideIdCombo, platform::Notification::kSelChange, [this] { hides_.TakeSelection(*this, hideId_); });
}

void HidePropPage::OnInitDialog()
{
    // While the flag is set, RebuildPicker returns at once. A refill reached from the base class
    // setup therefore requests no companion files and raises no message over a half-built dialog.
    building_ = true;
    RecordPropPage::OnInitDialog();
    // Must be cleared after the base call, or the picker would never be filled for this page.
    building_ = false;
}

void HidePropPage::RefillLists()
{
    RebuildPicker();
    // Runs even when the rebuild gave up early, so the record's id is then shown against the
    // entries already in the combo. The 0 stands where the door page passes its own id, as a hide
    // record isn't among its own choices.
    hides_.Show(*this, 0, hideId_);
}

void HidePropPage::RebuildPicker()
{
    // Without a window there is no combo to fill and nothing to attach an error message to.
    if (!HasWindow() || building_) {
        return;
    }
    QString fileName;
    // A missing host gives a null set too, so it takes the same path as a vehicle file that could
    // not be provided.
    const VehicleSet* vehicles = host_ ? host_->RequestVehicles(fileName) : nullptr;
    if (!vehicles) {
        ReportUnreadableCompanion(Window(), QStringLiteral("vehicle"));
        // Returning before SetEntries keeps the earlier list; a list with only half of the choices
        // is never installed.
        return;
    }
    // host_ needs no second test, because a null host has already returned above.
    const ItemSet* items = host_->RequestItems(fileName);
    if (!items) {
        ReportUnreadableCompanion(Window(), QStringLiteral("item"), QStringLiteral("hide"));
        return;
    }
    // Vehicles under their negated ids, then items, then none.
    std::vector<ReferenceCombo::Entry> entries;
    // Vehicle 12 is entered as -12 and item 12 as 12, so equal ids from the two files stay apart
    // in one list. The stored hideId uses the same signs, so no conversion is needed when a choice
    // is taken.
    for (int i = 0; i < vehicles->Count(); ++i) {
        entries.push_back({"V " + vehicles->At(i)->name, -vehicles->At(i)->id});
    }
    for (int i = 0; i < items->Count(); ++i) {
        // The "I " and "V " prefixes tell the kinds apart for the user, and since the combo sorts
        // its lines they also keep each kind together.
        entries.push_back({"I " + items->At(i)->name, items->At(i)->id});
    }
    // Zero is the one value that negation leaves alone, so it belongs to neither kind and can mean
    // no choice.
    entries.push_back({ReferenceCombo::kNoneSelected, 0});
    // The flag is true if either set reports Unread, since the picker draws on both. The entries
    // are moved and must not be used afterwards.
    hides_.SetEntries(std::move(entries), vehicles->Unread() || items->Unread());
}

} // namespace propwright
