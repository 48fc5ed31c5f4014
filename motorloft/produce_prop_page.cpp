/*
 * Edits the production entries of a computer vehicle one at a time through a single set of
 * controls. Values travel from the record to table_, from there to the edit members with
 * ShowEntry, and on to the controls with UpdateData(false); UpdateData(true), KeepEntry and
 * CompareFields take them back. current_ names the entry that the edit members belong to, so
 * KeepEntry has to run before it changes. The pickers list items and vehicles obtained through the
 * host.
 */
#include "motorloft/produce_prop_page.h"

#include <vector>

#include "editorui/picker_specs.h"
#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "library/item_set.h"
#include "motorloft/item_list_request.h"
#include "motorloft/numbered_labels.h"
#include "motorloft/vehicle_page_host.h"
#include "platform/ui/controls/combo_box.h"
#include "vehicles/vehicle_set.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = ProducePropPage;
using C = ComputerVehicle;
using E = ProductionEntry;

constexpr platform::ControlSpec kControls[] = {
    Combo(P::kEntryCombo, "Select Production Item Number", kDropDownList),
    Edit(P::kTitleEdit, "Produce Title", kLabelAbove).Size(120, 12),
    editorui::ItemPicker(P::kProducedCombo, "Item/Vehicle to be produced", kLabelAbove).Size(kAuto, 12),
    Edit(P::kQuantityEdit, "Produce Quantity"),
    Edit(P::kForTeamEdit, "Produce For Team?"),
    Edit(P::kProduceTimeEdit, "Produce Time"),
    Edit(P::kConfirmEdit, "Confirm"),
    editorui::ItemPicker(P::kPlayerItemCombo, "Player Item Needed", kLabelAbove).Size(kAuto, 12),
    Edit(P::kPlayerAmountEdit, "Player Item Amount"),
    Edit(P::kCashCostEdit, "Cash Cost"),
    Edit(P::kSkillLogicEdit, "Skill Logic", kLabelAbove).Size(120, 12),
    Button(P::kEditSkillLogicButton, "Edit Skill Logic"),
    editorui::ItemPicker(P::kTeamItemCombo, "Team Item Needed", kLabelAbove).Size(kAuto, 12),
    Edit(P::kTeamAmountEdit, "Team Item Amount"),
    Edit(P::kTeamQueueEdit, "Team Queue Request"),
    Edit(P::kTeamLogicEdit, "Team Building Logic", kLabelAbove).Size(120, 12),
    Button(P::kEditTeamLogicButton, "Edit Team Building Logic"),
    HelpLine(P::kHelpLine),
};

// The empty prefix and first number 1 make index 0 read "1". A width of 3 holds two digits and the
// terminator, so 100 entries would need a fourth character and fail to compile.
constexpr auto kEntryLines = MakeNumberedLabels<P::kEntries, 3>("", 1);

// Grouped by stored width because the constructor's accessors return int16_t& or int32_t& to the
// record. A new field needs an entry here, or among the texts, as well as lines in ShowEntry and
// KeepEntry.
constexpr int16_t E::*kShortFields[] = {&E::producedId, &E::quantity, &E::playerItemId, &E::teamItemId, &E::confirm};
constexpr int32_t E::*kWideFields[] = {&E::forTeam,  &E::produceTime,    &E::playerItemAmount,
                                       &E::cashCost, &E::teamItemAmount, &E::teamQueueRequest};
struct TextSpec {
    std::string E::*field;
    size_t width;
};
constexpr TextSpec kTextFields[] = {
    {&E::title, E::kTitleWidth}, {&E::skillLogic, C::kLogicWidth}, {&E::teamLogic, C::kLogicWidth}};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate ProducePropPage::kTemplate{158, "Produce", 360, 341, kChild, kControls};

ProducePropPage::ProducePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // The produced id is negative for a vehicle, so a negative id that is not in the list gets the
    // vehicle wording.
    produced_.SetNegativeMissingFormat(ReferenceCombo::kVehicleMissing);
    produced_.HoldIdsIn<decltype(E::producedId)>();
    playerItem_.HoldIdsIn<decltype(E::playerItemId)>();
    teamItem_.HoldIdsIn<decltype(E::teamItemId)>();

    // The checks of the 16-bit fields are their fields' ranges, the texts no longer than their
    // fields hold.
    Bind().Int(kPlayerAmountEdit, playerItemAmount_).Range(-100, 65535);
    Bind().Int(kCashCostEdit, cashCost_).Range(0, 10000000);
    // KeepEntry narrows this to int16_t, so the range is there to stop larger numbers: 40000 would
    // be kept as -25536.
    Bind().Int(kQuantityEdit, quantity_).Range(-32768, 32767);
    Bind().Text(kSkillLogicEdit, skillLogic_).MaxChars(int(C::kLogicWidth) - 1);
    Bind().Int(kTeamAmountEdit, teamItemAmount_).Range(0, 10000000);
    Bind().Text(kTeamLogicEdit, teamLogic_).MaxChars(int(C::kLogicWidth) - 1);
    Bind().Int(kTeamQueueEdit, teamQueueRequest_).Range(0, 100);
    Bind().Int(kProduceTimeEdit, produceTime_).Range(0, 1000000);
    Bind().Text(kTitleEdit, title_).MaxChars(int(E::kTitleWidth) - 1);
    Bind().Int(kForTeamEdit, forTeam_);
    Bind().Int(kConfirmEdit, confirm_).Range(-32768, 32767);

    // The fields are registered against table_, not the edit members, which hold just one entry.
    // An edit therefore counts only after KeepEntry has copied it into the table.
    for (size_t n = 0; n < kEntries; ++n) {
        for (const TextSpec& text : kTextFields) {
            std::string E::*field = text.field;
            // n and field are captured by value because the accessor is called after this loop has
            // ended.
            TextFieldAt(
                table_[n].*field,
                [n, field](VehicleRecord& r) -> std::string& { return As<C>(r).production[n].*field; }, text.width);
        }
        for (int16_t E::*field : kShortFields) {
            FieldAt(table_[n].*field,
                    [n, field](VehicleRecord& r) -> int16_t& { return As<C>(r).production[n].*field; });
        }
        for (int32_t E::*field : kWideFields) {
            FieldAt(table_[n].*field,
                    [n, field](VehicleRecord& r) -> int32_t& { return As<C>(r).production[n].*field; });
        }
    }

    SetHelpLine(kHelpLine);
    Help(kTitleEdit, "String representing what this production item does.");
    Help(kForTeamEdit,
         "If an inventory item is created, whether it is inserted into player or team inventory. ( 0 = player, 1 = "
         "team )");
    Help(kProduceTimeEdit, "How long the morphing will take. ( in ticks )");
    Help(kProducedCombo,
         "Select the item or vehicle that will be produced. ( names begining with 'I' are items, names beginning "
         "with 'V' are vehicles ) ( If making a computer turret, it will morph this computer turret into specified "
         "turret, otherwise, will stick player in driver position after vehicle is created.)");
    Help(kQuantityEdit,
         "If creating inventory items, the quantity of item to create. ( negative = create as the playerAmmoCost "
         "actually used times abs( this value ) )");
    Help(kConfirmEdit, "whether this request should require confirmation (0=no, 1=yes)");
    Help(kPlayerItemCombo, "Select the inventory item needed from player for this operation to occur.");
    Help(kPlayerAmountEdit, "Quantity of item needed. ( -1 = take all that player has )");
    Help(kCashCostEdit, "Amount of cash needed by player.");
    Help(kSkillLogicEdit, "Player skill logic string required for this operation to occur.");
    Help(kTeamItemCombo,
         "Select the team inventory item needed for this operation. ( 0 = no team inventory needed or not RTS "
         "related )");
    Help(kTeamAmountEdit, "Quantity of item needed.");
    Help(kTeamQueueEdit,
         "If short on team Ammo needed, whether the request should queue waiting for it to become available or "
         "simply be refused. ( 0 = must have already, 1 = queue til available )  NOTE: The queuing process is quite "
         "complicated, as resources become available, they are divied out to those wanting them.  Those making the "
         "request keep their own cache of the inventory til they have what is needed.");
    Help(kTeamLogicEdit,
         "Logic string for which buildings are required in order for this option to be available. ( Similar to "
         "skill logic strings. )");
    // The entry number is no value of the record: leaving it checks nothing.
    On(kEntryCombo, platform::Notification::kSetFocus,
       [this] { SetHelpText(QStringLiteral("Select a production item.")); });
    On(kEntryCombo, platform::Notification::kKillFocus, [this] { SetHelpText(QString()); });

    On(kEntryCombo, platform::Notification::kSelChange, [this] { OnEntryChange(); });
    On(kProducedCombo, platform::Notification::kSelChange, [this] { produced_.TakeSelection(*this, producedId_); });
    On(kPlayerItemCombo, platform::Notification::kSelChange,
       [this] { playerItem_.TakeSelection(*this, playerItemId_); });
    On(kTeamItemCombo, platform::Notification::kSelChange, [this] { teamItem_.TakeSelection(*this, teamItemId_); });
    On(kEditSkillLogicButton, platform::Notification::kClicked, [this] { OnEditSkillLogic(); });
}

void ProducePropPage::OnInitDialog()
{
    if (auto* combo = ItemAs<platform::ComboBox>(kEntryCombo); combo && combo->GetCount() == 0) {
        for (size_t n = 0; n < kEntries; ++n) {
            combo->AddString(QString::fromLatin1(kEntryLines[n]));
        }
    }
    // The edit members are loaded before the base class sets up the page, so they already hold the
    // current entry by then.
    ShowEntry(current_);
    PropertyPage::OnInitDialog();
}

void ProducePropPage::LoadRecord(const VehicleRecord& record)
{
    RecordPropPage::LoadRecord(record);
    // Without a window the edit members would still hold the previous record's entry, and a wizard
    // button would let KeepEntry write it into the new table.
    if (!HasWindow()) {
        ShowEntry(0);
    }
}

// A record loaded into the window, or the page shown: entry 1 again, the lists read afresh.
void ProducePropPage::RefillLists()
{
    ShowEntry(0);
    BuildLists();
    FillPickers();
}

// Showing loads the page and hiding saves it. RefillLists goes back to entry 1 without keeping the
// edit members, so whatever was typed must reach table_ in the hide branch.
void ProducePropPage::OnShowWindow(bool shown)
{
    if (!HasWindow()) {
        return;
    }
    if (shown) {
        RefillLists();
        UpdateData(false);
        return;
    }
    UpdateData(true);
    KeepEntry();
}

// Validating stops after the check and leaves table_ alone. The other modes first keep the shown
// entry if there is a window, then return 1 or 0 from CompareFields over the table, which is told
// to write to the record in kStoreWrite mode only.
int ProducePropPage::StoreRecord(VehicleRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    if (HasWindow()) {
        KeepEntry();
    }
    return CompareFields(record, mode == kStoreWrite) ? 1 : 0;
}

// The entry is kept and 0 returned whether or not the check passed; OnWizardFinish is the step
// that reports a failed check.
int ProducePropPage::OnWizardBack()
{
    ReadControls();
    KeepEntry();
    return 0;
}

int ProducePropPage::OnWizardNext()
{
    ReadControls();
    KeepEntry();
    return 0;
}

bool ProducePropPage::OnWizardFinish()
{
    bool valid = ReadControls();
    KeepEntry();
    return valid;
}

// Copies one table entry into the edit members and makes it current. It neither saves the entry
// shown before nor fills the edit boxes, so callers run KeepEntry first when there are edits to
// save and UpdateData(false) afterwards. entry must lie from 0 to kEntries - 1.
void ProducePropPage::ShowEntry(int entry)
{
    current_ = entry;
    const ProductionEntry& e = table_[size_t(entry)];
    title_ = e.title;
    forTeam_ = e.forTeam;
    produceTime_ = e.produceTime;
    producedId_ = e.producedId;
    quantity_ = e.quantity;
    confirm_ = e.confirm;
    playerItemId_ = e.playerItemId;
    playerItemAmount_ = e.playerItemAmount;
    cashCost_ = e.cashCost;
    skillLogic_ = e.skillLogic;
    teamItemId_ = e.teamItemId;
    teamItemAmount_ = e.teamItemAmount;
    teamQueueRequest_ = e.teamQueueRequest;
    teamLogic_ = e.teamLogic;
    if (auto* combo = ItemAs<platform::ComboBox>(kEntryCombo)) {
        combo->SetCurSel(entry);
    }
}

// The reverse of ShowEntry, writing to the entry that current_ names at the time of the call. The
// ids, quantity and confirm flag are cast to the record's 16-bit fields; the other numbers keep
// their 32 bits.
void ProducePropPage::KeepEntry()
{
    ProductionEntry& e = table_[size_t(current_)];
    e.title = title_;
    e.forTeam = forTeam_;
    e.produceTime = produceTime_;
    e.producedId = int16_t(producedId_);
    e.quantity = int16_t(quantity_);
    e.confirm = int16_t(confirm_);
    e.playerItemId = int16_t(playerItemId_);
    e.playerItemAmount = playerItemAmount_;
    e.cashCost = cashCost_;
    e.skillLogic = skillLogic_;
    e.teamItemId = int16_t(teamItemId_);
    e.teamItemAmount = teamItemAmount_;
    e.teamQueueRequest = teamQueueRequest_;
    e.teamLogic = teamLogic_;
}

void ProducePropPage::BuildLists()
{
    QString fileName;
    const ItemSet* items = RequestPageItems(host_, *this, fileName);
    // With no item list the pickers keep the entries they have, vehicles included.
    if (!items) {
        return;
    }
    std::vector<ReferenceCombo::Entry> produced;
    std::vector<ReferenceCombo::Entry> plain;
    for (int i = 0; i < items->Count(); ++i) {
        const ItemRecord& item = *items->At(i);
        produced.push_back({"I " + item.name, item.id});
        plain.push_back({item.name, item.id});
    }
    bool vehiclesUnread = false;
    // host_ needs no check here, as RequestPageItems returns null without one.
    if (const VehicleSet* vehicles = host_->PageVehicles()) {
        vehiclesUnread = vehicles->Unread();
        for (int i = 0; i < vehicles->Count(); ++i) {
            const VehicleRecord& vehicle = *vehicles->At(i);
            // Items and vehicles share one id field and are told apart by sign: item 12 is listed
            // as 12, vehicle 12 as -12, and 0 means nothing selected.
            produced.push_back({"V " + vehicle.name, -vehicle.id});
        }
    }
    produced.push_back({kNoneSelected, 0});
    plain.push_back({kNoneSelected, 0});
    // The produced list draws on both sets, so an unread mark on either one carries over to it;
    // the other two lists depend on the items alone.
    produced_.SetEntries(std::move(produced), items->Unread() || vehiclesUnread);
    playerItem_.SetEntries(plain, items->Unread());
    teamItem_.SetEntries(std::move(plain), items->Unread());
}

void ProducePropPage::FillPickers()
{
    produced_.Show(*this, 0, producedId_);
    playerItem_.Show(*this, 0, playerItemId_);
    teamItem_.Show(*this, 0, teamItemId_);
}

void ProducePropPage::OnEntryChange()
{
    auto* combo = ItemAs<platform::ComboBox>(kEntryCombo);
    int entry = combo ? combo->GetCurSel() : -1;
    UpdateData(true);
    KeepEntry();
    if (entry >= 0 && entry < kEntries) {
        ShowEntry(entry);
    }
    FillPickers();
    UpdateData(false);
}

// Works on the shown entry's skillLogic_, so the text reaches table_ with the next KeepEntry.
void ProducePropPage::OnEditSkillLogic()
{
    EditPageSkillLogic(host_, *this, kSkillLogicEdit, SkillLogicVariant::Motorloft(), C::kLogicWidth, skillLogic_);
}

} // namespace motorloft
