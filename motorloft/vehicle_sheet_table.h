#pragma once
// The vehicle sheets as one table (see editorui/table_prop_sheet.h): for each vehicle kind its
// pages in tab order and its graphic and sound slots. The rows of the pages (their captions and
// makers) are the sheet's, which makes them.
#include <span>

#include "editorui/record_prop_page.h"
#include "editorui/slot_table.h"
#include "editorui/table_prop_sheet.h"
#include "library/graphic_ref.h"
#include "library/sound_ref.h"
#include "vehicles/vehicle_record.h"

namespace motorloft {

class VehiclePageHost;
class VehiclePropSheet;

enum class VehiclePageKind {
    kGeneral1,
    kGeneral2,
    kEventStrings,
    kHeldCategories,
    kSoccer,
    kTickMark,
    kCar,
    kDependent,
    kComputer,
    kProduce,
    kArmor,
    kGraphics,
    kSounds,
};

using VehicleTable =
    editorui::SheetTableTypes<vehicles::VehicleRecord, VehiclePageKind, VehiclePropSheet, VehiclePageHost>;
using VehiclePage = VehicleTable::Page;
using VehiclePageContext = VehicleTable::PageContext;
using VehiclePageSpec = VehicleTable::PageSpec;
using VehicleGraphicSlot = VehicleTable::GraphicSlot;
using VehicleSoundSlot = VehicleTable::SoundSlot;
// The sheet's caption is its kind's (VehicleKind).
using VehicleSheetSpec = VehicleTable::SheetSpec;

// The Car, Dependent, Computer and Spectator sheets, in the order the view makes them.
std::span<const VehicleSheetSpec> VehicleSheetSpecs();
// Null for a type code without a vehicle sheet.
const VehicleSheetSpec* FindVehicleSheetSpec(int typeCode);

// The sound reference of a vehicle for a sound slot of its kind; null for a kind or a slot
// without one.
library::SoundRef* VehicleSoundRef(vehicles::VehicleRecord& vehicle, int slot);

} // namespace motorloft
