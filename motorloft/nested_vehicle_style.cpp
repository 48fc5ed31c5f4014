#include "motorloft/nested_vehicle_style.h"

#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/layout/template_table.h"
#include "vehicles/vehicle_set.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;

constexpr NestedPageIds kIds{kNestedIdEdit, kNestedNameEdit, kNestedFileStatic, kNestedChooseButton, kNestedHelpLine};
constexpr auto kControls = NestedPageControls(kIds, "Vehicle ID#", "Nested Vehicle File Name");
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{160, "Nested", 360, 341, kChild, kControls};

// A vehicle's id is held in 16 bits wherever another record names it, as on the General - 1 page;
// the vehicle file's reader says so of a nested vehicle's id beyond.
constexpr int kLastNestedId = VehicleFileTraits::kNestedIds.upper;
static_assert(VehicleFileTraits::kNestedIds.lower == 0);

// The name box takes 32 characters, fewer than the name field holds.
constexpr size_t kNestedNameWidth = 33;

} // namespace

const NestedPageStyle& NestedVehicleStyle()
{
    static const NestedPageStyle style{
        &kTemplate,
        "Nested",
        kIds,
        kLastNestedId,
        kNestedNameWidth,
        "The id number of this nested vehicle.",
        "The name of this nested vehicle. This is for your info only, it is not displayed anywhere else. "
        "Keep it shorter than 18 characters if possible.",
        "veh",
        "Vehicle Files (*.veh)|*.veh||",
        "Select a vehicle file",
        NestedVehicle::kNestedFileWidth,
        "Nested vehicle filenames are limited to 32 characters in length.\nThe file you selected is being ignored.",
        platform::MessageIcon::kStop,
    };
    return style;
}

} // namespace motorloft
