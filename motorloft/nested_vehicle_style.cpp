#include "motorloft/nested_vehicle_style.h"

#include "platform/ui/dialog_template.h"

namespace motorloft {

namespace {

using namespace platform::dlg;

constexpr NestedPageIds kIds{kNestedIdEdit, kNestedNameEdit, kNestedFileStatic, kNestedChooseButton, kNestedHelpLine};
constexpr auto kControls = NestedPageControls(kIds, "Vehicle ID#", "Nested Vehicle File Name");
constexpr platform::DialogTemplate kTemplate{160, "Nested", 360, 341, kChild, kControls};

// The name box takes 32 characters, fewer than the name field holds.
constexpr size_t kNestedNameWidth = 33;

} // namespace

const NestedPageStyle& NestedVehicleStyle()
{
    static const NestedPageStyle style{
        &kTemplate,
        "Nested",
        kIds,
        65535,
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
