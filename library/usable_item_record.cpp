/*
 * Reads, writes, checks and sums the fields that usable items share. The constructor walks one
 * line from left to right, with `version` deciding which fields are present; a field that an older
 * line lacks keeps its default from the class, except where a value is copied from another field.
 * AppendLine writes the full set in the same order. Each method also calls its ItemRecord
 * counterpart, so the base part is never left out.
 */
#include "library/usable_item_record.h"

#include "library/line_format.h"
#include "library/record_block.h"
#include "library/record_text.h"

namespace library {

// The base takes its fields from the line first, and its `version` member steers the tests below.
// Fields are found by position alone, so one read too many or too few would shift all that follow.
UsableItemRecord::UsableItemRecord(RecordLine& line) : ItemRecord(line)
{
    // Lines before version 8 hold three more numbers here; they are read and dropped to reach
    // useAmmoId.
    if (version < 8)
        for (int i = 0; i < 3; ++i)
            ReadCsvInt(line);
    ReadCsvInt(line, useAmmoId);
    ReadCsvInt(line, ammoUsedPerShot);
    ReadCsvInt(line, ammoCapacity);
    // Tests follow the order of fields on the line, not the order of versions, so they can't be
    // sorted or merged by number.
    if (version >= 16) {
        ReadCsvInt(line, requiredItemId);
        ReadCsvInt(line, requiredItemAmount);
    }
    ReadCsvInts(line, energyCosts);
    if (version >= 53) {
        ReadCsvInt(line, secondShotEnergy);
        ReadCsvInt(line, secondShotTimeout);
    }
    ReadCsvInt(line, fireDelay);
    ReadCsvInt(line, fireDelayOther);
    // Without this field maxFireDelay stays -1, not 0.
    if (version >= 43)
        ReadCsvInt(line, maxFireDelay);
    if (version >= 45)
        ReadCsvInt(line, entryFireDelay);
    ReadCsvInt(line, reloadDelayNormal);
    if (version >= 40) {
        ReadCsvInt(line, reloadDelayPartial);
        ReadCsvInt(line, reloadDelayAsync);
        ReadCsvInt(line, reloadDelayAsyncPartial);
    } else {
        // Older lines have a single reload delay, which serves for the partial one too: a normal
        // delay of 100 gives a partial delay of 100. The two async delays stay 0.
        reloadDelayPartial = reloadDelayNormal;
    }
    ReadCsvInt(line, routeRange);
    ReadCsvInt(line, routeRotationalRange);
    // The spare value precedes routeFriendly on the line, the reverse of their declaration.
    ReadCsvInt(line, routeSpare);
    if (version >= 38)
        ReadCsvInt(line, routeFriendly);
    ReadCsvInt(line, recoil);
    if (version >= 25)
        ReadCsvInt(line, verticalRecoil);
    ReadCsvInt(line, prefireDelay);
    if (version >= 36) {
        ReadCsvInt(line, reliability);
        ReadCsvInt(line, reliabilityFireDelay);
    }
    ReadItemGraphic(prefireGraphic, line);
    ReadItemSound(prefireSound, line);
    ReadCsvInt(line, movementCancelsPrefire);
    ReadCsvInt(line, notifyOthersOfPrefire);
    if (version >= 7)
        ReadCsvInt(line, cashCost);
    // Before version 19 both members keep their default of 1.
    if (version >= 19) {
        ReadCsvInt(line, useWhileCarryingBall);
        ReadCsvInt(line, useWhileCarryingFlag);
    }
    if (version >= 27) {
        ReadCsvInt(line, soccerThrowMode);
        ReadCsvInt(line, soccerBallFriction);
        ReadCsvInt(line, soccerBallSpeed);
        ReadCsvInt(line, soccerLowFireAngle);
        ReadCsvInt(line, soccerHighFireAngle);
    }
    // Each block takes 8 fields, 16 in all. Nothing is stored, but they must leave the line so
    // that a derived constructor reading on from it meets its own fields.
    if (version < 4) {
        // Two graphic blocks of the old format.
        for (int block = 0; block < 2; ++block) {
            for (int i = 0; i < 4; ++i)
                ReadCsvInt(line);
            line.TakeField();
            line.TakeField();
            ReadCsvInt(line);
            ReadCsvInt(line);
        }
    }
}

// No version is tested here: all fields go out in the order in which the constructor reads a line
// of version 53 or later. A new field needs a place in the format, the argument list and the
// constructor alike. energyCosts fills a single %s with its whole array.
void UsableItemRecord::AppendLine(std::string& out) const
{
    ItemRecord::AppendLine(out);
    AppendFormat(out,
                 ",    %d,%d,%d,%d,%d, %s,%d,%d,  %d,%d,%d,%d, %d,%d,%d,%d, %d,%d,%d,%d,  %d,%d,%d,%d,%d, "
                 "%s,%s,%d,%d, %d,%d,%d, %d,%d,%d,%d,%d",
                 {useAmmoId,
                  ammoUsedPerShot,
                  ammoCapacity,
                  requiredItemId,
                  requiredItemAmount,
                  energyCosts,
                  secondShotEnergy,
                  secondShotTimeout,
                  fireDelay,
                  fireDelayOther,
                  maxFireDelay,
                  entryFireDelay,
                  reloadDelayNormal,
                  reloadDelayPartial,
                  reloadDelayAsync,
                  reloadDelayAsyncPartial,
                  routeRange,
                  routeRotationalRange,
                  routeSpare,
                  routeFriendly,
                  recoil,
                  verticalRecoil,
                  prefireDelay,
                  reliability,
                  reliabilityFireDelay,
                  prefireGraphic,
                  prefireSound,
                  movementCancelsPrefire,
                  notifyOthersOfPrefire,
                  cashCost,
                  useWhileCarryingBall,
                  useWhileCarryingFlag,
                  soccerThrowMode,
                  soccerBallFriction,
                  soccerBallSpeed,
                  soccerLowFireAngle,
                  soccerHighFireAngle});
}

// The base names come first, then the graphic, then the sound.
void UsableItemRecord::WriteFileNames(std::string& out) const
{
    ItemRecord::WriteFileNames(out);
    AppendBlobName(out, prefireGraphic.blobName);
    AppendBlobName(out, prefireSound.blobName);
}

int UsableItemRecord::Validate(const VehicleLookup& vehicles, const ItemLookup& items, std::ostream& report) const
{
    int result = ItemRecord::Validate(vehicles, items, report);
    // Only a positive id is looked up; 0 and negative values pass without a check. An unknown id
    // gives 0 whatever the base answered, otherwise the base result stands.
    if (useAmmoId > 0 && !items.HasItem(useAmmoId)) {
        ReportError(report, id, "Unknown AmmoId", useAmmoId);
        return 0;
    }
    return result;
}

// The fields enter the block in declaration order, so routeFriendly comes before routeSpare here,
// unlike on the line. The base fields are summed apart with the same key, and the two sums are
// then joined.
int32_t UsableItemRecord::Checksum(uint32_t key) const
{
    RecordBlock block;
    block.Add(useAmmoId, ammoUsedPerShot, ammoCapacity, requiredItemId, requiredItemAmount, energyCosts,
              secondShotEnergy, secondShotTimeout, fireDelay, fireDelayOther, maxFireDelay, entryFireDelay,
              reloadDelayNormal, reloadDelayPartial, reloadDelayAsync, reloadDelayAsyncPartial, routeRange,
              routeRotationalRange, routeFriendly, routeSpare, recoil, verticalRecoil, prefireDelay, reliability,
              reliabilityFireDelay, prefireGraphic, prefireSound, movementCancelsPrefire, notifyOthersOfPrefire,
              cashCost, useWhileCarryingBall, useWhileCarryingFlag, soccerThrowMode, soccerBallFriction,
              soccerBallSpeed, soccerLowFireAngle, soccerHighFireAngle);
    return AddChecksums(block.Checksum(key), ItemRecord::Checksum(key));
}

} // namespace library
