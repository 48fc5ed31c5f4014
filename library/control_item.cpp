/*
 * Extends a usable item record with four fields of its own. Reading, writing and checksumming each
 * leave the inherited part to the base class.
 */
#include "library/control_item.h"

#include "library/line_format.h"
#include "library/record_block.h"

namespace library {

ControlItem::ControlItem(RecordLine& line) : UsableItemRecord(line)
{
    // The base constructor has already consumed its values from the line, so these reads must keep
    // the order in which AppendLine writes them.
    ReadCsvInt(line, controlDistance);
    ReadCsvInt(line, controlTime);
    ReadItemGraphic(effectGraphic, line);
    ReadItemSound(fireSound, line);
}

void ControlItem::AppendLine(std::string& out) const
{
    UsableItemRecord::AppendLine(out);
    AppendFormat(out, ",    %d,%d,  %s,%s", {controlDistance, controlTime, effectGraphic, fireSound});
}

void ControlItem::WriteFileNames(std::string& out) const
{
    UsableItemRecord::WriteFileNames(out);
    AppendBlobName(out, effectGraphic.blobName);
    AppendBlobName(out, fireSound.blobName);
}

int32_t ControlItem::Checksum(uint32_t key) const
{
    return AddChecksums(RecordBlock().Add(controlDistance, controlTime, effectGraphic, fireSound).Checksum(key),
                        UsableItemRecord::Checksum(key));
}

} // namespace library
