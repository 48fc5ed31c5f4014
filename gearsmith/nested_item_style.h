#pragma once
// Gearsmith's nested item page: template 169 and its controls, and the sheet that shows it.
#include "editorui/nested_prop_sheet.h"
#include "library/nested_item.h"

namespace gearsmith {

constexpr int kNestedIdEdit = 1282;
constexpr int kNestedNameEdit = 1283;
constexpr int kNestedFileStatic = 1116;
constexpr int kNestedChooseButton = 1115;
constexpr int kNestedHelpLine = 1284;

const editorui::NestedPageStyle& NestedItemStyle();

using NestedItemPage = editorui::NestedPropPage<library::NestedItem>;
using NestedItemSheet = editorui::NestedPropSheet<library::NestedItem>;

} // namespace gearsmith
