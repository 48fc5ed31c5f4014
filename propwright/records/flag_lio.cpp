#include "propwright/records/flag_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

namespace {

int8_t ReadInt8(RecordLine& line)
{
    return static_cast<int8_t>(ReadCsvInt(line));
}

} // namespace

FlagLio::FlagLio(RecordLine& line)
{
    ReadCommon(line);
    if (version < 14)
        width = height = OldSizeOrLarge(ReadCsvInt(line));
    oddsOfAppearing = static_cast<int16_t>(ReadCsvInt(line));
    minPlayerCount = static_cast<int16_t>(ReadCsvInt(line));
    maxPlayerCount = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 16) {
        friendlyVisibility = ReadInt8(line);
        enemyVisibility = ReadInt8(line);
        unownedVisibility = ReadInt8(line);
        spectatorOwnedVisibility = ReadInt8(line);
        spectatorUnownedVisibility = ReadInt8(line);
        friendlyLineOfSight = ReadInt8(line);
        enemyLineOfSight = ReadInt8(line);
        unownedLineOfSight = ReadInt8(line);
    } else {
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
    carriable = ReadInt8(line);
    ownedWhenCarried = ReadInt8(line);
    ownedWhenDropped = ReadInt8(line);
    dropDelay = static_cast<int16_t>(ReadCsvInt(line));
    dropDelayReset = static_cast<int16_t>(ReadCsvInt(line));
    dropRadius = static_cast<int16_t>(ReadCsvInt(line));
    transferMode = static_cast<int16_t>(ReadCsvInt(line));
    points = ReadCsvInt(line);
    experience = ReadCsvInt(line);
    cash = ReadCsvInt(line);
    pickupDelay = ReadCsvInt(line);
    ownerRadius = ReadCsvInt(line);
    ownerHealRate = ReadCsvInt(line);
    ownerEnergyRate = ReadCsvInt(line);
    ownerRepairRate = ReadCsvInt(line);
    ownerShieldPercent = ReadCsvInt(line);
    if (version >= 6)
        graphicRow = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 20)
        turretGroupId = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 21)
        flagRelativeId = static_cast<int16_t>(ReadCsvInt(line));
    skillLogic = ReadTextField(line, kLogicWidth);
    for (auto& t : terrainDrops)
        t = version >= 2 ? ReadInt8(line) : 1;
    nonOwnerRadius = ReadCsvInt(line);
    nonOwnerHealRate = ReadCsvInt(line);
    nonOwnerEnergyRate = ReadCsvInt(line);
    nonOwnerRepairRate = ReadCsvInt(line);
    nonOwnerShieldPercent = ReadCsvInt(line);
    ReadGraphicByVersion(graphic, line);
    ReadSoundRef(pickupSound, line);
    ReadSoundRef(dropSound, line);
}

uint32_t FlagLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) + ChecksumBlock(key)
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
    std::string terrains;
    for (size_t i = 0; i < terrainDrops.size(); ++i) {
        if (i)
            terrains += ',';
        AppendInt(terrains, terrainDrops[i]);
    }
    std::string out;
    AppendFormat(out,
                 "%s,     %d,%d,%d,  %d,%d,%d,%d,%d,  %d,%d,%d,  %d,%d,%d,%d,  %d,%d,%d,%d, %d,%d,%d,%d,%d, "
                 "%d,%d,%d,%d,%d, %d,\"%s\",%s, %d,%d,%d,%d,%d, %s,%s,%s",
                 {LineArg::Raw(CommonLine()), oddsOfAppearing, minPlayerCount, maxPlayerCount, friendlyVisibility,
                  enemyVisibility, unownedVisibility, spectatorOwnedVisibility, spectatorUnownedVisibility,
                  friendlyLineOfSight, enemyLineOfSight, unownedLineOfSight, carriable, ownedWhenCarried,
                  ownedWhenDropped, dropDelay, dropDelayReset, dropRadius, transferMode, points, experience, cash,
                  pickupDelay, ownerRadius, ownerHealRate, ownerEnergyRate, ownerRepairRate, ownerShieldPercent,
                  graphicRow, turretGroupId, flagRelativeId, LineArg::Text(skillLogic, kLogicWidth),
                  LineArg::Raw(terrains), nonOwnerRadius, nonOwnerHealRate, nonOwnerEnergyRate, nonOwnerRepairRate,
                  nonOwnerShieldPercent, graphic, pickupSound, dropSound});
    return out;
}

std::string FlagLio::WriteFileNames() const
{
    return JoinFileNames({graphic.blobName, pickupSound.blobName, dropSound.blobName});
}
