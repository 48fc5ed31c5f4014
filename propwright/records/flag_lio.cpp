/*
 * Reads a flag's line of any version into fields, writes it back in the current layout, and
 * computes its checksum. The constructor reads the common part first, because the version found
 * there decides which of the later fields the line holds. Fields that an old line lacks keep their
 * defaults from the class, apart from the size and the terrain list, which are filled in here.
 * Reading, checksum and writing each list the fields in the same order, so a new field has to go
 * into all three.
 */
#include "propwright/records/flag_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

FlagLio::FlagLio(RecordLine& line)
{
    ReadCommon(line);
    // Before version 14 the common part has no width and height; one size stands here and serves
    // as both. A size of 48 gives 48 by 48, and -1 gives 30000 by 30000.
    if (version < 14)
        width = height = OldSizeOrLarge(ReadCsvInt(line));
    ReadCsvInt(line, oddsOfAppearing);
    ReadCsvInt(line, minPlayerCount);
    ReadCsvInt(line, maxPlayerCount);
    // From version 16 eight separate numbers stand here, five for visibility and three for line of
    // sight.
    if (version >= 16) {
        ReadCsvInt(line, friendlyVisibility);
        ReadCsvInt(line, enemyVisibility);
        ReadCsvInt(line, unownedVisibility);
        ReadCsvInt(line, spectatorOwnedVisibility);
        ReadCsvInt(line, spectatorUnownedVisibility);
        ReadCsvInt(line, friendlyLineOfSight);
        ReadCsvInt(line, enemyLineOfSight);
        ReadCsvInt(line, unownedLineOfSight);
    } else {
        // Older lines hold two numbers in this place. Both are read and dropped to keep the later
        // fields aligned, and the eight fields stay at their defaults, such as 3 for
        // friendlyVisibility and 1 for enemyVisibility.
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
    ReadCsvInt(line, carriable);
    ReadCsvInt(line, ownedWhenCarried);
    ReadCsvInt(line, ownedWhenDropped);
    ReadCsvInt(line, dropDelay);
    ReadCsvInt(line, dropDelayReset);
    ReadCsvInt(line, dropRadius);
    ReadCsvInt(line, transferMode);
    ReadCsvInt(line, points);
    ReadCsvInt(line, experience);
    ReadCsvInt(line, cash);
    ReadCsvInt(line, pickupDelay);
    ReadCsvInt(line, ownerRadius);
    ReadCsvInt(line, ownerHealRate);
    ReadCsvInt(line, ownerEnergyRate);
    ReadCsvInt(line, ownerRepairRate);
    ReadCsvInt(line, ownerShieldPercent);
    // These three fields came in with different versions, so each has its own test: a version 20
    // line holds the first two and not flagRelativeId. Reading one that is absent would take the
    // next field's value and shift the rest of the line.
    if (version >= 6)
        ReadCsvInt(line, graphicRow);
    if (version >= 20)
        ReadCsvInt(line, turretGroupId);
    if (version >= 21)
        ReadCsvInt(line, flagRelativeId);
    skillLogic = ReadTextField(line, kLogicWidth);
    // Lines below version 2 have no terrain list. The array starts as zeros, which would mean no
    // terrain at all, so it is filled with ones and the flag drops on all 16.
    if (version >= 2)
        ReadCsvInts(line, terrainDrops);
    else
        terrainDrops.fill(1);
    ReadCsvInt(line, nonOwnerRadius);
    ReadCsvInt(line, nonOwnerHealRate);
    ReadCsvInt(line, nonOwnerEnergyRate);
    ReadCsvInt(line, nonOwnerRepairRate);
    ReadCsvInt(line, nonOwnerShieldPercent);
    ReadGraphicByVersion(graphic, line);
    ReadSoundRef(pickupSound, line);
    ReadSoundRef(dropSound, line);
}

uint32_t FlagLio::Checksum(uint32_t key) const
{
    // Each field goes in at its declared width: an int8_t adds one byte, an int16_t two and an
    // int32_t four. Changing a field's type therefore changes the checksum even when its value
    // stays the same.
    return LioRecord::Checksum(key) +
        ChecksumBlock(key)
            .Add(oddsOfAppearing)
            .Add(minPlayerCount)
            .Add(maxPlayerCount)
            .Add(friendlyVisibility)
            .Add(enemyVisibility)
            .Add(unownedVisibility)
            .Add(spectatorOwnedVisibility)
            .Add(spectatorUnownedVisibility)
            .Add(friendlyLineOfSight)
            .Add(enemyLineOfSight)
            .Add(unownedLineOfSight)
            .Add(carriable)
            .Add(ownedWhenCarried)
            .Add(ownedWhenDropped)
            .Add(dropDelay)
            .Add(dropDelayReset)
            .Add(dropRadius)
            .Add(transferMode)
            .Add(points)
            .Add(experience)
            .Add(cash)
            .Add(pickupDelay)
            .Add(ownerRadius)
            .Add(ownerHealRate)
            .Add(ownerEnergyRate)
            .Add(ownerRepairRate)
            .Add(ownerShieldPercent)
            .Add(graphicRow)
            .Add(turretGroupId)
            .Add(flagRelativeId)
            .AddText(skillLogic, kLogicWidth)
            .Add(terrainDrops)
            .Add(nonOwnerRadius)
            .Add(nonOwnerHealRate)
            .Add(nonOwnerEnergyRate)
            .Add(nonOwnerRepairRate)
            .Add(nonOwnerShieldPercent)
            .AddGraphic(graphic)
            .AddSound(pickupSound)
            .AddSound(dropSound)
            .Crc();
}

std::string FlagLio::WriteLine() const
{
    // The 16 terrain numbers are joined beforehand, because they fill a single %s in the format
    // below. There is no comma before the first or after the last, as the format supplies those
    // around the list.
    std::string terrains;
    for (size_t i = 0; i < terrainDrops.size(); ++i) {
        if (i)
            terrains += ',';
        AppendInt(terrains, terrainDrops[i]);
    }
    std::string out;
    // Arguments are matched to the format by position, so a field added to one must be added to
    // the other at the same place.
    AppendFormat(out,
                 "%s,     %d,%d,%d,  %d,%d,%d,%d,%d,  %d,%d,%d,  %d,%d,%d,%d,  %d,%d,%d,%d, %d,%d,%d,%d,%d, "
                 "%d,%d,%d,%d,%d, %d,\"%s\",%s, %d,%d,%d,%d,%d, %s,%s,%s",
                 {LineArg::Raw(CommonLine()),
                  oddsOfAppearing,
                  minPlayerCount,
                  maxPlayerCount,
                  friendlyVisibility,
                  enemyVisibility,
                  unownedVisibility,
                  spectatorOwnedVisibility,
                  spectatorUnownedVisibility,
                  friendlyLineOfSight,
                  enemyLineOfSight,
                  unownedLineOfSight,
                  carriable,
                  ownedWhenCarried,
                  ownedWhenDropped,
                  dropDelay,
                  dropDelayReset,
                  dropRadius,
                  transferMode,
                  points,
                  experience,
                  cash,
                  pickupDelay,
                  ownerRadius,
                  ownerHealRate,
                  ownerEnergyRate,
                  ownerRepairRate,
                  ownerShieldPercent,
                  graphicRow,
                  turretGroupId,
                  flagRelativeId,
                  LineArg::Text(skillLogic, kLogicWidth),
                  LineArg::Raw(terrains),
                  nonOwnerRadius,
                  nonOwnerHealRate,
                  nonOwnerEnergyRate,
                  nonOwnerRepairRate,
                  nonOwnerShieldPercent,
                  graphic,
                  pickupSound,
                  dropSound});
    return out;
}

std::string FlagLio::WriteFileNames() const
{
    return JoinFileNames({graphic.blobName, pickupSound.blobName, dropSound.blobName});
}

} // namespace propwright::records
