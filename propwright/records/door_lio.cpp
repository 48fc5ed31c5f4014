#include "propwright/records/door_lio.h"

#include "library/line_format.h"
#include "propwright/records/checksum_block.h"

DoorLio::DoorLio(RecordLine& line)
{
    ReadCommon(line);
    physicsX = static_cast<int16_t>(ReadCsvInt(line));
    physicsY = static_cast<int16_t>(ReadCsvInt(line));
    physicsWidth = static_cast<int16_t>(ReadCsvInt(line));
    physicsHeight = static_cast<int16_t>(ReadCsvInt(line));
    if (version < 11) {
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
    openOdds = static_cast<int16_t>(ReadCsvInt(line));
    linkedId = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 24) {
        initialState = static_cast<int16_t>(ReadCsvInt(line));
        inverseState = static_cast<int16_t>(ReadCsvInt(line));
    }
    ReadGraphicByVersion(graphic, line);
    ReadSoundRef(openSound, line);
    ReadSoundRef(closeSound, line);
}

uint32_t DoorLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) + ChecksumBlock(key)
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
                 {LineArg::Raw(CommonLine()), physicsX, physicsY, physicsWidth, physicsHeight, openOdds,
                  linkedId, initialState, inverseState, graphic, openSound, closeSound});
    return out;
}

std::string DoorLio::WriteFileNames() const
{
    return JoinFileNames({graphic.blobName, openSound.blobName, closeSound.blobName});
}
