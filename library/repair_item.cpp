/*
 * Reads, writes and checksums a repair item as a usable item with nine fields of its own. The base
 * class handles its part of the line first, and the inherited version then decides which of the
 * nine fields the line holds.
 */
#include "library/repair_item.h"

#include "library/line_format.h"
#include "library/record_block.h"

namespace library {

RepairItem::RepairItem(RecordLine& line) : UsableItemRecord(line)
{
    ReadCsvInt(line, repairType);
    if (version >= 36) {
        ReadCsvInt(line, repairAmount);
        ReadCsvInt(line, repairPercentage);
        ReadCsvInt(line, killPotential);
    } else {
        // One value held both: a negative one was an absolute amount.
        int32_t n = ReadCsvInt(line);
        // 50 is a percentage of 50, -30 an amount of 30; the other field stays 0. Negating as
        // unsigned avoids overflow at the lowest int32.
        if (n >= 0)
            repairPercentage = n;
        else
            repairAmount = static_cast<int32_t>(0u - static_cast<uint32_t>(n));
    }
    ReadCsvInt(line, repairDistance);
    ReadCsvInt(line, repairTime);
    // An older line lacks this field; reading it anyway would take the graphic's text and shift
    // what follows.
    if (version >= 30)
        ReadCsvInt(line, repairSelf);
    ReadItemGraphic(repairGraphic, line);
    ReadItemSound(repairSound, line);
}

void RepairItem::AppendLine(std::string& out) const
{
    UsableItemRecord::AppendLine(out);
    // All nine fields are written, whatever version the item was read from.
    AppendFormat(out, ",    %d,%d,%d,%d,%d,%d,%d,  %s,%s",
                 {repairType, repairAmount, repairPercentage, killPotential, repairDistance, repairTime, repairSelf,
                  repairGraphic, repairSound});
}

void RepairItem::WriteFileNames(std::string& out) const
{
    UsableItemRecord::WriteFileNames(out);
    AppendBlobName(out, repairGraphic.blobName);
    AppendBlobName(out, repairSound.blobName);
}

int32_t RepairItem::Checksum(uint32_t key) const
{
    RecordBlock block;
    block.Add(repairType, repairAmount, repairPercentage, killPotential, repairDistance, repairTime, repairSelf,
              repairGraphic, repairSound);
    return AddChecksums(block.Checksum(key), UsableItemRecord::Checksum(key));
}

} // namespace library
