#pragma once
// Gearsmith's pages as the layout check makes them, where a test holds them against the running
// program: it checks the very windows the layout check builds.
#include <QSize>
#include <vector>

#include "editorui/blank_prop_page.h"
#include "gearsmith/item_kind.h"
#include "editorui/testing/record_view_pages.h"
#include "gearsmith/cash_prop_page.h"
#include "gearsmith/control_prop_page.h"
#include "gearsmith/damage_prop_page.h"
#include "gearsmith/item_maker_prop_page.h"
#include "gearsmith/item_prop_page.h"
#include "gearsmith/item_sheet_table.h"
#include "gearsmith/multi_use_prop_page.h"
#include "gearsmith/nested_item_style.h"
#include "gearsmith/nrg_cost_prop_page.h"
#include "gearsmith/projectile1_prop_page.h"
#include "gearsmith/projectile2_prop_page.h"
#include "gearsmith/repair_prop_page.h"
#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/upgrade_prop_page.h"
#include "gearsmith/use_item_prop_page.h"
#include "gearsmith/utility_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"
#include "gearsmith/warp_prop_page.h"
#include "library/projectile_item.h"
#include "platform/testing/layout_check.h"

namespace gearsmith {

inline constexpr QSize kRecordSheet(360, 341);

// The kit's graphics page as a projectile's sheet makes it.
inline platform::testing_support::CheckedTemplate ProjectileGraphicsPage(platform::testing_support::MadeDialogs& made)
{
    const ItemPageContext projectile{QStringLiteral("Graphics"), nullptr, false, nullptr,
                                     FindItemSheetSpec(library::ProjectileItem::kTypeCode)};
    return made.Keep(ItemPageSpecOf(ItemPageKind::kGraphics).make(projectile), kRecordSheet);
}

// Gearsmith's own record pages as the sheets make them, so that their bindings say what each edit
// holds.
inline std::vector<platform::testing_support::CheckedTemplate>
GearsmithRecordPages(platform::testing_support::MadeDialogs& made)
{
    return {
        made.RecordPage<ItemPropPage>(kRecordSheet),
        made.RecordPage<UseItemPropPage>(kRecordSheet),
        made.RecordPage<Projectile1PropPage>(kRecordSheet),
        made.RecordPage<Projectile2PropPage>(kRecordSheet),
        made.RecordPage<DamagePropPage>(kRecordSheet),
        made.RecordPage<NrgCostPropPage>(kRecordSheet),
        made.RecordPage<MultiUsePropPage>(kRecordSheet),
        made.RecordPage<VehiclePropPage>(kRecordSheet),
        made.RecordPage<RepairPropPage>(kRecordSheet),
        made.RecordPage<ControlPropPage>(kRecordSheet),
        made.RecordPage<UtilityPropPage>(kRecordSheet),
        made.RecordPage<ItemMakerPropPage>(kRecordSheet),
        made.RecordPage<UpgradePropPage>(kRecordSheet),
        made.RecordPage<SkillItemPropPage>(kRecordSheet),
        made.RecordPage<WarpPropPage>(kRecordSheet),
        made.RecordPage<CashPropPage>(kRecordSheet),
        made.Make<NestedItemPage>(kRecordSheet, NestedItemStyle(), nullptr, true),
    };
}

// Every page Gearsmith's record view shows (its own, the kit's graphics and sounds pages as a
// projectile's sheet makes them, the blank page), laid out at the width the view gives them.
inline std::vector<platform::testing_support::CheckedTemplate>
GearsmithViewPages(platform::testing_support::MadeDialogs& made)
{
    std::vector<platform::testing_support::CheckedTemplate> pages = GearsmithRecordPages(made);
    pages.push_back(ProjectileGraphicsPage(made));
    pages.push_back({&editorui::BlankPropPage::kTemplate, kRecordSheet});
    return editorui::testing::InRecordView(pages, kRecordSheet,
                                           editorui::testing::TopFolders(ItemKinds(), kUnknownFolder));
}

} // namespace gearsmith
