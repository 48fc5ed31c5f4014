/*
 * Reads a hide point's line of any version, brings old meanings up to the current ones, writes the
 * current layout and computes the checksum. The constructor takes fields in line order, with
 * version tests for those added over time, and only then moves a value that old lines kept in
 * another field. Since WriteLine puts out the current version, a line written from an old record
 * is not converted a second time when read back.
 */
#include "propwright/records/hide_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

HideLio::HideLio(RecordLine& line)
{
    ReadCommon(line);
    ReadCsvInt(line, initialCount);
    ReadCsvInt(line, attemptDelay);
    ReadCsvInt(line, succeedDelay);
    ReadCsvInt(line, probability);
    ReadCsvInt(line, minPlayers);
    ReadCsvInt(line, maxPlayers);
    ReadCsvInt(line, minPlayerDistance);
    ReadCsvInt(line, maxPlayerDistance);
    ReadCsvInt(line, maxTypeInArea);
    ReadCsvInt(line, maxTypeInLevel);
    ReadCsvInt(line, hideId);
    // The single old size stands after hideId in this kind of line, so it can't be read together
    // with the common part.
    if (version < 14)
        width = height = OldSizeOrLarge(ReadCsvInt(line));
    ReadCsvInt(line, hideQuantity);
    if (version >= 9)
        ReadCsvInt(line, hideTurretGroup);
    // A version 20 line has none of these three: the message stays empty, hideRelativeId 0 and
    // assignFrequency -1.
    if (version >= 21) {
        announceMessage = ReadNameField(line, kMessageWidth);
        ReadCsvInt(line, hideRelativeId);
        ReadCsvInt(line, assignFrequency);
    }
    if (version >= 23) {
        ReadCsvInt(line, clumpRadius);
        ReadCsvInt(line, clumpQuantity);
    }
    if (version >= 24) {
        ReadCsvInt(line, turretSwitchedFrequency);
        ReadCsvInt(line, turretInverseState);
    }
    // Being the newest field, this one is found only in lines of version 25 and up; others keep
    // -1.
    if (version >= 25)
        ReadCsvInt(line, rtsStateNumber);
    // Older lines kept a vehicle's frequency where the quantity now is.
    if (version < 22 && hideId < 0) {
        // A version 20 line with hideId -7 and quantity 3 ends with assignFrequency 3 and
        // hideQuantity 0. This must follow all the reads, since a version 21 line also has an
        // assignFrequency field, and the moved value replaces it.
        assignFrequency = hideQuantity;
        hideQuantity = 0;
    }
}

uint32_t HideLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) +
        ChecksumBlock(key)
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
    // The message goes through LineArg::Name and a bare %s, matching ReadNameField on the reading
    // side, while the quoted texts of other records use LineArg::Text and ReadTextField.
    AppendFormat(out, "%s,     %d,%d,%d,%d, %d,%d,%d,%d, %d,%d,%d, %d,%d,%s,%d,%d, %d,%d,%d,%d, %d",
                 {LineArg::Raw(CommonLine()),
                  initialCount,
                  attemptDelay,
                  succeedDelay,
                  probability,
                  minPlayers,
                  maxPlayers,
                  minPlayerDistance,
                  maxPlayerDistance,
                  maxTypeInArea,
                  maxTypeInLevel,
                  hideId,
                  hideQuantity,
                  hideTurretGroup,
                  LineArg::Name(announceMessage, kMessageWidth),
                  hideRelativeId,
                  assignFrequency,
                  clumpRadius,
                  clumpQuantity,
                  turretSwitchedFrequency,
                  turretInverseState,
                  rtsStateNumber});
    return out;
}

} // namespace propwright::records
