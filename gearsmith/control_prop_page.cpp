/*
 * Edits the two numbers that a ControlItem adds to the common item fields. The constructor links
 * each box to a member and each member to its record field; the page has no load or store code of
 * its own and leaves both directions to the base class.
 */
#include "gearsmith/control_prop_page.h"

#include "library/control_item.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = ControlPropPage;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kDistanceEdit, "Control Distance"),
    Edit(P::kTimeEdit, "Control Time"),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate ControlPropPage::kTemplate{152, "Control", 360, 341, kChild, kControls};

// The host parameter is unnamed because this page needs nothing from the view.
ControlPropPage::ControlPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    Bind().Int(kDistanceEdit, controlDistance_);
    Bind().Int(kTimeEdit, controlTime_);
    Field(controlDistance_, &ControlItem::controlDistance);
    Field(controlTime_, &ControlItem::controlTime);

    SetHelpLine(kHelpLine);
    Help(kDistanceEdit, "How close you have to be to control it.");
    Help(kTimeEdit, "How long you maintain control of it.");
}

} // namespace gearsmith
