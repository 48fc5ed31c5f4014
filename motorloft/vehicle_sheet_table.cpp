/*
 * Describes the vehicle sheets as constant data: which pages each kind has and which graphics and
 * sounds its slots edit. A slot pairs its texts with a function that finds the reference inside a
 * given record, so the shared graphics and sounds pages need no knowledge of the vehicle classes.
 * Lookups start from a type code, and VehicleSoundRef goes on from the row to the slot and then to
 * the field.
 */
#include "motorloft/vehicle_sheet_table.h"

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

// The field is a template argument, so each one yields a separate plain function whose address can
// stand in a constexpr table. The record comes in as the base class even when the field belongs to
// a derived one such as CarVehicle.
template <auto Field>
auto* In(VehicleRecord& record)
{
    return SlotRefIn<VehicleRecord, Field>(record);
}

// Pages in tab order.
constexpr VehiclePageKind kCarPages[] = {kGeneral1, kGeneral2, kEventStrings, kHeldCategories, kSoccer,
                                         kTickMark, kCar,      kArmor,        kGraphics,       kSounds};
// The same as the Car pages, with kDependent in place of kCar.
constexpr VehiclePageKind kDependentPages[] = {kGeneral1, kGeneral2,  kEventStrings, kHeldCategories, kSoccer,
                                               kTickMark, kDependent, kArmor,        kGraphics,       kSounds};
// There is no tick mark page and no sounds page here, and the row in kSheets has no sound slots to
// match; the two tick mark graphics are still offered.
constexpr VehiclePageKind kComputerPages[] = {kGeneral1, kGeneral2, kEventStrings, kHeldCategories, kSoccer,
                                              kProduce,  kComputer, kArmor,        kGraphics};
// Without graphics and sounds pages, this kind leaves both slot lists empty in kSheets.
constexpr VehiclePageKind kSpectatorPages[] = {kGeneral1, kGeneral2, kEventStrings};

// Graphic slots.
constexpr GraphicSlotSpec kGroundTick{"Ground Level Tick Mark", "Graphic for the ground level tick mark.",
                                      In<&VehicleRecord::groundTickGraphic>};
// Both tick mark fields belong to VehicleRecord itself, which is why these two slots can be shared
// by the Car, Dependent and Computer lists.
constexpr GraphicSlotSpec kFiringTick{"Firing Height Tick Mark", "Graphic for the firing level tick mark.",
                                      In<&VehicleRecord::firingTickGraphic>};
// The tick marks come after the kind's own slots, so their place differs: eighth and ninth here,
// fourth and fifth for a Dependent.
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
// A slot number means something only together with a kind: the first sound is Rotate here but Idle
// for a Car.
constexpr SoundSlotSpec kDependentSounds[] = {
    {"Rotate", "Sound made when vehicle rotates.", In<&DependentVehicle::rotateSound>},
    {"Elevate", "Sound made when vehicle elevates.", In<&DependentVehicle::elevateSound>},
};

// Each row must pair a type code with slots of that same class, since the slot functions reach
// into its fields. Nested has no row.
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

SoundRef* VehicleSoundRef(VehicleRecord& vehicle, int slot)
{
    const VehicleSheetSpec* spec = FindVehicleSheetSpec(vehicle.TypeCode());
    // A kind without a row, such as Nested, ends here with null. Computer and Spectator have a
    // row, but their empty slot lists hold no sound to find.
    return spec ? SlotBinding(spec->soundSlots)(vehicle, slot) : nullptr;
}

} // namespace motorloft
