/*
 * Reads portal lines of old and current layouts into a record and writes the record back in the
 * current layout. ReadCommon runs first because it sets the version that the later branches test.
 * Each read takes the next field of the line, so the order of the reads is the layout itself. A
 * field added to the record has to join the reading, WriteLine and Checksum alike.
 */
#include "propwright/records/portal_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

PortalLio::PortalLio(RecordLine& line)
{
    ReadCommon(line);
    if (version < 14) {
        // The single old size serves both sides: 64 gives a 64 by 64 region.
        ReadCsvInt(line, width);
        height = width;
    }
    ReadCsvInt(line, frequency);
    if (version >= 14) {
        ReadCsvInt(line, destinationWarpGroup);
        skillLogic = ReadNameField(line, kLogicWidth);
    } else {
        // Three old values have no field now. They are read only to move past them, and
        // destinationWarpGroup keeps its 0.
        for (int i = 0; i < 3; ++i)
            ReadCsvInt(line);
    }
    if (version >= 4)
        ReadCsvInt(line, damageIgnoreTime);
    if (version >= 5 && version < 14)
        ReadCsvInt(line);
    if (version >= 14)
        ReadCsvInt(line, reuseDelay);
    if (version >= 17)
        ReadCsvInt(line, gravity);
    ReadGraphicByVersion(graphic, line);
    if (version >= 19)
        ReadGraphicRef(radarGraphic, line, GraphicRefForm::kFull);
    ReadSoundRef(sound, line);
}

uint32_t PortalLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) +
        ChecksumBlock(key)
            .Add(frequency)
            .Add(destinationWarpGroup)
            .AddText(skillLogic, kLogicWidth)
            .Add(damageIgnoreTime)
            .Add(reuseDelay)
            .Add(gravity)
            .AddGraphic(graphic)
            .AddGraphic(radarGraphic)
            .AddSound(sound)
            .Crc();
}

std::string PortalLio::WriteLine() const
{
    std::string out;
    AppendFormat(out, "%s,    %d,%d,%s, %d,%d,%d,%s,%s,%s",
                 {LineArg::Raw(CommonLine()), frequency, destinationWarpGroup, LineArg::Name(skillLogic, kLogicWidth),
                  damageIgnoreTime, reuseDelay, gravity, graphic, radarGraphic, sound});
    return out;
}

std::string PortalLio::WriteFileNames() const
{
    return JoinFileNames({graphic.blobName, radarGraphic.blobName, sound.blobName});
}

} // namespace propwright::records
