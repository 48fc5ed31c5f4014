/*
 * Builds a dialog page that edits seven numbers of a RepairItem. The page has no load or store
 * code of its own: a value passes through two links set up in the constructor, Bind() from an
 * edit's id to a member and Field() from that member to a field of the record. Both links must
 * name the same member, or what is typed does not reach its field.
 */
#include "gearsmith/repair_prop_page.h"

#include "library/repair_item.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = RepairPropPage;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kTypeEdit, "Repair Type"),
    Edit(P::kAmountEdit, "Repair Amount"),
    Edit(P::kDistanceEdit, "Repair Distance"),
    Edit(P::kTimeEdit, "Repair Time"),
    Edit(P::kPercentageEdit, "Repair Percentage"),
    Edit(P::kKillPotentialEdit, "Kill Potential"),
    Edit(P::kSelfEdit, "Repair Self?"),
    HelpLine(P::kHelpLine),
};

} // namespace

// Bindings and help texts address a control by its id, so a repeated id stops the build here.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate RepairPropPage::kTemplate{148, "Repair", 360, 341, kChild, kControls};

RepairPropPage::RepairPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // Int16 goes with the members declared int16_t, Int with the plain int ones; a change of a
    // member's type needs a change here.
    Bind().Int16(kTypeEdit, repairType_);
    Bind().Int(kAmountEdit, repairAmount_);
    Bind().Int(kDistanceEdit, repairDistance_);
    Bind().Int(kTimeEdit, repairTime_);
    Bind().Int(kPercentageEdit, repairPercentage_);
    Bind().Int16(kKillPotentialEdit, killPotential_);
    Bind().Int16(kSelfEdit, repairSelf_);

    // Store order.
    Field(repairAmount_, &RepairItem::repairAmount);
    Field(repairDistance_, &RepairItem::repairDistance);
    Field(repairTime_, &RepairItem::repairTime);
    Field(repairType_, &RepairItem::repairType);
    Field(repairSelf_, &RepairItem::repairSelf);
    Field(repairPercentage_, &RepairItem::repairPercentage);
    Field(killPotential_, &RepairItem::killPotential);

    SetHelpLine(kHelpLine);
    Help(kTypeEdit, "0 = health repair, 1 = vehicle repair, 2 = energy repair.");
    Help(kAmountEdit, "Absolute amount of repair.");
    // The sign carries the mode: by this text 100 reaches one chosen target and -100 everybody
    // within 100. A range on the binding that shut out negative numbers would take the area heal
    // away.
    Help(kDistanceEdit,
         "0 = self heal only, positive = distance from healer -- select an individual, negative = "
         "distance from healer -- effects everybody.");
    Help(kTimeEdit, "For occupied vehicles/health/energy, unoccupied vehicles healed instantly by server.");
    // By this rule an amount of 20 with 10 percent, for someone who has 50, repairs 20 + 5 = 25.
    Help(kPercentageEdit,
         "Amount of repair as a percentage of what you have. ( Total repair is repairAmount plus "
         "this amount. )");
    Help(kKillPotentialEdit, "Whether this item will kill the vehicle if it damages it enough. ( 0 = no, 1 = yes )");
    Help(kSelfEdit, "When doing area heal, whether this repairs yourself at the same time. ( 0 = no, 1 = yes )");
}

} // namespace gearsmith
