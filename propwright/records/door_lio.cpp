/*
 * Turns a door's line into fields and back, and computes the door's checksum. Reading takes fields
 * strictly in line order, steered by the version that ReadCommon sets first. Writing puts out the
 * current layout, whatever version was read.
 */
#include "propwright/records/door_lio.h"

#include "library/line_format.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

DoorLio::DoorLio(RecordLine& line)
{
    ReadCommon(line);
    ReadCsvInt(line, physicsX);
    ReadCsvInt(line, physicsY);
    ReadCsvInt(line, physicsWidth);
    ReadCsvInt(line, physicsHeight);
    // Lines before version 11 carry two more numbers here. They are read and dropped so that
    // openOdds starts at its own field.
    if (version < 11) {
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
    ReadCsvInt(line, openOdds);
    ReadCsvInt(line, linkedId);
    if (version >= 24) {
        ReadCsvInt(line, initialState);
        ReadCsvInt(line, inverseState);
    }
    ReadGraphicByVersion(graphic, line);
    ReadSoundRef(openSound, line);
    ReadSoundRef(closeSound, line);
}

uint32_t DoorLio::Checksum(uint32_t key) const
{
    // Two CRCs, each begun with the key, are added as unsigned 32-bit numbers, so a sum past the
    // top wraps around.
    return LioRecord::Checksum(key) +
        ChecksumBlock(key)
            .Add(physicsX)
            .Add(physicsY)
            .Add(physicsWidth)
            .Add(physicsHeight)
            .Add(openOdds)
            .Add(linkedId)
            .Add(initialState)
            .Add(inverseState)
            .AddGraphic(graphic)
            .AddSound(openSound)
            .AddSound(closeSound)
            .Crc();
}

std::string DoorLio::WriteLine() const
{
    std::string out;
    AppendFormat(out, "%s,    %d,%d,%d,%d, %d,%d,%d,%d, %s,%s,%s",
                 {LineArg::Raw(CommonLine()), physicsX, physicsY, physicsWidth, physicsHeight, openOdds, linkedId,
                  initialState, inverseState, graphic, openSound, closeSound});
    return out;
}

std::string DoorLio::WriteFileNames() const
{
    return JoinFileNames({graphic.blobName, openSound.blobName, closeSound.blobName});
}

} // namespace propwright::records
