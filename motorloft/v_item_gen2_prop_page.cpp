/*
 * Edits the references a vehicle makes to items and other vehicles, along with its skill logic and
 * sight settings. The page keeps each id in a member: loading fills the members, RefillLists
 * builds the pickers from the host's sets and shows those ids, and a selection change passes the
 * member to its picker to be updated. Lists must be built before their ids are shown. LoadRecord
 * also notes the vehicle's own id, which the list filters use to keep a vehicle from being offered
 * to itself.
 */
#include "motorloft/v_item_gen2_prop_page.h"

#include "editorui/picker_specs.h"
#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "library/item_set.h"
#include "motorloft/item_list_request.h"
#include "motorloft/vehicle_page_host.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/controls/path_text.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/vehicle_set.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = VItemGen2PropPage;
using V = VehicleRecord;

// The texts the two group boxes are retitled with once their lists are built (the item file's
// name as an example).
constexpr const char* kInventoryTitles[] = {"Inventory Assignments - Item Id's from file /home/designer/kestrion.itm"};
// BuildVehicleLists sets this text exactly as it stands, whereas the inventory title is put
// together at run time with the real path.
constexpr const char* kChildTitles[] = {"Child Vehicle Id's from current file."};

// A picker of the two groups: half the group's width, its label over it.
enum PickerKind { kItem, kVehicle };
// The fixed width of 163 suits the two columns at x 14 and 183: the left one ends at 177, six
// units before the right one starts, and the right one ends at 346, inside the group's edge at
// 353.
constexpr platform::ControlSpec Picker(int id, const char* label, PickerKind kind, int x, int y)
{
    return (kind == kItem ? editorui::ItemPicker(id, label) : editorui::VehiclePicker(id, label)).At(x, y, 163, 12);
}

// The two pickers' groups across the page, each in two columns of pickers wide enough for their
// Missing line, labelled above; the flag carriers, the logic and the line of sight under them.
constexpr platform::ControlSpec kControls[] = {
    Group("Inventory Assignments", P::kInventoryGroup).At(7, 7, 346, 92).Lines(kInventoryTitles),
    Picker(P::kItemCombos[0], "Item 1", kItem, 14, 30),
    Picker(P::kItemCombos[1], "Item 2", kItem, 14, 56),
    Picker(P::kItemCombos[2], "Item 3", kItem, 14, 82),
    Picker(P::kItemCombos[3], "Item 4", kItem, 183, 30),
    Picker(P::kItemCombos[4], "Item 5", kItem, 183, 56),
    Picker(P::kItemCombos[5], "Item 6", kItem, 183, 82),
    EndGroup(),
    Group("Child Vehicle ID's", P::kChildGroup).At(7, 101, 346, 118).Lines(kChildTitles),
    Picker(P::kChildCombos[0], "Child 1", kVehicle, 14, 124),
    Picker(P::kChildCombos[1], "Child 2", kVehicle, 14, 150),
    Picker(P::kChildCombos[2], "Child 3", kVehicle, 14, 176),
    Picker(P::kChildCombos[3], "Child 4", kVehicle, 14, 202),
    Picker(P::kChildCombos[4], "Child 5", kVehicle, 183, 124),
    Picker(P::kChildCombos[5], "Child 6", kVehicle, 183, 150),
    Picker(P::kChildCombos[6], "Child 7", kVehicle, 183, 176),
    Picker(P::kChildCombos[7], "Child 8", kVehicle, 183, 202),
    EndGroup(),
    editorui::VehiclePicker(P::kFlagRollCombo, "Flag Carry Roll Vehicle Item").At(7, 233, 170, 12),
    editorui::VehiclePicker(P::kFlagArmorCombo, "Flag Carry Armor Vehicle Item").At(183, 233, 170, 12),
    Edit(P::kSkillLogicEdit, "Skill Logic").At(50, 249, 229, 14),
    Button(P::kEditSkillLogicButton, "Edit Skill Logic").At(283, 249, 70, 14),
    Group("Vehicle Line Of Sight Settings").At(7, 266, 346, 32),
    Edit(P::kSightDistanceEdit, "Distance").At(50, 278, 60, 12),
    Edit(P::kSightAngleEdit, "Angle").At(150, 278, 60, 12),
    Edit(P::kXRayEdit, "XRay").At(250, 278, 60, 12),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

// The constructor reads these by slot number, so their order must follow kItemCombos and there
// must be at least kItems of them.
constexpr const char* kItemHelp[] = {
    "Select the first item to add to inventory while in vehicle.",
    "Select the second item to add to inventory while in vehicle.",
    "Select the third item to add to inventory while in vehicle.",
    "Select the fourth item to add to inventory while in vehicle.",
    "Select the fifth item to add to inventory while in vehicle.",
    "Select the sixth item to add to inventory while in vehicle.",
};
// The same holds here for kChildCombos and kChildren: a shorter table would be read past its end.
constexpr const char* kChildHelp[] = {
    "Select the first dependent child vehicle.",   "Select the second dependent child vehicle.",
    "Select the third dependent child vehicle.",   "Select the fourth dependent child vehicle.",
    "Select the fifth dependent child vehicle.",   "Select the sixth dependent child vehicle.",
    "Select the seventh dependent child vehicle.", "Select the eigth dependent child vehicle.",
};

} // namespace

// Ids need to differ only within one page. For example, 1061 is the sight angle here and the
// ground dot speed on the tick mark page.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate VItemGen2PropPage::kTemplate{147, "General - 2", 360, 341, kChild, kControls};

VItemGen2PropPage::VItemGen2PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage,
                                     VehiclePageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // Pickers are added in the order of the id arrays, so items_[i] belongs to kItemCombos[i] and
    // itemIds_[i], and likewise for the children. The handlers below index these vectors, so they
    // must stay filled and in this order for as long as the page lives.
    for (int id : kItemCombos) {
        items_.emplace_back(id, ReferenceCombo::kItemMissing, ReferenceCombo::OwnRecord::kKeep,
                            ReferenceCombo::Search::kPrefix);
    }
    for (int id : kChildCombos) {
        children_.emplace_back(id, ReferenceCombo::kVehicleMissing, ReferenceCombo::OwnRecord::kKeep,
                               ReferenceCombo::Search::kPrefix);
    }
    // The id type is taken from the record's own field, so a change of that field's type reaches
    // the picker without an edit here.
    flagRoll_.HoldIdsIn<decltype(V::flagCarryRollId)>();
    flagArmor_.HoldIdsIn<decltype(V::flagCarryArmorId)>();

    // A logic no longer than its field holds.
    Bind().Text(kSkillLogicEdit, positionLogic_).MaxChars(int(V::kLogicWidth) - 1);
    // Zero has to stay within these three ranges, because the help lines below offer it as the way
    // to use the default setting.
    Bind().Int(kSightAngleEdit, sightAngle_).Range(0, 100000);
    Bind().Int(kSightDistanceEdit, sightDistance_).Range(0, 100000);
    Bind().Int(kXRayEdit, xRay_).Range(0, 10000);

    TextField(positionLogic_, &V::positionLogic, V::kLogicWidth);
    Field(flagCarryRollId_, &V::flagCarryRollId);
    Field(flagCarryArmorId_, &V::flagCarryArmorId);
    Field(sightAngle_, &V::sightAngle);
    Field(sightDistance_, &V::sightDistance);
    Field(xRay_, &V::xRay);

    SetHelpLine(kHelpLine);
    Help(kFlagRollCombo,
         "Select the vehicle to be used as the roll data model when carrying the flag. (This item allows you to "
         "substitute in the roll characteristics of another vehicle when this vehicle has the flag.)");
    Help(kFlagArmorCombo,
         "Select the vehicle to be used as the armor data model when carrying the flag. (This item allows you to "
         "substitute in the armor characteristics of another vehicle when this vehicle has the flag.)");
    Help(kSightDistanceEdit,
         "How far this vehicle can see. ( 0 = use player default vehicle setting or .cfg setting )");
    Help(kSightAngleEdit,
         "Angle (in degrees) this vehicle can see leftward/rightward. ( 0 = use player default vehicle setting or "
         ".cfg setting ) ( ie. 90 degrees would be a half circle in front of player )");
    Help(kXRayEdit,
         "Whether this vehicle has xray vision. ( 0 = use player default vehicle setting or .cfg setting, 1 = no "
         "xray, 2 = yes xray )");
    Help(kSkillLogicEdit, "Skill logic vehicle position is dependent on.");
    // A pointer to member cannot name a single array element, so each slot registers a function
    // that returns a reference into the record's array. The index is captured by value because
    // these functions and the handlers are called after the loop variable is gone.
    for (size_t i = 0; i < kItems; ++i) {
        FieldAt(itemIds_[i], [i](VehicleRecord& r) -> int32_t& { return r.weaponItemIds[i]; });
        Help(kItemCombos[i], kItemHelp[i]);
        On(kItemCombos[i], platform::Notification::kSelChange,
           [this, i] { items_[i].TakeSelection(*this, itemIds_[i]); });
    }
    for (size_t i = 0; i < kChildren; ++i) {
        FieldAt(childIds_[i], [i](VehicleRecord& r) -> int32_t& { return r.childVehicleIds[i]; });
        Help(kChildCombos[i], kChildHelp[i]);
        On(kChildCombos[i], platform::Notification::kSelChange,
           [this, i] { children_[i].TakeSelection(*this, childIds_[i]); });
    }
    On(kFlagRollCombo, platform::Notification::kSelChange,
       [this] { flagRoll_.TakeSelection(*this, flagCarryRollId_); });
    On(kFlagArmorCombo, platform::Notification::kSelChange,
       [this] { flagArmor_.TakeSelection(*this, flagCarryArmorId_); });
    On(kEditSkillLogicButton, platform::Notification::kClicked, [this] { OnEditSkillLogic(); });
}

// The own id is stored before the base class loads, so a list refilled from then on leaves out the
// new vehicle and not the previous one.
void VItemGen2PropPage::LoadRecord(const VehicleRecord& record)
{
    // The record is the caller's own: an empty slot reads 0 from now on, as the file will.
    ownId_ = record.id;
    // Writing through this cast is defined only if the record was not created const, so a caller
    // must pass one that may be modified, even though the signature promises otherwise.
    auto& owned = const_cast<VehicleRecord&>(record);
    // Slots are changed before the base class reads them, so page and record both hold 0 and a
    // later compare sees no difference. Slots of 12, -1, 0 become 12, 0, 0. Other values, negative
    // ones included, stay as they are, and the two flag vehicle ids are not touched.
    for (size_t i = 0; i < kItems; ++i) {
        if (owned.weaponItemIds[i] == -1) {
            owned.weaponItemIds[i] = 0;
        }
    }
    for (size_t i = 0; i < kChildren; ++i) {
        if (owned.childVehicleIds[i] == -1) {
            owned.childVehicleIds[i] = 0;
        }
    }
    RecordPropPage::LoadRecord(record);
}

// The lists are read when a record is shown or the page is shown, not for the dialog alone.
void VItemGen2PropPage::OnInitDialog()
{
    // This names PropertyPage directly, so an OnInitDialog added to RecordPropPage would not run
    // for this page.
    PropertyPage::OnInitDialog();
}

// Each picker shows the id held in the page's member, not the one in the record, so a refill keeps
// choices that have not been stored yet. The Show calls run even when a build step returned early
// for want of a set; the pickers then still have the entries they had before.
void VItemGen2PropPage::RefillLists()
{
    BuildItemList();
    for (size_t i = 0; i < kItems; ++i) {
        items_[i].Show(*this, 0, itemIds_[i]);
    }
    BuildVehicleLists();
    for (size_t i = 0; i < kChildren; ++i) {
        children_[i].Show(*this, 0, childIds_[i]);
    }
    flagRoll_.Show(*this, 0, flagCarryRollId_);
    flagArmor_.Show(*this, 0, flagCarryArmorId_);
}

// Without an item set the pickers and the group title both stay as they were. The title is changed
// only after the lists are built, so the path it names is the one that came with the items on
// offer.
void VItemGen2PropPage::BuildItemList()
{
    QString path;
    const ItemSet* itemSet = RequestPageItems(host_, *this, path);
    if (!itemSet) {
        return;
    }
    for (ReferenceCombo& combo : items_) {
        combo.Build(*itemSet);
    }
    platform::ShowPathText(Item(kInventoryGroup), QStringLiteral("Inventory Assignments - Item Id's from file "), path);
}

void VItemGen2PropPage::BuildVehicleLists()
{
    // The page can exist without a host, and a host may have no vehicles to give; either way the
    // lists are left alone.
    const VehicleSet* vehicles = host_ ? host_->PageVehicles() : nullptr;
    if (!vehicles) {
        return;
    }
    // A local copy lets the filters capture the plain id instead of the page.
    int own = ownId_;
    // Children must be dependent vehicles, while the flag pickers take a vehicle of another type
    // too. With own id 7, vehicle 7 appears in neither list, a dependent vehicle 8 appears in
    // both, and a car 9 only in the flag lists.
    auto child = [own](const VehicleRecord& v) { return v.TypeCode() == DependentVehicle::kTypeCode && v.id != own; };
    auto other = [own](const VehicleRecord& v) { return v.id != own; };
    for (ReferenceCombo& combo : children_) {
        combo.Build(*vehicles, child);
    }
    SetItemText(kChildGroup, QString::fromUtf8(kChildTitles[0]));
    flagRoll_.Build(*vehicles, other);
    flagArmor_.Build(*vehicles, other);
}

// The shared helper receives both the edit control and the string bound to it, together with the
// width of the record's field, which is one more than the edit accepts.
void VItemGen2PropPage::OnEditSkillLogic()
{
    EditPageSkillLogic(host_, *this, kSkillLogicEdit, SkillLogicVariant::Motorloft(), V::kLogicWidth, positionLogic_);
}

} // namespace motorloft
