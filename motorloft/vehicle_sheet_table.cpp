#include "motorloft/vehicle_sheet_table.h"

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
#include "motorloft/vehicle_prop_sheet.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/spectator_vehicle.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using enum VehiclePageKind;
using GraphicSlotSpec = VehicleGraphicSlot;
using SoundSlotSpec = VehicleSoundSlot;

template <auto Field>
auto* In(VehicleRecord& record)
{
    return SlotRefIn<VehicleRecord, Field>(record);
}

template <typename P>
std::unique_ptr<VehiclePage> Make(const VehiclePageContext& c)
{
    return std::make_unique<P>(c.caption, c.sheet, c.lastPage, c.host);
}

std::unique_ptr<VehiclePage> MakeGeneral1(const VehiclePageContext& c)
{
    return std::make_unique<VItemGenPropPage>(c.caption, c.sheet, c.lastPage, c.host, c.addWizard);
}

std::unique_ptr<VehiclePage> MakeGraphics(const VehiclePageContext& c)
{
    return MakeTableGraphicsPage<VehicleRecord>(GraphicSlots::kVehicleStyle, c);
}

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

// Pages in tab order.
constexpr VehiclePageKind kCarPages[] = {kGeneral1, kGeneral2, kEventStrings, kHeldCategories, kSoccer,
                                         kTickMark, kCar,      kArmor,        kGraphics,       kSounds};
constexpr VehiclePageKind kDependentPages[] = {kGeneral1, kGeneral2,  kEventStrings, kHeldCategories, kSoccer,
                                               kTickMark, kDependent, kArmor,        kGraphics,       kSounds};
constexpr VehiclePageKind kComputerPages[] = {kGeneral1, kGeneral2, kEventStrings, kHeldCategories, kSoccer,
                                              kProduce,  kComputer, kArmor,        kGraphics};
constexpr VehiclePageKind kSpectatorPages[] = {kGeneral1, kGeneral2, kEventStrings};

// Graphic slots.
constexpr GraphicSlotSpec kGroundTick{"Ground Level Tick Mark", "Graphic for the ground level tick mark.",
                                      In<&VehicleRecord::groundTickGraphic>};
constexpr GraphicSlotSpec kFiringTick{"Firing Height Tick Mark", "Graphic for the firing level tick mark.",
                                      In<&VehicleRecord::firingTickGraphic>};
constexpr GraphicSlotSpec kCarGraphics[] = {
    {"Roll", "Graphic used when vehicle is occupied.", In<&CarVehicle::rollGraphic>},
    {"Empty", "Graphic used when vehicle is empty.", In<&CarVehicle::emptyGraphic>},
    {"Broken", "Graphic used when vehicle is empty and broken.", In<&CarVehicle::brokenGraphic>},
    {"Thrust", "Thrust effect graphic.", In<&CarVehicle::thrustGraphic>},
    {"Smoke", "Smoke effect graphic.", In<&CarVehicle::smokeGraphic>},
    {"Stopped",
     "Graphic used when vehicle is occupied and stopped. (Optional, will use roll graphic if not specified.)",
     In<&CarVehicle::stoppedGraphic>},
    {"Shadow",
     "Graphic used as ground-level shadow when vehicle is flying. (We may eventually use it when vehicle is not "
     "flying too.)",
     In<&CarVehicle::shadowGraphic>},
    kGroundTick,
    kFiringTick,
};
constexpr GraphicSlotSpec kDependentGraphics[] = {
    {"Occupied", "Graphic displayed when position is occupied.", In<&DependentVehicle::occupiedGraphic>},
    {"Empty", "Graphic displayed when position is empty.", In<&DependentVehicle::emptyGraphic>},
    {"Broken", "Graphic displayed when position is broken.", In<&DependentVehicle::brokenGraphic>},
    kGroundTick,
    kFiringTick,
};
constexpr GraphicSlotSpec kComputerGraphics[] = {
    {"Base", "Graphic used for the bottom piece of a turret.", In<&ComputerVehicle::baseGraphic>},
    {"Turret", "Graphic used for the top spinning piece of a turret.", In<&ComputerVehicle::turretGraphic>},
    kGroundTick,
    kFiringTick,
};

// Sound slots.
constexpr SoundSlotSpec kCarSounds[] = {
    {"Idle", "Sound vehicle makes when occupied but idle.", In<&CarVehicle::idleSound>},
    {"Thrust", "Sound vehicle makes when thrusting.", In<&CarVehicle::thrustSound>},
    {"Rotate", "Sound vehicle makes when rotation.", In<&CarVehicle::rotateSound>},
    {"Death", "Sound vehicle makes when it dies.", In<&CarVehicle::deathSound>},
};
constexpr SoundSlotSpec kDependentSounds[] = {
    {"Rotate", "Sound made when vehicle rotates.", In<&DependentVehicle::rotateSound>},
    {"Elevate", "Sound made when vehicle elevates.", In<&DependentVehicle::elevateSound>},
};

constexpr VehicleSheetSpec kSheets[] = {
    {CarVehicle::kTypeCode, kCarPages, {}, kCarGraphics, kCarSounds},
    {DependentVehicle::kTypeCode, kDependentPages, {}, kDependentGraphics, kDependentSounds},
    {ComputerVehicle::kTypeCode, kComputerPages, {}, kComputerGraphics, {}},
    {SpectatorVehicle::kTypeCode, kSpectatorPages, {}, {}, {}},
};

} // namespace

std::span<const VehicleSheetSpec> VehicleSheetSpecs()
{
    return kSheets;
}

const VehicleSheetSpec* FindVehicleSheetSpec(int typeCode)
{
    return FindTableRow<VehicleSheetSpec>(kSheets, typeCode);
}

const VehiclePageSpec& VehiclePageSpecOf(VehiclePageKind kind)
{
    return kPages[size_t(kind)];
}

SoundRef* VehicleSoundRef(VehicleRecord& vehicle, int slot)
{
    const VehicleSheetSpec* spec = FindVehicleSheetSpec(vehicle.TypeCode());
    return spec ? SlotBinding(spec->soundSlots)(vehicle, slot) : nullptr;
}

} // namespace motorloft
