/*
 * Edits one skill record through a copy held in the form's members. LoadRecord fills the members
 * and then the boxes, DoDataExchange carries values between boxes and members, and Apply cleans
 * the members and writes them to a record. Differs and StoreRecord both go through Apply, so
 * comparing and storing follow the same rules. The sixteen inventory adjustments share one item
 * picker and one quantity box, and current_ says which adjustment these show. The item and vehicle
 * lists come from the host.
 */
#include "knackworks/skill_form.h"

#include <algorithm>

#include "editorui/picker_specs.h"
#include "editorui/category_combo.h"
#include "editorui/companion_file.h"
#include "knackworks/skill_form_host.h"
#include "knackworks/thumb_graphic_dialog.h"
#include "library/item_set.h"
#include "library/record_text.h"
#include "library/skill_record.h"
#include "library/skill_set.h"
#include "platform/core/c_locale.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/controls/path_text.h"
#include "platform/ui/app/standard_menus.h"
#include "vehicles/vehicle_set.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace vehicles;
using namespace editorui::logic;
using namespace editorui;

namespace knackworks {

namespace {

using namespace platform::dlg;
using platform::Notification;

// The position in this list is the value held in resetSkills_, so the order must not change: index
// 2 is "Only Skills".
constexpr const char* kResetChoices[] = {"No Skills", "All Skills", "Only Skills", "Only Attributes"};
constexpr const char* kAdjustmentLines[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                            "9", "10", "11", "12", "13", "14", "15", "16"};
// The chosen line's index is used directly on itemIds_ and quantities_, so the list must have
// exactly as many lines as there are adjustments.
static_assert(std::size(kAdjustmentLines) == SkillForm::kAdjustments);

// The record's fields down the left; the inventory adjustments and the skill logic down the right.
constexpr platform::ControlSpec kFieldControls[] = {
    Edit(SkillForm::kSkillId, "Skill Id").At(70, 7, 149, 14),
    Edit(SkillForm::kPrice, "Price").At(70, 25, 149, 14),
    Edit(SkillForm::kCash, "Cash Adjustment").At(70, 43, 149, 14),
    Combo(SkillForm::kCategory, "Category", kDropDown | kSort).At(70, 61, 149, 14),
    Combo(SkillForm::kResetSkills, "Reset Skills", kDropDownList).At(70, 79, 149, 14).Lines(kResetChoices),
    Edit(SkillForm::kName, "Name").At(70, 97, 149, 14),
    Edit(SkillForm::kResetInventory, "Reset Inventory").At(70, 115, 149, 14),
    Static(SkillForm::kVehicleLabel, "Default Vehicle ID").At(7, 135, 212, 8),
    editorui::VehiclePicker(SkillForm::kVehicle).At(7, 145, 212, 14),
    Label("Description").At(7, 165, 212, 8),
    Edit(SkillForm::kDescription, "", kMultiLine | kVScroll).At(7, 175, 212, 58),
    Group("Thumbnail Graphic").At(7, 239, 212, 64),
    Button(SkillForm::kEditThumb, "Edit Thumb Graphic").At(14, 251, 90, 14),
    Label("Blob Name").At(14, 270, 40, 8),
    Static(SkillForm::kBlobName, "", kBorder).At(56, 268, 156, 12),
    Label("Blob ID").At(14, 286, 40, 8),
    Static(SkillForm::kGraphicName, "", kBorder).At(56, 284, 156, 12),
    EndGroup(),
    Group("Inventory Adjustments").At(227, 7, 182, 62),
    Combo(SkillForm::kAdjustment, "Adjustment #", kDropDownList).At(288, 18, 40, 14).Lines(kAdjustmentLines),
    Edit(SkillForm::kQuantity, "Quantity").At(366, 18, 36, 14),
    // Above its picker, as wide as it: the label names the item file it was read from.
    Static(SkillForm::kItemLabel, "Inventory Item").At(234, 36, 168, 8),
    editorui::ItemPicker(SkillForm::kInventoryItem).At(234, 46, 168, 14),
    EndGroup(),
    Group("Logic Operators").At(227, 73, 182, 32),
};
// The first EndGroup closes the "Logic Operators" group left open at the end of kFieldControls;
// the operator buttons are joined in between.
constexpr platform::ControlSpec kLogicControls[] = {
    EndGroup(),
    Group("Skill Logic").At(227, 109, 182, 206),
    Label("Available Skills/Attributes").At(234, 121, 168, 8),
    Tree(SkillLogicControls::kTree, "", kBorder | kHasButtons | kHasLines | kLinesAtRoot).At(234, 131, 168, 64),
    Label("Text Logic Display - used to make editing easier").At(234, 199, 168, 16),
    Edit(SkillLogicControls::kText, "", kMultiLine | kVScroll).At(234, 217, 168, 36),
    Label("Numeric Logic Display - actual version used by game. (ADVANCED)").At(234, 257, 168, 16),
    Edit(SkillLogicControls::kNumeric, "", kMultiLine | kVScroll).At(234, 275, 168, 34),
    EndGroup(),
    HelpLine(SkillForm::kHelpLine).At(7, 321, 402, 36),
};
// The three pieces only make matched groups in this order.
constexpr auto kControls =
    platform::menu::Join(kFieldControls, SkillLogicControls::OperatorRow(233, 85), kLogicControls);

const SkillLogicControls::Style kLogicStyle{SkillLogicRules::RecordEditor(), 2003, 6};

// A name holds no logic operator and no double quote.
std::string CleanName(const std::string& name)
{
    // Each operator sign becomes one space, so "Run&Jump" turns into "Run Jump". FitText then fits
    // the result to the name's width.
    std::string clean = name;
    for (char& c : clean) {
        if (std::string_view("()!&|").find(c) != std::string_view::npos) {
            c = ' ';
        }
    }
    return FitText(clean, SkillRecord::kNameWidth);
}

// Assigns only when the value differs, and sets changed without ever clearing it, so a run of
// calls adds up to one answer. The value is cast to the field's type before the comparison, so
// both sides are compared as the record would hold them.
template <typename Field, typename Value>
void Take(Field& field, const Value& value, bool& changed)
{
    if (!(field == static_cast<Field>(value))) {
        field = static_cast<Field>(value);
        changed = true;
    }
}

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
// Has the same 416 by 379 size as the view's blank template, so the two panes can take each
// other's place.
const platform::DialogTemplate SkillForm::kTemplate{137, "", 416, 379, kChild | kBorder, kControls};

// Binds the boxes to the members, sets the help texts and hooks up the notifications. The ranges
// belong to the bindings: an id, for instance, runs from -1000000 to 1000000, where negative ids
// are attributes.
SkillForm::SkillForm(SkillFormHost& host)
    : Dialog(kTemplate)
    , host_(host)
    , logic_(*this, kLogicStyle, numericLogic_, textLogic_)
{
    Bind().Text(kDescription, description_).MaxChars(8193);
    Bind().Text(kName, name_).MaxChars(int(SkillRecord::kNameWidth) - 1);
    Bind().Int(kPrice, price_).Range(-1000000, 10000000);
    Bind().Int(kSkillId, id_).Range(-1000000, 1000000);
    // Takes the type from the record's own field, so the id width follows if that field changes.
    vehicles_.HoldIdsIn<decltype(SkillRecord::defaultVehicleId)>();
    Bind().Int(kCash, cash_).Range(-1000000, 1000000);
    // The record keeps the quantity in 16 bits.
    Bind().Int(kQuantity, quantity_).Range(-32768, 32767);
    // A choice the list lacks, as a file may hold, stays until the user picks one.
    Bind().ComboIndex(kResetSkills, resetSkills_).KeepWhenUnchanged();
    Bind().Int(kResetInventory, resetInventory_).Range(-100, 100);
    Bind().Text(kGraphicName, graphicName_);
    Bind().Text(kBlobName, blobName_);
    SetHelpLine(kHelpLine);
    SwallowDialogKeys();
    Help(kDescription, "Skills description, you can make this as long as you need.");
    Help(kSkillId, "Negative numbers represent attributes. Positive numbers are for skills.");
    Help(kName, "Name of the skill or attribute.");
    Help(SkillLogicControls::kNumeric,
         "This is advanced don't use it unless you know what you are doing. (id&id!id|id)");
    Help(kPrice,
         "Price in experience points. ( formula factor price for attributes ) ( -1 = predefined character ( "
         "price calculated ), -2 = unpurchaseable )");
    Help(SkillLogicControls::kText, "Enter the skill logic here. You can type or just press buttons to enter this.");
    Help(kCategory, "Select the category for this skill. (This is unused for attributes so just select unknown)");
    Help(kVehicle, "Select the default vehicle player will use if they buy this skill. ( -1 = none ).");
    Help(kInventoryItem,
         "Select the inventory item that the player will be given upon acquiring this skill in some manner.");
    Help(kAdjustment,
         "Select current inventory adjustment to edit. There are 16 inventory adjustments that can be "
         "made per skill.");
    Help(kQuantity,
         "Quantity of above inventory item player will be given. (negative quantity means take them away "
         "from player)");
    Help(kCash, "Amount of cash the player is given (or taken away) for acquiring this skill.");
    Help(kResetSkills, "Select which skills and/or attributes will be reset when obtaining this skill.");
    Help(kResetInventory,
         "Whether players inventory is reset to blank upon purchasing this skill. ( 0 = no, 1 = yes )");
    Help(SkillLogicControls::kTree,
         "Double-Click on a skill to insert it at the current cursor location in the Text Logic Display.");
    // Leaving an edit or a combo takes the fields in.
    for (int id : {kDescription, kName, kPrice, kSkillId, kCash, kQuantity, kResetInventory, kCategory, kResetSkills}) {
        On(id, Notification::kKillFocus, [this] {
            // Without a window there are no boxes to read.
            if (HasWindow()) {
                UpdateData(true);
            }
        });
    }
    // Leaving the skill tree puts the description's help text back in place of the tree's own.
    On(SkillLogicControls::kTree, Notification::kKillFocus,
       [this] { SetHelpText(QStringLiteral("Skills description, you can make this as long as you need.")); });
    On(kAdjustment, Notification::kSelChange, [this] { OnAdjustmentChange(); });
    On(kInventoryItem, Notification::kSelChange, [this] { OnItemChange(); });
    On(kVehicle, Notification::kSelChange, [this] { OnVehicleChange(); });
    On(kEditThumb, Notification::kClicked, [this] { EditThumbGraphic(); });
}

// Passes the set to the logic controls as well, so both refer to the same skills. The view calls
// this for each document before a record is loaded.
void SkillForm::AttachSkillSet(SkillSet* skills)
{
    skills_ = skills;
    logic_.SetSkills(skills);
}

void SkillForm::OnInitDialog()
{
    // The lines go in before the base class runs, so that a selection it sets finds them in place.
    if (auto* combo = ItemAs<platform::ComboBox>(kResetSkills)) {
        for (const char* text : kResetChoices) {
            combo->AddString(QString::fromUtf8(text));
        }
    }
    if (auto* combo = ItemAs<platform::ComboBox>(kAdjustment)) {
        for (const char* text : kAdjustmentLines) {
            combo->AddString(QString::fromUtf8(text));
        }
    }
    Dialog::OnInitDialog();
    SetItemText(SkillLogicControls::kLevel, QStringLiteral("10"));
}

bool SkillForm::DoDataExchange(bool save)
{
    if (!save) {
        quantity_ = quantities_[size_t(current_)];
    }
    if (!Dialog::DoDataExchange(save)) {
        return false;
    }
    if (save) {
        auto* combo = ItemAs<platform::ComboBox>(kCategory);
        // Read by hand because the combo also takes typed text; without a combo the old category
        // stays.
        category_ = combo ? platform::ToFileText(combo->Text()) : category_;
        quantities_[size_t(current_)] = quantity_;
        // The Missing line carries the id it stands for, which thus stays.
        if (auto* items = ItemAs<platform::ComboBox>(kInventoryItem); items && items->GetCurSel() >= 0) {
            items_.TakeSelection(*this, itemIds_[size_t(current_)]);
        }
    }
    return true;
}

// Copies the record into the members, so editing leaves the record itself alone until StoreRecord.
// Without a window it stops after the members.
void SkillForm::LoadRecord(const SkillRecord& record)
{
    id_ = record.id;
    price_ = record.price;
    name_ = record.name;
    category_ = record.category;
    numericLogic_ = record.logic;
    resetSkills_ = record.resetSkills;
    defaultVehicle_ = record.defaultVehicleId;
    cash_ = record.cashAdjustment;
    resetInventory_ = record.resetInventory;
    thumb_ = record.thumbnail;
    blobName_ = platform::FromFileText(thumb_.blobName);
    graphicName_ = platform::FromFileText(thumb_.graphicName);
    for (size_t i = 0; i < size_t(kAdjustments); ++i) {
        itemIds_[i] = record.inventoryItemIds[i];
        quantities_[i] = record.inventoryQuantities[i];
    }
    // Each record opens on its first adjustment, so current_, quantity_ and the adjustment combo
    // are all set back together.
    current_ = 0;
    quantity_ = quantities_[0];
    // Cuts the description to at most kMaxRecordLine characters in the form's copy.
    description_ = record.description.substr(0, std::min(record.description.size(), kMaxRecordLine));
    if (!HasWindow()) {
        return;
    }
    // The combos get their lines before UpdateData writes the fields. The text form of the logic
    // comes last, as it is derived from the numeric form.
    FillCategoryCombo();
    if (auto* combo = ItemAs<platform::ComboBox>(kAdjustment)) {
        combo->SetCurSel(0);
    }
    LoadItems();
    LoadVehicles();
    // Tells OnShown that the lists are already up to date for the coming show.
    listsLoadedWhileHidden_ = !Window()->isVisible();
    logic_.FillTree();
    UpdateData(false);
    logic_.NumericToText();
}

void SkillForm::FillCategoryCombo()
{
    // The leading colons pick the shared helper, which this method's own name would otherwise
    // hide.
    if (auto* combo = ItemAs<platform::ComboBox>(kCategory)) {
        ::FillCategoryCombo(*combo, host_.CategoryList(), int(SkillRecord::kCategoryWidth) - 1, category_);
    }
}

// Fills the picker from the host's item file and names that file in the label. When no set comes
// back the failure is reported and the label keeps its text, but the current adjustment's id is
// still shown.
void SkillForm::LoadItems()
{
    QString fileName;
    QString path;
    if (ItemSet* set = host_.LoadItemFile(fileName, path)) {
        items_.Build(*set, [](const ItemRecord&) { return true; });
        platform::ShowPathText(Item(kItemLabel), QStringLiteral("Item Id's from "), fileName, path);
    } else {
        ReportUnreadableCompanion(Window(), QStringLiteral("item"));
    }
    items_.Show(*this, 0, itemIds_[size_t(current_)]);
}

void SkillForm::LoadVehicles()
{
    QString fileName;
    QString path;
    if (VehicleSet* set = host_.LoadVehicleFile(fileName, path)) {
        // Every vehicle is accepted. The -1 is the id that the field's help text gives as none.
        vehicles_.Build(
            *set, [](const VehicleRecord&) { return true; }, -1);
        platform::ShowPathText(Item(kVehicleLabel), QStringLiteral("Vehicle Id's from "), fileName, path);
    } else {
        ReportUnreadableCompanion(Window(), QStringLiteral("vehicle"));
    }
    vehicles_.Show(*this, 0, defaultVehicle_);
}

// Reloads both lists when the pane comes back into view, as the companion files may have changed.
// It skips this on the first show and when LoadRecord ran while the pane was hidden. That second
// mark counts once: the show after LoadRecord clears it, and the next one reloads.
void SkillForm::OnShown()
{
    const bool fresh = !shownBefore_ || listsLoadedWhileHidden_;
    shownBefore_ = true;
    listsLoadedWhileHidden_ = false;
    if (fresh) {
        return;
    }
    LoadVehicles();
    LoadItems();
}

void SkillForm::OnAdjustmentChange()
{
    // A missing combo or an empty selection gives -1, which changes nothing.
    auto* combo = ItemAs<platform::ComboBox>(kAdjustment);
    int chosen = combo ? combo->GetCurSel() : -1;
    if (chosen < 0 || chosen >= kAdjustments) {
        return;
    }
    if (auto* items = ItemAs<platform::ComboBox>(kInventoryItem); items && items->GetCurSel() >= 0) {
        items_.TakeSelection(*this, itemIds_[size_t(current_)]);
    }
    // Read without a check, but never past what the record's 16 bits hold.
    quantities_[size_t(current_)] =
        std::clamp(platform::ParseLeadingInt(platform::ToFileText(ItemText(kQuantity).left(100))), -32768, 32767);
    current_ = chosen;
    items_.Select(*this, itemIds_[size_t(current_)]);
    quantity_ = quantities_[size_t(current_)];
    SetItemText(kQuantity, QString::number(quantity_));
}

void SkillForm::OnItemChange()
{
    // A reference into the array, so the lines below change the current adjustment's stored id
    // directly.
    int& id = itemIds_[size_t(current_)];
    items_.TakeSelection(*this, id);
    // Picking the Missing line itself names no item.
    const auto& entries = items_.Entries();
    // An id that no entry carries came from the Missing line, and the user's own pick of it sets
    // the id to 0. DoDataExchange makes no such check, so an untouched missing id survives there.
    if (std::none_of(entries.begin(), entries.end(), [id](const ReferenceCombo::Entry& e) { return e.id == id; })) {
        id = 0;
    }
}

// Works as OnItemChange does, on the record's single vehicle id: an id without an entry in the
// loaded list becomes 0.
void SkillForm::OnVehicleChange()
{
    vehicles_.TakeSelection(*this, defaultVehicle_);
    const auto& entries = vehicles_.Entries();
    if (std::none_of(entries.begin(), entries.end(),
                     [this](const ReferenceCombo::Entry& e) { return e.id == defaultVehicle_; })) {
        defaultVehicle_ = 0;
    }
}

// Both names are read again from thumb_ whatever way the dialog was closed, so the boxes always
// match the thumbnail that will be stored.
void SkillForm::EditThumbGraphic()
{
    ThumbGraphicDialog dialog(host_.ThumbHost());
    dialog.Init(thumb_);
    dialog.DoModal(Window());
    graphicName_ = platform::FromFileText(thumb_.graphicName);
    blobName_ = platform::FromFileText(thumb_.blobName);
    UpdateData(false);
}

// Writes the members into the record, cleaned and fitted, and tells whether any field changed. It
// works from the members alone, so text still in a box counts only after an exchange has read it.
// A new record field has to be added here and in LoadRecord, or edits to it are lost.
bool SkillForm::Apply(SkillRecord& record) const
{
    bool changed = false;
    Take(record.category, FitText(category_, SkillRecord::kCategoryWidth), changed);
    Take(record.name, CleanName(name_), changed);
    Take(record.description, FitText(description_, 0), changed);
    // Spaces are dropped from a copy, since this method is const: "12 & 14" is stored as "12&14".
    std::string logic = numericLogic_;
    std::erase(logic, ' ');
    Take(record.logic, FitText(logic, SkillRecord::kLogicWidth), changed);
    Take(record.price, price_, changed);
    Take(record.id, id_, changed);
    Take(record.resetSkills, resetSkills_, changed);
    for (size_t i = 0; i < size_t(kAdjustments); ++i) {
        Take(record.inventoryItemIds[i], itemIds_[i], changed);
        Take(record.inventoryQuantities[i], quantities_[i], changed);
    }
    Take(record.defaultVehicleId, defaultVehicle_, changed);
    Take(record.cashAdjustment, cash_, changed);
    Take(record.resetInventory, resetInventory_, changed);
    Take(record.thumbnail, thumb_, changed);
    return changed;
}

bool SkillForm::Differs(const SkillRecord& record) const
{
    // Applies to a throwaway copy, so the comparison uses the stored form of each text and the
    // caller's record stays untouched.
    SkillRecord copy = record;
    return Apply(copy);
}

// Writes the form into the record and returns true when that changed it.
bool SkillForm::StoreRecord(SkillRecord& record)
{
    std::vector<std::string>& categories = host_.CategoryList();
    // A category typed for the first time joins the host's list at the front, so the combo offers
    // it from the next record load on.
    if (std::find(categories.begin(), categories.end(), category_) == categories.end()) {
        categories.insert(categories.begin(), category_);
    }
    std::erase(numericLogic_, ' ');
    // Kept until the end, because refreshing the boxes below has no bearing on whether the record
    // changed.
    const bool changed = Apply(record);
    // The boxes show the texts as the skill holds them (quotes made single, names cut).
    if (name_ != record.name || description_ != record.description) {
        name_ = record.name;
        description_ = record.description;
        // The members are corrected even without a window; only the boxes need one.
        if (HasWindow()) {
            UpdateData(false);
        }
    }
    return changed;
}

} // namespace knackworks
