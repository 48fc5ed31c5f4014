/*
 * Extends the usable item line with the id of the item to make and a quantity, read and written in
 * the same order behind the base fields, and checks that id against the item set.
 */
#include "library/item_maker_item.h"

#include "library/line_format.h"

#include <cstdlib>

namespace library {

ItemMakerItem::ItemMakerItem(RecordLine& line) : UsableItemRecord(line)
{
    ReadCsvInt(line, makeItemId);
    ReadCsvInt(line, quantity);
}

void ItemMakerItem::AppendLine(std::string& out) const
{
    UsableItemRecord::AppendLine(out);
    AppendFormat(out, ",    %d,%d", {makeItemId, quantity});
}

int ItemMakerItem::Validate(const VehicleLookup& vehicles, const ItemLookup& items, std::ostream& report) const
{
    int result = UsableItemRecord::Validate(vehicles, items, report);
    // In 64 bits: the magnitude of the smallest int32 does not fit 32.
    if (!items.HasItem(std::llabs(static_cast<int64_t>(makeItemId)))) {
        // The id is reported with its sign: -20 is looked up as 20 but shown as -20.
        ReportError(report, id, "No such item", makeItemId);
        return 0;
    }
    return result;
}

} // namespace library
