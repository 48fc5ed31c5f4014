/*
 * Reads, writes and sums a utility item's record. The constructor takes the fields from a line by
 * position, skipping those that the line's `version` does not have yet, so they keep their class
 * defaults. AppendLine writes the complete layout without looking at the version. Checksum covers
 * the same fields in another order, and all three let ItemRecord handle the base part.
 */
#include "library/utility_item.h"

#include "library/line_format.h"
#include "library/record_block.h"

namespace library {

UtilityItem::UtilityItem(RecordLine& line) : ItemRecord(line)
{
    // On the line maxSlotted comes before its category, the reverse of the declaration and of
    // Checksum.
    ReadCsvInt(line, maxSlotted);
    ReadCsvInt(line, maxSlottedCategory);
    ReadCsvInt(line, extraCapacity);
    ReadCsvInt(line, rechargeRate);
    ReadCsvInt(line, stealthDistance);
    ReadCsvInt(line, cloakDistance);
    ReadCsvInt(line, antiStealthDistance);
    ReadCsvInt(line, antiCloakDistance);
    // A line before version 9 goes straight from antiCloakDistance to the next field it has, and
    // antiWarpDistance stays 0.
    if (version >= 9)
        ReadCsvInt(line, antiWarpDistance);
    if (version >= 10) {
        ReadCsvInt(line, stealthDisableTime);
        ReadCsvInt(line, cloakDisableTime);
    }
    // Older lines leave the percentages at 0 and startMode at 0, Start Off.
    if (version >= 28) {
        ReadCsvInt(line, topSpeedPercent);
        ReadCsvInt(line, hyperTopSpeedPercent);
        ReadCsvInt(line, thrustPercent);
        ReadCsvInt(line, rotatePercent);
        ReadCsvInt(line, soccerThrowTimerPercent);
        ReadCsvInt(line, startMode);
    }
    // The sound arrived in an earlier version than the group above but stands after it on the
    // line. A version 20 line therefore goes from cloakDisableTime directly to the sound.
    if (version >= 11)
        ReadSoundRef(activateSound, line);
    // The six armor pairs, 12 numbers, are read for every version, so they need no test.
    for (auto& a : armor) {
        ReadCsvInt(line, a.ignoreDamage);
        ReadCsvInt(line, a.percent);
    }
    // From version 56 a line goes on with 30 spare pairs and 13 single values, 73 numbers in all.
    // For older lines losDistance, losAngle and losXRay stay -1, while the rest of this group
    // stays 0.
    if (version >= 56) {
        for (auto& s : spareValues) {
            ReadCsvInt(line, s.first);
            ReadCsvInt(line, s.second);
        }
        ReadCsvInt(line, losDistance);
        ReadCsvInt(line, losAngle);
        ReadCsvInt(line, losXRay);
        ReadCsvInt(line, losDistancePercent);
        ReadCsvInt(line, losAnglePercent);
        ReadCsvInt(line, combatAwarenessAdjust);
        ReadCsvInt(line, radarPrizeDistanceAdjust);
        ReadCsvInt(line, normalWeightAdjust);
        ReadCsvInt(line, stopWeightAdjust);
        ReadCsvInt(line, strafeThrustAdjust);
        ReadCsvInt(line, forwardThrustAdjust);
        ReadCsvInt(line, reverseThrustAdjust);
        ReadCsvInt(line, soccerCatchRadiusPercent);
    }
}

void UtilityItem::AppendLine(std::string& out) const
{
    ItemRecord::AppendLine(out);
    // The pairs are first joined into two texts, so that the main format needs one %s for each
    // array instead of 12 and 60 number places. The first pair of each has no leading comma, since
    // the main format supplies it.
    std::string armorText, spareText;
    for (size_t i = 0; i < armor.size(); ++i)
        AppendFormat(armorText, i ? ",%d,%d" : "%d,%d", {armor[i].ignoreDamage, armor[i].percent});
    for (size_t i = 0; i < spareValues.size(); ++i)
        AppendFormat(spareText, i ? ",%d,%d" : "%d,%d", {spareValues[i].first, spareValues[i].second});
    // The arguments follow the read order of a version 56 line, with startMode before the sound
    // and soccerCatchRadiusPercent last. Moving one here without moving its read would make a
    // written line load into the wrong members.
    AppendFormat(out,
                 ",    %d,%d,%d,%d,  %d,%d,%d,%d,  %d,%d,%d,  %d,%d,%d,%d,%d,%d,  %s,  %s,%s,  %d,%d,%d,%d,%d,  "
                 "%d,%d,%d,%d,%d,  %d,%d,%d",
                 {maxSlotted,
                  maxSlottedCategory,
                  extraCapacity,
                  rechargeRate,
                  stealthDistance,
                  cloakDistance,
                  antiStealthDistance,
                  antiCloakDistance,
                  antiWarpDistance,
                  stealthDisableTime,
                  cloakDisableTime,
                  topSpeedPercent,
                  hyperTopSpeedPercent,
                  thrustPercent,
                  rotatePercent,
                  soccerThrowTimerPercent,
                  startMode,
                  activateSound,
                  LineArg::Raw(armorText),
                  LineArg::Raw(spareText),
                  losDistance,
                  losAngle,
                  losXRay,
                  losDistancePercent,
                  losAnglePercent,
                  combatAwarenessAdjust,
                  radarPrizeDistanceAdjust,
                  normalWeightAdjust,
                  stopWeightAdjust,
                  strafeThrustAdjust,
                  forwardThrustAdjust,
                  reverseThrustAdjust,
                  soccerCatchRadiusPercent});
}

// The single fields are added in declaration order, not line order: the category precedes
// maxSlotted, and soccerCatchRadiusPercent follows the throw timer.
int32_t UtilityItem::Checksum(uint32_t key) const
{
    RecordBlock block;
    block.Add(maxSlottedCategory, maxSlotted, extraCapacity, rechargeRate, stealthDistance, cloakDistance,
              antiStealthDistance, antiCloakDistance, antiWarpDistance, stealthDisableTime, cloakDisableTime,
              topSpeedPercent, hyperTopSpeedPercent, thrustPercent, rotatePercent, soccerThrowTimerPercent,
              soccerCatchRadiusPercent, losDistance, losAngle, losXRay, losDistancePercent, losAnglePercent,
              combatAwarenessAdjust, radarPrizeDistanceAdjust, normalWeightAdjust, stopWeightAdjust, strafeThrustAdjust,
              forwardThrustAdjust, reverseThrustAdjust, startMode, activateSound);
    // The arrays come after all single fields, and the members of a pair are passed as separate
    // values, so padding inside a UtilityArmor object is not handed over.
    for (const UtilityArmor& a : armor)
        block.Add(a.ignoreDamage, a.percent);
    for (const UtilitySpare& s : spareValues)
        block.Add(s.first, s.second);
    return AddChecksums(block.Checksum(key), ItemRecord::Checksum(key));
}

} // namespace library
