/*
 * Edits the three numbers of a parallax layer. A value travels in two steps, between edit and
 * member through Bind and between member and record through Field, so a new number needs a member
 * and an entry in both groups.
 */
#include "propwright/parallax_prop_page.h"

#include "propwright/records/parallax_lio.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = ParallaxPropPage;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kQuantityEdit, "Quantity"),
    Edit(P::kFarEdit, "Far Distance"),
    Edit(P::kNearEdit, "Near Distance"),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate ParallaxPropPage::kTemplate{166, "Parallax", 360, 341, kChild, kControls};

// The host is unused, but the parameter must stay: Make<P> passes the same four arguments to the
// pages it builds.
ParallaxPropPage::ParallaxPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // Int16 matches the member type, which bounds what an edit can hold to -32768 to 32767.
    Bind().Int16(kQuantityEdit, quantity_);
    Bind().Int16(kFarEdit, farDistance_);
    Bind().Int16(kNearEdit, nearDistance_);

    Field(nearDistance_, &ParallaxLio::nearDistance);
    Field(farDistance_, &ParallaxLio::farDistance);
    Field(quantity_, &ParallaxLio::quantity);

    // No sentences: the focus only clears the help line.
    SetHelpLine(kHelpLine);
    Help({kQuantityEdit, kFarEdit, kNearEdit}, QString());
}

} // namespace propwright
