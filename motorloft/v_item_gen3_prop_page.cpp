/*
 * Builds the page for a vehicle's three event strings. The constructor does the wiring: one loop
 * ties each edit box to a member string and that member to the record string of the same index, so
 * the page needs no load or store code of its own.
 */
#include "motorloft/v_item_gen3_prop_page.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = VItemGen3PropPage;
using V = VehicleRecord;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kStringEdits[0], "Event String - 1", kLabelAbove).Size(346, 48),
    Edit(P::kStringEdits[1], "Event String - 2", kLabelAbove).Size(346, 48),
    Edit(P::kStringEdits[2], "Event String - 3", kLabelAbove).Size(346, 48),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate VItemGen3PropPage::kTemplate{159, "Event Strings", 360, 341, kChild, kControls};

VItemGen3PropPage::VItemGen3PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    SetHelpLine(kHelpLine);
    Help({kStringEdits[0], kStringEdits[1], kStringEdits[2]},
         "Vehicle tied event string. ( Executed only when commanded to by other events. )");
    for (size_t i = 0; i < kStringEdits.size(); ++i) {
        // The box takes one character fewer than the width given to TextFieldAt. The accessor
        // captures the index by value because it runs later, when a record is at hand.
        Bind().Text(kStringEdits[i], eventStrings_[i]).MaxChars(int(V::kEventStringWidth) - 1);
        TextFieldAt(
            eventStrings_[i], [i](VehicleRecord& r) -> std::string& { return r.eventStrings[i]; },
            V::kEventStringWidth);
    }
}

} // namespace motorloft
