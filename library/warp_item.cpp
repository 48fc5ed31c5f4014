/*
 * Turns an item line into warp settings and back, and works out their checksum. The fields a line
 * holds depend on its version, so the base constructor must have run before the first field is
 * read here. Writing takes no account of the version and puts out the full set.
 */
#include "library/warp_item.h"

#include "library/line_format.h"
#include "library/record_block.h"

namespace library {

WarpItem::WarpItem(RecordLine& line) : UsableItemRecord(line)
{
    ReadCsvInt(line, warpMode);
    // Lines before version 22 knew no mode above Lio.
    if (version < 22 && warpMode > 6)
        warpMode = 6;
    // A field the version lacks must not be read, or those after it would shift; a version 30 line
    // gives warpGroup but leaves inheritTargetSpeed at 1.
    if (version >= 22)
        ReadCsvInt(line, warpGroup);
    if (version >= 46)
        ReadCsvInt(line, inheritTargetSpeed);
    ReadCsvInt(line, areaEffectRadius);
    ReadCsvInt(line, accuracyRadius);
    ReadCsvInt(line, portalTime);
    if (version >= 57) {
        ReadCsvInt(line, allowSummonBallCarrier);
        ReadCsvInt(line, allowSummonFlagCarrier);
    }
    ReadGraphicRef(warpGraphic, line, GraphicFormFor(version));
    ReadSoundRef(warpSound, line);
}

void WarpItem::AppendLine(std::string& out) const
{
    UsableItemRecord::AppendLine(out);
    AppendFormat(out, ",   %d,%d,%d,%d,%d,%d, %d,%d, %s,%s",
                 {warpMode, warpGroup, inheritTargetSpeed, areaEffectRadius, accuracyRadius, portalTime,
                  allowSummonBallCarrier, allowSummonFlagCarrier, warpGraphic, warpSound});
}

void WarpItem::WriteFileNames(std::string& out) const
{
    UsableItemRecord::WriteFileNames(out);
    AppendBlobName(out, warpGraphic.blobName);
    AppendBlobName(out, warpSound.blobName);
}

int32_t WarpItem::Checksum(uint32_t key) const
{
    RecordBlock block;
    block.Add(warpMode, warpGroup, inheritTargetSpeed, areaEffectRadius, accuracyRadius, portalTime,
              allowSummonBallCarrier, allowSummonFlagCarrier, warpGraphic, warpSound);
    return AddChecksums(block.Checksum(key), UsableItemRecord::Checksum(key));
}

} // namespace library
