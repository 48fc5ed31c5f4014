/*
 * Builds the property sheet of a vehicle kind from its table row. Each page kind has a row in
 * kPages with its tab caption and a maker function; the sheet hands AddRowPages its spec and the
 * lookup that answers those rows. The makers then construct the page from the context they are
 * given, so the sheet itself names no page class.
 */
#include "motorloft/vehicle_prop_sheet.h"

#include "motorloft/armor_prop_page.h"
#include "motorloft/car_prop_page.h"
#include "motorloft/comp_prop_page.h"
#include "motorloft/dep_prop_page.h"
#include "motorloft/produce_prop_page.h"
#include "motorloft/soccer_prop_page.h"
#include "motorloft/tick_mark_prop_page.h"
#include "motorloft/v_item_gen2_prop_page.h"
#include "motorloft/v_item_gen3_prop_page.h"
#include "motorloft/v_item_gen4_prop_page.h"
#include "motorloft/v_item_gen_prop_page.h"
#include "motorloft/vehicle_page_host.h"

using namespace editorui;
using namespace vehicles;

namespace motorloft {

namespace {

using enum VehiclePageKind;

// Turns a page class into a plain function that fits the maker column. It suits pages whose
// constructor takes exactly these four arguments.
template <typename P>
std::unique_ptr<VehiclePage> Make(const VehiclePageContext& c)
{
    return std::make_unique<P>(c.caption, c.sheet, c.lastPage, c.host);
}

// This page also takes addWizard, which Make does not pass on.
std::unique_ptr<VehiclePage> MakeGeneral1(const VehiclePageContext& c)
{
    return std::make_unique<VItemGenPropPage>(c.caption, c.sheet, c.lastPage, c.host, c.addWizard);
}

std::unique_ptr<VehiclePage> MakeGraphics(const VehiclePageContext& c)
{
    return MakeTableGraphicsPage<VehicleRecord>(GraphicSlots::kVehicleStyle, c);
}

// VehicleSoundRef finds the slots by the record's own type code, so one maker serves each kind
// with sounds.
std::unique_ptr<VehiclePage> MakeSounds(const VehiclePageContext& c)
{
    return MakeTableSoundsPage<VehicleRecord>(c, VehicleSoundRef);
}

// In the order of VehiclePageKind.
constexpr VehiclePageSpec kPages[] = {
    {kGeneral1, "General - 1", MakeGeneral1},
    {kGeneral2, "General - 2", Make<VItemGen2PropPage>},
    {kEventStrings, "Event Strings", Make<VItemGen3PropPage>},
    {kHeldCategories, "Held Categories", Make<VItemGen4PropPage>},
    {kSoccer, "Soccer", Make<SoccerPropPage>},
    {kTickMark, "Tickmark", Make<TickMarkPropPage>},
    {kCar, "Car", Make<CarPropPage>},
    {kDependent, "Child", Make<DepPropPage>},
    {kComputer, "Computer", Make<CompPropPage>},
    {kProduce, "Produce", Make<ProducePropPage>},
    {kArmor, "Armor", Make<ArmorPropPage>},
    {kGraphics, "Graphics", MakeGraphics},
    {kSounds, "Sounds", MakeSounds},
};

} // namespace

// The enum value is the index, so rows and VehiclePageKind must change together: kCar is 6 and
// picks the seventh row.
const VehiclePageSpec& VehiclePageSpecOf(VehiclePageKind kind)
{
    return kPages[size_t(kind)];
}

// The spec is kept by reference and must outlive the sheet, as the static rows of kSheets do.
VehiclePropSheet::VehiclePropSheet(const VehicleSheetSpec& spec, QString caption, VehiclePageHost* host, bool addWizard,
                                   int firstPage, PageSpecOf pageSpecOf)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    // The pages must exist before one of them can be made active.
    AddRowPages(this, spec_, host, pageSpecOf, addWizard);
    SetPreviewPage(VehiclePageKind::kGraphics);
    SetActivePage(firstPage);
}

} // namespace motorloft
