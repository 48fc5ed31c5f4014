#pragma once
// The template of an item or vehicle picker: a sorted drop-down list, laid out wide enough to show
// its widest Missing line whole. `style` adds to the list's own (kLabelAbove, ...).
#include <cstdint>

#include "editorui/reference_combo.h"
#include "platform/ui/layout/dialog_template.h"

namespace editorui {

constexpr platform::ControlSpec ItemPicker(int id, const char* label = "", uint64_t style = 0)
{
    using namespace platform::dlg;
    return Combo(id, label, kDropDownList | kSort | style).Lines(ReferenceCombo::kItemMissingLines);
}

constexpr platform::ControlSpec VehiclePicker(int id, const char* label = "", uint64_t style = 0)
{
    using namespace platform::dlg;
    return Combo(id, label, kDropDownList | kSort | style).Lines(ReferenceCombo::kVehicleMissingLines);
}

} // namespace editorui
