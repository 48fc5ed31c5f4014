/*
 * Supplies the dialog template and control ids for the general page without graphics, and leaves
 * the behaviour to LioGeneralPage. The ids serve twice: in kControls to create the controls and in
 * kGeneralControls to tell the base class which is which.
 */
#include "propwright/lio_short_prop_page.h"
#include "platform/ui/layout/template_table.h"

namespace propwright {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Edit(LioShortPropPage::kIdEdit, "Lio Id#"),
    Edit(LioShortPropPage::kNameEdit, "Lio Name"),
    Edit(LioShortPropPage::kXEdit, "X Coordinate"),
    Edit(LioShortPropPage::kYEdit, "Y Coordinate"),
    Edit(LioShortPropPage::kWidthEdit, "Width"),
    Edit(LioShortPropPage::kHeightEdit, "Height"),
    Edit(LioShortPropPage::kRelativeIdEdit, "Use Relative Id"),
    Edit(LioShortPropPage::kHuntFrequencyEdit, "Hunt Frequency"),
    Button(LioGeneralPage::kEditCoordinates, "Visually Edit Coordinates"),
    HelpLine(LioShortPropPage::kHelpLine),
};

// Filled by position with plain ints, so two swapped ids would still compile and tie a field to
// the wrong edit.
constexpr LioGeneralPage::Controls kGeneralControls{
    LioShortPropPage::kIdEdit,         LioShortPropPage::kNameEdit,          LioShortPropPage::kXEdit,
    LioShortPropPage::kYEdit,          LioShortPropPage::kWidthEdit,         LioShortPropPage::kHeightEdit,
    LioShortPropPage::kRelativeIdEdit, LioShortPropPage::kHuntFrequencyEdit, LioShortPropPage::kHelpLine,
};

} // namespace

// The button's id comes from LioGeneralPage and the others from this class, so a clash between the
// two headers shows up here at compile time.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate LioShortPropPage::kTemplate{158, "General", 360, 341, kChild, kControls};

LioShortPropPage::LioShortPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : LioGeneralPage(kTemplate, kGeneralControls, std::move(caption), sheet, lastPage, host)
{
}

} // namespace propwright
