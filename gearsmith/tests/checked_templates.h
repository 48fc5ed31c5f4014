#pragma once
// Gearsmith's pages as the layout check makes them, where a test holds them against the running
// program: it checks the very windows the layout check builds.
#include <QSize>

#include "gearsmith/item_sheet_table.h"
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

} // namespace gearsmith
