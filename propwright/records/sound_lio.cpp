#include "propwright/records/sound_lio.h"

#include "library/line_format.h"
#include "propwright/records/checksum_block.h"

SoundLio::SoundLio(RecordLine& line)
{
    ReadCommon(line);
    frequency = static_cast<int16_t>(ReadCsvInt(line));
    playOdds = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 14) {
        triggerOnEntry = static_cast<int16_t>(ReadCsvInt(line));
    } else {
        // The old size: negative meant "on entry only", 0 a default region.
        int32_t size = ReadCsvInt(line);
        if (size == 0)
            size = 600;
        width = height = OldSizeMagnitude(size);
        if (size < 0)
            triggerOnEntry = 1;
    }
    triggerDelay = static_cast<int16_t>(ReadCsvInt(line));
    soundVolume = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 15) {
        minPlayerCount = static_cast<int16_t>(ReadCsvInt(line));
        maxPlayerCount = static_cast<int16_t>(ReadCsvInt(line));
        inactiveFrame = static_cast<int16_t>(ReadCsvInt(line));
        ReadGraphicRef(graphic, line, GraphicRefForm::kFull);
    }
    ReadSoundRef(sound, line);
}

uint32_t SoundLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) + ChecksumBlock(key)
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
