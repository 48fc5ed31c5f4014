/*
 * Reads, writes and checksums a parallax object: the common part, three numbers and one graphic,
 * in that order.
 */
#include "propwright/records/parallax_lio.h"

#include "library/line_format.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

ParallaxLio::ParallaxLio(RecordLine& line)
{
    ReadCommon(line);
    ReadCsvInt(line, nearDistance);
    ReadCsvInt(line, farDistance);
    ReadCsvInt(line, quantity);
    // The graphic is read in full form at every version, without the choice that
    // ReadGraphicByVersion makes for doors and flags.
    ReadGraphicRef(graphic, line, GraphicRefForm::kFull);
}

uint32_t ParallaxLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) +
        ChecksumBlock(key).Add(nearDistance).Add(farDistance).Add(quantity).AddGraphic(graphic).Crc();
}

std::string ParallaxLio::WriteLine() const
{
    std::string out;
    AppendFormat(out, "%s,    %d,%d,%d,%s", {LineArg::Raw(CommonLine()), nearDistance, farDistance, quantity, graphic});
    return out;
}

std::string ParallaxLio::WriteFileNames() const
{
    // A list of one name comes out without a comma.
    return JoinFileNames({graphic.blobName});
}

} // namespace propwright::records
