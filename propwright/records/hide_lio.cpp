#include "propwright/records/hide_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

HideLio::HideLio(RecordLine& line)
{
    ReadCommon(line);
    initialCount = static_cast<int16_t>(ReadCsvInt(line));
    attemptDelay = ReadCsvInt(line);
    succeedDelay = ReadCsvInt(line);
    probability = ReadCsvInt(line);
    minPlayers = static_cast<int16_t>(ReadCsvInt(line));
    maxPlayers = static_cast<int16_t>(ReadCsvInt(line));
    minPlayerDistance = ReadCsvInt(line);
    maxPlayerDistance = ReadCsvInt(line);
    maxTypeInArea = static_cast<int16_t>(ReadCsvInt(line));
    maxTypeInLevel = static_cast<int16_t>(ReadCsvInt(line));
    hideId = ReadCsvInt(line);
    if (version < 14)
        width = height = OldSizeOrLarge(ReadCsvInt(line));
    hideQuantity = ReadCsvInt(line);
    if (version >= 9)
        hideTurretGroup = ReadCsvInt(line);
    if (version >= 21) {
        announceMessage = ReadNameField(line, kMessageWidth);
        hideRelativeId = static_cast<int16_t>(ReadCsvInt(line));
        assignFrequency = ReadCsvInt(line);
    }
    if (version >= 23) {
        clumpRadius = static_cast<int16_t>(ReadCsvInt(line));
        clumpQuantity = static_cast<int16_t>(ReadCsvInt(line));
    }
    if (version >= 24) {
        turretSwitchedFrequency = ReadCsvInt(line);
        turretInverseState = ReadCsvInt(line);
    }
    if (version >= 25)
        rtsStateNumber = ReadCsvInt(line);
    // Older lines kept a vehicle's frequency where the quantity now is.
    if (version < 22 && hideId < 0) {
        assignFrequency = hideQuantity;
        hideQuantity = 0;
    }
}

uint32_t HideLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) + ChecksumBlock(key)
                                          .Add(initialCount)
                                          .Add(attemptDelay)
                                          .Add(succeedDelay)
                                          .Add(probability)
                                          .Add(minPlayers)
                                          .Add(maxPlayers)
                                          .Add(minPlayerDistance)
                                          .Add(maxPlayerDistance)
                                          .Add(maxTypeInArea)
                                          .Add(maxTypeInLevel)
                                          .Add(hideId)
                                          .Add(hideQuantity)
                                          .Add(hideTurretGroup)
                                          .AddText(announceMessage, kMessageWidth)
                                          .Add(hideRelativeId)
                                          .Add(assignFrequency)
                                          .Add(clumpRadius)
                                          .Add(clumpQuantity)
                                          .Add(turretSwitchedFrequency)
                                          .Add(turretInverseState)
                                          .Add(rtsStateNumber)
                                          .Crc();
}

std::string HideLio::WriteLine() const
{
    std::string out;
    AppendFormat(out, "%s,     %d,%d,%d,%d, %d,%d,%d,%d, %d,%d,%d, %d,%d,%s,%d,%d, %d,%d,%d,%d, %d",
                 {LineArg::Raw(CommonLine()), initialCount, attemptDelay, succeedDelay, probability, minPlayers,
                  maxPlayers, minPlayerDistance, maxPlayerDistance, maxTypeInArea, maxTypeInLevel, hideId,
                  hideQuantity, hideTurretGroup, LineArg::Name(announceMessage, kMessageWidth), hideRelativeId,
                  assignFrequency, clumpRadius, clumpQuantity, turretSwitchedFrequency, turretInverseState,
                  rtsStateNumber});
    return out;
}
