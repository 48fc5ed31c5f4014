/*
 * Reads, writes, checks and sums an item that carries a firing sound and a fixed array of
 * children. Each override combines the base class's part with its own, and reading and writing
 * keep the same field order. Writing and validation stop at the first child without a positive id,
 * whereas the checksum takes in the whole array.
 */
#include "library/multi_use_item.h"

#include "library/line_format.h"
#include "library/record_block.h"

namespace library {

// The base constructor must run first: it consumes the earlier fields and sets the version tested
// below.
MultiUseItem::MultiUseItem(RecordLine& line) : UsableItemRecord(line)
{
    ReadSoundRef(firingSound, line);
    // Only text left on the line starts another child; the record holds no more than it has room for.
    for (auto& child : children) {
        if (!line.HasText())
            break;
        ReadCsvInt(line, child.childItemId);
        ReadCsvInt(line, child.deltaX);
        ReadCsvInt(line, child.deltaY);
        ReadCsvInt(line, child.deltaZ);
        ReadCsvInt(line, child.deltaAngle);
        // Older lines have no such field; reading one would take the next child's id. linkMode
        // then stays 0.
        if (version >= 24)
            ReadCsvInt(line, child.linkMode);
    }
}

int MultiUseItem::ChildCount() const
{
    int n = 0;
    // Ids 5, 7, 0, 9 give 2: the entry after the gap does not count. The bound is tested first, so
    // a full array is never read past its end.
    while (n < kMaxChildren && children[n].childItemId > 0)
        ++n;
    return n;
}

void MultiUseItem::AppendLine(std::string& out) const
{
    UsableItemRecord::AppendLine(out);
    AppendFormat(out, ",    %s", {firingSound});
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        const MultiUseChild& c = children[i];
        AppendFormat(out, ",  %d,%d,%d,%d,%d,%d",
                     {c.childItemId, c.deltaX, c.deltaY, c.deltaZ, c.deltaAngle, c.linkMode});
    }
}

void MultiUseItem::WriteFileNames(std::string& out) const
{
    UsableItemRecord::WriteFileNames(out);
    AppendBlobName(out, firingSound.blobName);
}

int MultiUseItem::Validate(const VehicleLookup& vehicles, const ItemLookup& items, std::ostream& report) const
{
    int result = UsableItemRecord::Validate(vehicles, items, report);
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        // A missing child does not end the loop, so each one gets its own report line.
        if (!items.HasItem(children[i].childItemId)) {
            ReportError(report, id, "Missing Child Weapon", children[i].childItemId);
            result = 0;
        }
    }
    return result;
}

int32_t MultiUseItem::Checksum(uint32_t key) const
{
    RecordBlock block;
    block.Add(firingSound);
    // Unused slots are added too, so values left behind the end of the list change the sum.
    for (const MultiUseChild& c : children)
        block.Add(c.childItemId, c.deltaX, c.deltaY, c.deltaZ, c.deltaAngle, c.linkMode);
    return AddChecksums(block.Checksum(key), UsableItemRecord::Checksum(key));
}

} // namespace library
