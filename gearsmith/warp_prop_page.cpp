/*
 * Edits the settings of a warp item. The constructor binds each control to a member and each
 * member to a record field, so the base class does the loading and the comparing. StoreRecord is
 * overridden only to turn a newly typed inherit-speed value into 0 or 1 before the fields are
 * compared.
 */
#include "gearsmith/warp_prop_page.h"

#include "library/warp_item.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = WarpPropPage;

// The combo index is stored as warpMode, so the order is fixed by existing records: 0 is Random
// Warp and 5 is Portal. New modes belong at the end.
constexpr const char* kModes[] = {"Random Warp",   "Warp Team", "Warp Anyone", "Summon Team",
                                  "Summon Anyone", "Portal",    "Lio"};
constexpr platform::ControlSpec kControls[] = {
    Combo(P::kModeCombo, "Warp Mode").Lines(kModes),
    Edit(P::kGroupEdit, "Warp Group"),
    Edit(P::kAreaEffectEdit, "Area Effect Radius"),
    Edit(P::kPortalTimeEdit, "Portal Time"),
    Edit(P::kAccuracyEdit, "Accuracy Radius"),
    Edit(P::kInheritSpeedEdit, "Inherit Target Speed?"),
    Edit(P::kBallCarrierEdit, "Allow Summon Ball Carrier"),
    Edit(P::kFlagCarrierEdit, "Allow Summon Flag Carrier"),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate WarpPropPage::kTemplate{159, "Warp", 360, 341, kChild, kControls};

WarpPropPage::WarpPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // The bindings follow the order of the controls on the page; the Field calls below keep an
    // order of their own. A new setting needs an entry in both lists to be edited and stored.
    Bind().ComboIndex(kModeCombo, warpMode_).KeepWhenUnchanged();
    Bind().Int16(kGroupEdit, warpGroup_);
    Bind().Int16(kAreaEffectEdit, areaEffectRadius_);
    Bind().Int(kPortalTimeEdit, portalTime_);
    Bind().Int16(kAccuracyEdit, accuracyRadius_);
    Bind().Int16(kInheritSpeedEdit, inheritTargetSpeed_);
    Bind().Int(kBallCarrierEdit, allowSummonBallCarrier_);
    Bind().Int(kFlagCarrierEdit, allowSummonFlagCarrier_);

    // Store order.
    Field(accuracyRadius_, &WarpItem::accuracyRadius);
    Field(areaEffectRadius_, &WarpItem::areaEffectRadius);
    Field(portalTime_, &WarpItem::portalTime);
    Field(allowSummonBallCarrier_, &WarpItem::allowSummonBallCarrier);
    Field(allowSummonFlagCarrier_, &WarpItem::allowSummonFlagCarrier);
    Field(warpMode_, &WarpItem::warpMode);
    Field(warpGroup_, &WarpItem::warpGroup);
    Field(inheritTargetSpeed_, &WarpItem::inheritTargetSpeed);

    SetHelpLine(kHelpLine);
    Help(kModeCombo, "Select the mode of this warp item.");
    Help(kGroupEdit,
         "Which warp group to use.  Each WarpLio entry has a warp group assigned to it. This parameter is "
         "only applicable if the warp mode parameter specifies a mode that uses a lio object as the "
         "destination. ( -1 = match all groups )");
    Help(kAreaEffectEdit,
         "Causes everybody around target to warp to destination. ( in pixels ) ( 0 = individual "
         "only (multi-man vehicles excepted))");
    Help(kPortalTimeEdit, "If in portal-mode, how long the portal will remain viable.");
    Help(kAccuracyEdit, "How close to intended target you actually warp. ( in pixels )");
    Help(kInheritSpeedEdit,
         "If this warp item is for warping/summoning to another player, whether the guy being "
         "warped inherits the speed of the target. ( 0 = no, 1 = yes )");
    Help(kBallCarrierEdit, "whether this item can be used to summon a ball carrier");
    Help(kFlagCarrierEdit, "whether this item can be used to summon a flag carrier");
}

void WarpPropPage::RefillLists()
{
    // Uses the same array as the template, so the lines and their indexes cannot drift apart.
    FillLines(kModeCombo, kModes);
}

// Returns 1 for valid input under kStoreValidate, and otherwise 1 when a field differs from the
// record. The record must be a WarpItem, as the cast is not checked.
int WarpPropPage::StoreRecord(ItemRecord& record, int mode)
{
    bool valid = ReadControls();
    // Validation ends here, before the typed value is normalised.
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    // A value typed becomes a yes or no; one the file holds stays as it is, so an unedited
    // record compares equal.
    if (inheritTargetSpeed_ != static_cast<WarpItem&>(record).inheritTargetSpeed) {
        // If the record holds 5 and the box still says 5, the test above skips this line and
        // nothing counts as changed. Typing 7 instead gives 1, and typing 0 gives 0. With a record
        // holding 1, typing 7 also gives 1 and so compares equal.
        inheritTargetSpeed_ = inheritTargetSpeed_ != 0 ? 1 : 0;
    }
    // Must follow the normalising, which also runs when only comparing, so that a comparison and a
    // later write judge the same value.
    return CompareFields(record, mode == kStoreWrite) ? 1 : 0;
}

} // namespace gearsmith
