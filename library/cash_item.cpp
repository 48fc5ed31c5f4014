/*
 * Reads and writes the cash prize's part of an item line, after the fields of the base record;
 * both directions must keep the same field order.
 */
#include "library/cash_item.h"

#include "library/line_format.h"

namespace library {

CashItem::CashItem(RecordLine& line) : ItemRecord(line)
{
    if (version >= 18) {
        ReadCsvInt(line, cash);
        ReadCsvInt(line, energy);
        ReadCsvInt(line, health);
        ReadCsvInt(line, repair);
    } else {
        // Older lines lack all four fields; only cash gets a value other than 0.
        cash = 1;
    }
    if (version >= 31)
        ReadCsvInt(line, experience);
    if (version >= 32)
        ReadCsvInts(line, prizeItemIds);
    if (version >= 54)
        ReadCsvInt(line, expandRadius);
}

void CashItem::AppendLine(std::string& out) const
{
    ItemRecord::AppendLine(out);
    AppendFormat(out, ",    %d,%d,%d,%d,%d,  %s,%d",
                 {cash, energy, health, repair, experience, prizeItemIds, expandRadius});
}

} // namespace library
