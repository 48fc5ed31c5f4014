/*
 * Reads sound emitter lines of old and current layouts and writes them back in the current one.
 * The version set by ReadCommon picks the layout, so it has to be read first. Fields that an old
 * layout lacks keep the defaults of the class, and WriteLine then writes those out.
 */
#include "propwright/records/sound_lio.h"

#include "library/line_format.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

SoundLio::SoundLio(RecordLine& line)
{
    ReadCommon(line);
    ReadCsvInt(line, frequency);
    ReadCsvInt(line, playOdds);
    if (version >= 14) {
        ReadCsvInt(line, triggerOnEntry);
    } else {
        // The old size: negative meant "on entry only", 0 a default region.
        int32_t size = ReadCsvInt(line);
        // 0 is replaced before the sign is tested, so a default region of 600 by 600 does not
        // trigger on entry.
        if (size == 0)
            size = 600;
        width = height = OldSizeMagnitude(size);
        // The sign is taken from size, as width no longer has it: -250 gives a region of 250 by
        // 250 and triggerOnEntry 1.
        if (size < 0)
            triggerOnEntry = 1;
    }
    ReadCsvInt(line, triggerDelay);
    ReadCsvInt(line, soundVolume);
    if (version >= 15) {
        ReadCsvInt(line, minPlayerCount);
        ReadCsvInt(line, maxPlayerCount);
        ReadCsvInt(line, inactiveFrame);
        ReadGraphicRef(graphic, line, GraphicRefForm::kFull);
    }
    // The sound comes last in both layouts, so the graphic before it must be read whole.
    ReadSoundRef(sound, line);
}

uint32_t SoundLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) +
        ChecksumBlock(key)
            .Add(frequency)
            .Add(playOdds)
            .Add(triggerOnEntry)
            .Add(triggerDelay)
            .Add(soundVolume)
            .Add(minPlayerCount)
            .Add(maxPlayerCount)
            .Add(inactiveFrame)
            .AddGraphic(graphic)
            .AddSound(sound)
            .Crc();
}

std::string SoundLio::WriteLine() const
{
    std::string out;
    AppendFormat(out, "%s,    %d,%d,%d,%d,%d,  %d,%d,%d,  %s,%s",
                 {LineArg::Raw(CommonLine()), frequency, playOdds, triggerOnEntry, triggerDelay, soundVolume,
                  minPlayerCount, maxPlayerCount, inactiveFrame, graphic, sound});
    return out;
}

std::string SoundLio::WriteFileNames() const
{
    return JoinFileNames({graphic.blobName, sound.blobName});
}

} // namespace propwright::records
