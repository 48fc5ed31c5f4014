/*
 * Runs the property page for switches: plain settings go through bindings to the record, while the
 * trigger ids are handled by hand. Loading copies the ids and the mode, and a refill collects
 * doors and turret groups from the host's object set, then splits them between an available and a
 * triggered list. Add and Del move lines between the list boxes and afterwards rebuild triggerIds_
 * from the triggered one. That array is what storing compares and writes, so each change to the
 * triggered list must be followed by a rebuild. Changing the mode clears the ids, because they are
 * looked up among doors or turret groups depending on it.
 */
#include "propwright/switch_prop_page.h"

#include <algorithm>
#include <cstdio>

#include "editorui/picker_specs.h"
#include "editorui/companion_file.h"
#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "library/item_set.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/list_box.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/lio_set.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = SwitchPropPage;

// One index runs through the override edits, help texts, record fields and the overrides_ array,
// so this count must agree with all of them.
constexpr int kOverrideCount = 6;
// Turret groups the list offers.
constexpr int kLastTurretGroup = 1999;

// The row number is the stored switch mode: 0 picks the doors in ModeList and 1 the turret groups.
// Reordering the rows would change the meaning of saved records.
constexpr const char* kModes[] = {"Door", "Turret"};
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kSwitchDelayEdit, "Switch Delay"),
    editorui::ItemPicker(P::kAmmoCombo, "Use Ammo Id"),
    Edit(P::kAmmoAmountEdit, "Use Ammo Amount"),
    Edit(P::kAutoCloseEdit, "Auto Close Delay"),
    Edit(P::kEnergyEdit, "Use Energy Amount"),
    Edit(P::kFrequencyEdit, "Frequency"),
    Edit(P::kAmmoOverridesLogicEdit, "Ammo Overrides Logic"),
    Edit(P::kAmmoOverridesLogicEdit + 1, "Ammo Overrides Frequency"),
    Edit(P::kAmmoOverridesLogicEdit + 2, "Frequency Overrides Ammo"),
    Edit(P::kAmmoOverridesLogicEdit + 3, "Frequency Overrides Logic"),
    Edit(P::kAmmoOverridesLogicEdit + 4, "Logic Overrides Ammo"),
    Edit(P::kAmmoOverridesLogicEdit + 5, "Logic Overrides Frequency"),
    Edit(P::kLogicEdit, "Skill logic string", kLabelAbove),
    Button(P::kEditLogicButton, "Edit Skill Logic"),
    ColumnBreak(),
    Combo(P::kModeCombo, "Switch Mode", kDropDownList).Lines(kModes),
    List(P::kAvailableList, "All Switchable Lios from current file", kSort | kMultiSelect | kLabelAbove).Size(120, 70),
    Button(P::kAddButton, "Add >>").Size(50, 14),
    Button(P::kDelButton, "<< Del", kSameRow).Size(50, 14),
    List(P::kTriggeredList, "Current Lios this switch operates", kSort | kMultiSelect | kLabelAbove).Size(120, 70),
    Label("* Not found in current lio file"),
    HelpLine(P::kHelpLine),
};

// Entry i belongs to the edit kAmmoOverridesLogicEdit + i. For example, i = 2 is control 1142,
// Frequency Overrides Ammo.
constexpr const char* kOverrideHelp[kOverrideCount] = {
    "Whether having Ammo causes Logic to be ignored (0=no, 1=yes)",
    "Whether having Ammo causes Frequency to be ignored (0=no, 1=yes)",
    "Whether having Frequency causes Ammo to be ignored (0=no, 1=yes)",
    "Whether having Frequency causes Logic to be ignored (0=no, 1=yes)",
    "Whether having Logic causes Ammo to be ignored (0=no, 1=yes)",
    "Whether having Logic causes Frequency to be ignored (0=no, 1=yes)",
};

// These follow the order of the override edits too; swapping two entries would store a value under
// the wrong rule without any compile error.
constexpr int32_t SwitchLio::*kOverrideFields[kOverrideCount] = {
    &SwitchLio::ammoOverridesLogic,      &SwitchLio::ammoOverridesFrequency, &SwitchLio::frequencyOverridesAmmo,
    &SwitchLio::frequencyOverridesLogic, &SwitchLio::logicOverridesAmmo,     &SwitchLio::logicOverridesFrequency,
};

// FillLists starts the line of an id it cannot find with a star. DeleteSelected and
// RebuildTriggerIds use this to tell such lines from real objects.
bool Starred(const QString& text)
{
    return text.startsWith(QLatin1Char('*'));
}

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate SwitchPropPage::kTemplate{153, "Switch", 360, 341, kChild, kControls};

SwitchPropPage::SwitchPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    using platform::Notification;
    Bind().Int(kSwitchDelayEdit, switchDelay_).Range(0, 65535);
    Bind().Int(kAmmoAmountEdit, useAmmoAmount_);
    Bind().Int(kAutoCloseEdit, autoCloseDelay_).Range(0, 65535);
    Bind().Int(kEnergyEdit, useEnergyAmount_).Range(0, 65535);
    Bind().Int16(kFrequencyEdit, frequency_).Range(-100, 65535);
    for (int i = 0; i < kOverrideCount; ++i) {
        Bind().Int(kAmmoOverridesLogicEdit + i, overrides_[size_t(i)]);
    }
    Bind().Text(kLogicEdit, skillLogic_).MaxChars(int(SwitchLio::kLogicWidth) - 1);
    Bind().ComboIndex(kModeCombo, switchMode_).KeepWhenUnchanged();

    Field(switchMode_, &SwitchLio::switchMode);
    Field(switchDelay_, &SwitchLio::switchDelay);
    // The ammo id has no Bind call: the picker shows it, and the selection handler below writes it
    // back.
    Field(useAmmoId_, &SwitchLio::useAmmoId);
    Field(useAmmoAmount_, &SwitchLio::useAmmoAmount);
    Field(useEnergyAmount_, &SwitchLio::useEnergyAmount);
    Field(autoCloseDelay_, &SwitchLio::autoCloseDelay);
    TextField(skillLogic_, &SwitchLio::skillLogic, SwitchLio::kLogicWidth);
    Field(frequency_, &SwitchLio::frequency);
    for (int i = 0; i < kOverrideCount; ++i) {
        Field(overrides_[size_t(i)], kOverrideFields[i]);
    }

    SetHelpLine(kHelpLine);
    Help(kSwitchDelayEdit, "How long after switch is changed before it can be changed again. (in ticks)");
    Help(kAmmoCombo,
         "Select the Ammo id of inventory item we are required to have in order to use this switch. "
         "( 0 = none )");
    Help(kAmmoAmountEdit,
         "Amount of ammo used per use. ( 0 = none used, ammo presence is just a requirement (like "
         "a key) )");
    Help(kAutoCloseEdit,
         "Amount of time after it is triggered that it auto closes. (or turns off turret, turret will resume to it's "
         "initial state of firing at nobody or firing at everybody as appropriate). (note: if autoclose is "
         "non-zero, explicit closing disabled)");
    Help(kEnergyEdit, "Amount of energy required to operate switch.");
    Help(kFrequencyEdit, "Frequency required to operate this switch. ( -1 = anybody )");
    for (int i = 0; i < kOverrideCount; ++i) {
        Help(kAmmoOverridesLogicEdit + i, kOverrideHelp[i]);
    }
    Help(kLogicEdit, "Skill logic required to operate this switch.");
    Help(kModeCombo,
         "How the triggerId will be interpretted. Door = trigger Id will represent door lio id's. Turret = trigger "
         "Id will represent turret group id's (as assigned to the turret by HideLio object that created it, player "
         "created turrets have no group id)");
    Help(kAvailableList,
         "Select Lio's in this list then press Add to add them to the current list of lio's that "
         "this switch will trigger.");
    Help(kTriggeredList,
         "This is the current list of lio's that will be triggered by the current switch. You are "
         "allowed to trigger up to 16 items.");

    On(kAmmoCombo, Notification::kSelChange, [this] { ammo_.TakeSelection(*this, useAmmoId_); });
    On(kModeCombo, Notification::kSelChange, [this] { OnModeChange(); });
    On(kAddButton, Notification::kClicked, [this] { AddSelected(); });
    On(kDelButton, Notification::kClicked, [this] { DeleteSelected(); });
    On(kAvailableList, Notification::kDoubleClicked, [this] { AddSelected(); });
    On(kTriggeredList, Notification::kDoubleClicked, [this] { DeleteSelected(); });
    On(kEditLogicButton, Notification::kClicked, [this] {
        EditPageSkillLogic(host_, *this, kLogicEdit, SkillLogicVariant::Propwright(), SwitchLio::kLogicWidth,
                           skillLogic_);
    });
}

// RefillLists depends on the ids and the mode copied here, so they are set before the base class
// loads the remaining fields.
void SwitchPropPage::LoadRecord(const LioRecord& record)
{
    const auto& lio = As<SwitchLio>(record);
    ownId_ = lio.id;
    triggerIds_ = lio.triggerIds;
    // The lists always show the record's own ids, so that an edit of them keeps every id.
    listMode_ = lio.switchMode;
    RecordPropPage::LoadRecord(record);
    // A page that is already visible gets no new show event when another record arrives, so the
    // button timer is started here as well.
    if (HasWindow() && Window()->isVisible()) {
        StartTimer(kButtonTimer, 10);
    }
}

void SwitchPropPage::OnSheetHidden()
{
    StopTimer(kButtonTimer);
}

// In validate mode the result says whether the controls could be read, and the record is left
// alone. In the other modes it says whether the page differs from the record, and only kStoreWrite
// copies the differences into it.
int SwitchPropPage::StoreRecord(LioRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    bool changed = CompareFields(record, mode == kStoreWrite);
    auto& lio = As<SwitchLio>(record);
    // The trigger ids are not registered with Field, so they are compared and copied here. The
    // comparison is slot by slot: 5, 9 against 9, 5 counts as a change.
    if (lio.triggerIds != triggerIds_) {
        changed = true;
        if (mode == kStoreWrite) {
            lio.triggerIds = triggerIds_;
        }
    }
    return changed ? 1 : 0;
}

void SwitchPropPage::OnInitDialog()
{
    // While this flag is set, RebuildItemPicker shows the current ammo id without requesting the
    // item file. It must be cleared after the base call, or the picker would never be filled.
    building_ = true;
    RecordPropPage::OnInitDialog();
    building_ = false;
}

void SwitchPropPage::RefillLists()
{
    FillLines(kModeCombo, kModes);
    // The doors and turret groups must be collected first, since FillLists looks up each trigger
    // id among them.
    RebuildObjectLists();
    // Until a record is loaded or a mode picked, listMode_ is -1 and the page's own switchMode_
    // decides which objects are listed.
    FillLists(listMode_ < 0 ? switchMode_ : listMode_);
    RebuildItemPicker();
}

void SwitchPropPage::OnShowWindow(bool shown)
{
    RecordPropPage::OnShowWindow(shown);
    if (shown) {
        StartTimer(kButtonTimer, 10);
    } else {
        StopTimer(kButtonTimer);
    }
}

// Polls the selections while the page is shown, so the buttons follow them without a handler for
// selection changes. Other timer ids are ignored.
void SwitchPropPage::OnTimer(int id)
{
    if (id != kButtonTimer) {
        return;
    }
    auto* available = ItemAs<platform::ListBox>(kAvailableList);
    auto* triggered = ItemAs<platform::ListBox>(kTriggeredList);
    if (!available || !triggered) {
        return;
    }
    EnableItem(kDelButton, triggered->GetSelCount() > 0);
    EnableItem(kAddButton, available->GetSelCount() > 0 && triggered->GetSelCount() < int(kTriggerCount));
}

// Collects what a switch can trigger in one pass over the object set: doors directly, and turret
// groups through the hide objects that name them.
void SwitchPropPage::RebuildObjectLists()
{
    doors_.clear();
    turretGroups_.clear();
    // Without a host or a set both vectors stay empty, and FillLists then shows every nonzero
    // trigger id as missing.
    const LioSet* set = host_ ? host_->PageSet() : nullptr;
    // One flag per group number removes duplicates and gives ascending order. Hide objects with
    // groups 12, 3 and 12 yield just two entries, 3 and then 12.
    std::array<bool, kLastTurretGroup + 1> carried{};
    for (int i = 0; set && i < set->Count(); ++i) {
        const LioRecord* lio = set->At(i);
        if (lio->TypeCode() == DoorLio::kTypeCode) {
            doors_.push_back({lio->name, lio->id});
        } else if (lio->TypeCode() == HideLio::kTypeCode) {
            int32_t group = static_cast<const HideLio*>(lio)->hideTurretGroup;
            // The test also keeps the array index in bounds. Group 0 and numbers above 1999 are
            // not offered.
            if (group >= 1 && group <= kLastTurretGroup) {
                carried[size_t(group)] = true;
            }
        }
    }
    for (int group = 1; group <= kLastTurretGroup; ++group) {
        if (carried[size_t(group)]) {
            char name[32];
            // Padding the number to five places lets plain character order match numeric order, as
            // a space sorts before a digit: group 3 comes before group 12.
            std::snprintf(name, sizeof name, "Turret Group %5d", group);
            turretGroups_.push_back({name, group});
        }
    }
}

// Refills the ammo picker from the host's items, accepting each of them, and then shows the
// current id. With no window there is nothing to fill.
void SwitchPropPage::RebuildItemPicker()
{
    if (!HasWindow()) {
        return;
    }
    if (building_) {
        ammo_.Show(*this, 0, useAmmoId_);
        return;
    }
    QString fileName;
    // A null result covers both a missing host and items that could not be had. The user is told,
    // and the current ammo id is still shown afterwards.
    const ItemSet* items = host_ ? host_->RequestItems(fileName) : nullptr;
    if (items) {
        ammo_.Build(
            *items, [](const auto&) { return true; }, 0, kNoUseAmmo);
    } else {
        ReportUnreadableCompanion(Window(), QStringLiteral("item"), QStringLiteral("use ammo"));
    }
    ammo_.Show(*this, 0, useAmmoId_);
}

// Rebuilds both list boxes from triggerIds_ without changing the ids, so merely showing a record
// does not alter it.
void SwitchPropPage::FillLists(int mode)
{
    auto* triggered = ItemAs<platform::ListBox>(kTriggeredList);
    if (!triggered) {
        return;
    }
    triggered->ResetContent();
    const std::vector<Entry>& list = ModeList(mode);
    for (int16_t id : triggerIds_) {
        // Zero marks an unused slot. Such slots can lie between used ones, so the loop goes on
        // instead of stopping.
        if (id == 0) {
            continue;
        }
        // If id 42 is not among the mode's objects, the line reads "* 42 Missing from current lio
        // file." and its data is 0, while triggerIds_ still holds 42.
        auto found = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
        // A missing id is shown but carries none: an edit of the list drops it.
        int line = found != list.end() ? triggered->AddString(platform::FromFileText(found->name))
                                       : triggered->AddString(QString::asprintf(kTriggerMissing, int(id)));
        // The list is sorted, so the data must go to the line AddString returned, not to the last
        // one.
        triggered->SetItemData(line, found != list.end() ? found->id : 0);
    }
    FillAvailable(mode);
}

// Lists the mode's objects that the switch does not trigger yet. It checks triggerIds_ and not the
// other list box, so the ids must be current before the call.
void SwitchPropPage::FillAvailable(int mode)
{
    auto* available = ItemAs<platform::ListBox>(kAvailableList);
    if (!available) {
        return;
    }
    available->ResetContent();
    for (const Entry& e : ModeList(mode)) {
        bool triggered = std::find(triggerIds_.begin(), triggerIds_.end(), e.id) != triggerIds_.end();
        // Only a door can be the switch itself; turret groups are numbered apart from the objects.
        bool self = mode == 0 && e.id == ownId_;
        if (!triggered && !self) {
            available->SetItemData(available->AddString(platform::FromFileText(e.name)), e.id);
        }
    }
}

// Moves the selected objects to the triggered list while there is room, then derives the ids from
// the result.
void SwitchPropPage::AddSelected()
{
    auto* available = ItemAs<platform::ListBox>(kAvailableList);
    auto* triggered = ItemAs<platform::ListBox>(kTriggeredList);
    if (!available || !triggered) {
        return;
    }
    std::vector<int> selected = available->GetSelItems();
    if (selected.size() > kTriggerCount) {
        selected.resize(kTriggerCount);
    }
    std::vector<int> moved;
    for (int index : selected) {
        if (triggered->GetCount() >= int(kTriggerCount)) {
            break;
        }
        int line = triggered->AddString(available->GetText(index));
        triggered->SetItemData(line, available->GetItemData(index));
        // Only lines that were really copied are noted, so those that found no room are not
        // deleted below.
        moved.push_back(index);
    }
    // From the bottom up, so the indexes still name their lines.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        available->DeleteString(*it);
    }
    RebuildTriggerIds();
}

// Moves the selected lines back to the available list, except those for missing ids, which are
// simply removed because they name no known object.
void SwitchPropPage::DeleteSelected()
{
    auto* available = ItemAs<platform::ListBox>(kAvailableList);
    auto* triggered = ItemAs<platform::ListBox>(kTriggeredList);
    if (!available || !triggered) {
        return;
    }
    std::vector<int> selected = triggered->GetSelItems();
    for (int index : selected) {
        QString text = triggered->GetText(index);
        if (!Starred(text)) {
            available->SetItemData(available->AddString(text), triggered->GetItemData(index));
        }
    }
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        triggered->DeleteString(*it);
    }
    RebuildTriggerIds();
}

// Makes triggerIds_ match the triggered list, in the order of its sorted lines. A starred line
// leaves a zero in its slot: a missing line followed by a door with id 7 gives 0, 7, 0 and so on.
// The missing id is therefore lost at the first add or delete, even if its own line was not
// touched.
void SwitchPropPage::RebuildTriggerIds()
{
    triggerIds_.fill(0);
    auto* triggered = ItemAs<platform::ListBox>(kTriggeredList);
    for (int i = 0; triggered && i < triggered->GetCount() && i < int(kTriggerCount); ++i) {
        triggerIds_[size_t(i)] = Starred(triggered->GetText(i)) ? 0 : int16_t(triggered->GetItemData(i));
    }
}

// Picking the mode already shown returns early, which keeps the trigger ids; without that test,
// reselecting the same row would clear them.
void SwitchPropPage::OnModeChange()
{
    auto* combo = ItemAs<platform::ComboBox>(kModeCombo);
    int mode = combo ? combo->GetCurSel() : -1;
    if (mode < 0 || mode == listMode_) {
        return;
    }
    // The ids named objects of the other kind.
    switchMode_ = mode;
    // Clearing comes before the refill, or a door id could be matched to a turret group with the
    // same number.
    triggerIds_.fill(0);
    // Remembering the mode makes a later RefillLists use the new kind of object instead of the one
    // the record was loaded with.
    listMode_ = mode;
    FillLists(mode);
}

} // namespace propwright
