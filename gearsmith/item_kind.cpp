/*
 * Keeps the fixed table of item kinds and hands it out whole for walking or one row at a time by
 * type code. The rows are static, so returned pointers stay valid for the program's run.
 */
#include "gearsmith/item_kind.h"

#include "editorui/table_prop_sheet.h"

using namespace editorui;

namespace gearsmith {

namespace {

// The type codes have gaps (no 2, 3 or 5), so a row's position says nothing: code 4 is at index 1.
constexpr ItemKind kKinds[] = {
    {1, "Multi Items", "Multi", true, 1},
    {4, "Ammo Items", "Ammo", true, 2000},
    {6, "Projectile Items", "Projectile", false, 1000},
    {7, "Vehicle Maker Items", "Vehicle", false, 1},
    {8, "Multi-Use Items", "MultiUse", false, 3000},
    {11, "Repair Items", "Repair", false, 1},
    {12, "Control Items", "Control", false, 1},
    {13, "Utility Items", "Utility", true, 1},
    {14, "Item Maker Items", "Item Maker", false, 1},
    {15, "Upgrade Items", "Upgrade", false, 1},
    {16, "Skill Items", "Skill", false, 1},
    {17, "Warp Items", "Warp", true, 1},
    {kNestedTypeCode, "Nested Items", "Nested", true, 1},
};

} // namespace

std::span<const ItemKind> ItemKinds()
{
    return kKinds;
}

const ItemKind* FindItemKind(int typeCode)
{
    return FindTableRow<ItemKind>(kKinds, typeCode);
}

} // namespace gearsmith
