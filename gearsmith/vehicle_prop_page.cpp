/*
 * Runs the vehicle maker's first page, adding a vehicle combo to the common item fields. The
 * combo's list comes from a vehicle set obtained through the host: RefillLists requests it, while
 * RefreshVehicleList uses the set already held. A selection goes into vehicleId_, which is
 * registered as a record field, so the base class loads and stores it with the rest. Opening the
 * dialog and the first show fill only the common lists.
 */
#include "gearsmith/vehicle_prop_page.h"

#include "editorui/picker_specs.h"
#include "editorui/companion_file.h"
#include "gearsmith/item_page_host.h"
#include "library/vehicle_maker_item.h"
#include "platform/ui/controls/combo_box.h"
#include "vehicles/vehicle_set.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = VehiclePropPage;

// The vehicle caption has an id of its own because its text is replaced by the file name once a
// vehicle set is obtained.
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kIdEdit, "Item ID#"),
    Edit(P::kNameEdit, "Name"),
    Combo(P::kCategoryCombo, "Category", kDropDown | kSort),
    Static(P::kVehicleCaption, "Vehicle ID#"),
    editorui::VehiclePicker(P::kVehicleCombo),
    Edit(P::kSkillLogicEdit, "Skill Logic"),
    Button(P::kEditSkillLogicButton, "Edit Skill Logic"),
    Edit(P::kDescriptionEdit, "Description", kMultiLine | kVScroll),
    Edit(P::kWeightEdit, "Weight"),
    Edit(P::kBuyPriceEdit, "Price"),
    Edit(P::kSellPriceEdit, "Sell Price"),
    Edit(P::kProbabilityEdit, "Probablility"),
    Edit(P::kDroppableEdit, "Droppable?"),
    Edit(P::kMaxAllowedEdit, "Max. Allowed"),
    Edit(P::kRecommendedEdit, "Recommended"),
    Edit(P::kKeyPreferenceEdit, "Key Preference"),
    Combo(P::kPickupModeCombo, "Pickup Mode", kDropDownList).Lines(CommonItemPage::kPickupModes),
    Group("Radar Color"),
    Frame(P::kRadarSwatch, kGreyFrame | kSunken | kNotify).Size(20, 20),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

// A record line holds no more of a description.
constexpr CommonItemPage::Controls kCommonControls{
    P::kIdEdit,
    P::kNameEdit,
    P::kCategoryCombo,
    P::kSkillLogicEdit,
    P::kEditSkillLogicButton,
    P::kDescriptionEdit,
    P::kWeightEdit,
    P::kBuyPriceEdit,
    P::kSellPriceEdit,
    P::kProbabilityEdit,
    P::kDroppableEdit,
    P::kMaxAllowedEdit,
    P::kRecommendedEdit,
    P::kKeyPreferenceEdit,
    P::kPickupModeCombo,
    P::kRadarSwatch,
    8191,
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate VehiclePropPage::kTemplate{142, "Vehicle", 360, 341, kChild, kControls};

VehiclePropPage::VehiclePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : CommonItemPage(kTemplate, kCommonControls, std::move(caption), sheet, lastPage, host)
{
    Field(vehicleId_, &VehicleMakerItem::vehicleId);

    SetHelpLine(kHelpLine);
    Help(kIdEdit, "Vehicle maker item ids start at 1.");
    Help(kNameEdit, "Keep this shorter than 13 letters if possible. (max is 31)");
    Help(kVehicleCombo, "Select the vehicle id number this Vehicle Maker Item will make.");
    Help(kProbabilityEdit, "-1 = never hide (vehicle or child item), 0 = hide, other numbers not used for now.");

    // The combo has no binding here, so this handler is what brings a new choice into vehicleId_.
    On(kVehicleCombo, platform::Notification::kSelChange, [this] { vehicle_.TakeSelection(*this, vehicleId_); });
}

// The vehicle file is not read for the dialog alone.
void VehiclePropPage::OnInitDialog()
{
    // The qualified call is deliberate: a plain RefillLists() would reach the override below and
    // request the vehicle set.
    CommonItemPage::RefillLists();
    PropertyPage::OnInitDialog();
}

void VehiclePropPage::RefillLists()
{
    CommonItemPage::RefillLists();
    BuildVehicleList();
    // Runs even when no set was obtained, so the combo still reflects the current vehicleId_.
    vehicle_.Show(*this, 0, vehicleId_);
}

// The first show (when the view builds its sheets) reads no vehicle file.
void VehiclePropPage::OnShowWindow(bool shown)
{
    // Hiding returns before the host is asked, so only a real show can count as the first one.
    if (!shown) {
        return;
    }
    if (host_ && host_->TakeFirstVehicleShow()) {
        CommonItemPage::RefillLists();
        return;
    }
    RefillLists();
}

void VehiclePropPage::BuildVehicleList()
{
    // Without a host there is nowhere to get vehicles from; the list and caption stay as they are
    // and no message appears.
    if (!host_) {
        return;
    }
    QString fileName;
    if (VehicleSet* vehicles = host_->RequestVehicles(fileName)) {
        vehicle_.Build(*vehicles);
        SetItemText(kVehicleCaption, QStringLiteral("Vehicle's from %1").arg(fileName));
        return;
    }
    // Reached only when the host gave no set. The earlier list and caption are left in place.
    ReportUnreadableCompanion(Window(), QStringLiteral("vehicle"));
}

void VehiclePropPage::RefreshVehicleList()
{
    // The caption and combo exist only while the page has a window, and the set comes from the
    // host, so both are needed.
    if (!HasWindow() || !host_) {
        return;
    }
    QString fileName;
    if (VehicleSet* vehicles = host_->HeldVehicles(fileName)) {
        vehicle_.Build(*vehicles);
        SetItemText(kVehicleCaption, QStringLiteral("Vehicle's from %1").arg(fileName));
    }
    // If the host holds no set, the combo is filled again from the list built last.
    vehicle_.Show(*this, 0, vehicleId_);
}

} // namespace gearsmith
