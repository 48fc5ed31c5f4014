/*
 * Reads, writes and checks an item record that ends in a list of input and output item pairs. The
 * base class handles its own part first in each step, and the pairs follow in array order, so
 * reading and writing must keep the same order.
 */
#include "library/upgrade_item.h"

#include "library/line_format.h"

#include <cstdlib>

namespace library {

UpgradeItem::UpgradeItem(RecordLine& line) : ItemRecord(line)
{
    for (auto& t : translations) {
        ReadCsvInt(line, t.inputItemId);
        ReadCsvInt(line, t.outputItemId);
    }
}

void UpgradeItem::AppendLine(std::string& out) const
{
    ItemRecord::AppendLine(out);
    out += ",  ";
    // The first pair goes without a leading comma because the separator above already has one.
    for (size_t i = 0; i < translations.size(); ++i)
        AppendFormat(out, i ? ",%d,%d" : "%d,%d", {translations[i].inputItemId, translations[i].outputItemId});
}

int UpgradeItem::Validate(const VehicleLookup& vehicles, const ItemLookup& items, std::ostream& report) const
{
    int result = ItemRecord::Validate(vehicles, items, report);
    for (const auto& t : translations) {
        // 0 means no item to look up. A negative id is looked up by its size, so -12 needs item
        // 12, but is reported with its sign.
        if (t.inputItemId != 0 && !items.HasItem(std::abs(t.inputItemId))) {
            ReportError(report, id, "No such input item", t.inputItemId);
            result = 0;
        }
        if (t.outputItemId != 0 && !items.HasItem(std::abs(t.outputItemId))) {
            ReportError(report, id, "No such output item", t.outputItemId);
            result = 0;
        }
    }
    return result;
}

} // namespace library
