/*
 * Turns one line of a vehicle file into a record's shared fields and writes those fields back as
 * text. Reading is positional: the constructor takes the version first, and that number decides
 * which later fields the line holds, so older lines leave newer fields at their defaults. Writing
 * ignores the stored version and puts out the full current layout, with the head, the description
 * and the remaining fields in that order. The checksum is built from the fields themselves rather
 * than the text, in a separate order of its own.
 */
#include "vehicles/vehicle_record.h"

#include "library/line_format.h"
#include "library/record_block.h"
#include "library/record_text.h"

#include <algorithm>

using namespace library;

namespace vehicles {

namespace {

// Takes fields that older layouts held and the record no longer keeps, and drops their values.
// Without this the next read would get the wrong column.
void SkipFields(RecordLine& line, int count)
{
    for (int i = 0; i < count; ++i)
        line.TakeField();
}

} // namespace

// The caller has already taken the type code, so the first field here is the version. Each read
// consumes the next field, so the order of these statements is the file format: a field read too
// early, too late or under the wrong version test shifts everything after it, including the fields
// a kind reads afterwards.
VehicleRecord::VehicleRecord(RecordLine& line)
{
    version = ReadVersionField(line);
    ReadCsvInt(line, id);
    name = ReadTextField(line, kNameWidth);
    positionLogic = ReadTextField(line, kLogicWidth);
    // The description gets 0 where the other texts get a width, and AppendLine passes the same 0.
    // It is limited through the length of the whole line, see WriteLine.
    description = ReadTextField(line, 0);
    ReadCsvInt(line, hitPoints);
    ReadCsvInt(line, weight);
    if (version >= 31)
        ReadCsvInt(line, classId);
    // Four numbers for each of the six damage types, 24 in a row, grouped by damage type.
    // AppendLine writes them in the same grouping.
    for (VehicleArmor& a : armor) {
        ReadCsvInt(line, a.selfIgnoreDamage);
        ReadCsvInt(line, a.passIgnoreDamage);
        ReadCsvInt(line, a.selfReductionPercent);
        ReadCsvInt(line, a.passDamagePercent);
    }
    ReadCsvInt(line, barrelLength);
    ReadCsvInt(line, fireHeight);
    if (version >= 34) {
        ReadCsvInt(line, physicsRadius);
        ReadCsvInt(line, triggerRadius);
    } else {
        // One radius stood for both; the physics radius sits a little inside it.
        ReadCsvInt(line, triggerRadius);
        // A trigger radius of 20 gives a physics radius of 12, and one of 5 gives 1, because 5 - 8
        // is raised to the lower bound of 1. The value -1 is carried over unchanged instead of
        // being raised to 1. The subtraction is done in int, hence the cast back.
        physicsRadius = triggerRadius == -1 ? int16_t(-1) : static_cast<int16_t>(std::max(triggerRadius - 8, 1));
    }
    if (version >= 11) {
        ReadCsvInt(line, vehiclePhysicsOwned);
        ReadCsvInt(line, vehiclePhysicsUnowned);
        ReadCsvInt(line, weaponPhysicsOwned);
        ReadCsvInt(line, weaponPhysicsUnowned);
    } else {
        // Lines before version 11 hold two fields here instead of four. Their values are dropped,
        // and the four physics fields keep their declared defaults of 1, 1, 0 and 1.
        SkipFields(line, 2);
    }
    ReadCsvInt(line, lowZ);
    ReadCsvInt(line, highZ);
    ReadCsvInt(line, pickupItemId);
    ReadCsvInt(line, controllable);
    if (version >= 8)
        ReadCsvInt(line, warpable);
    ReadCsvInt(line, energyCostPerTick);
    ReadCsvInt(line, normalWeight);
    ReadCsvInt(line, stopWeight);
    if (version >= 1)
        ReadCsvInt(line, displayHealthMode);
    ReadCsvInts(line, weaponItemIds);
    ReadCsvInts(line, childVehicleIds);
    // Both ends of the range matter: lines before version 6 do not have this run of 31 fields yet,
    // and lines from version 31 on no longer have it.
    if (version >= 6 && version <= 30)
        SkipFields(line, 31);
    if (version >= 17)
        ReadCsvInt(line, explodeItemId);
    if (version >= 35)
        ReadCsvInt(line, radarPrizeDistance);
    if (version >= 36)
        ReadCsvInt(line, getInMode);
    if (version >= 37)
        ReadCsvInt(line, visualHeight);
    if (version >= 46) {
        ReadCsvInt(line, dropItemId);
        ReadCsvInt(line, dropItemQuantity);
    }
    // The version tests do not rise steadily down the line, because newer fields were placed
    // between older ones. A new test belongs where its field stands in the line, not where its
    // number would sort.
    if (version >= 5) {
        ReadCsvInt(line, groundTickDistance);
        ReadCsvInt(line, groundTickDotFrequency);
        ReadCsvInt(line, groundTickDotSpeed);
        ReadCsvInt(line, groundTickDotColor);
        ReadGraphic(groundTickGraphic, line);
        ReadCsvInt(line, firingTickDistance);
        ReadCsvInt(line, firingTickDotFrequency);
        ReadCsvInt(line, firingTickDotSpeed);
        ReadCsvInt(line, firingTickDotColor);
        ReadGraphic(firingTickGraphic, line);
        ReadCsvInt(line, energyMax);
        ReadCsvInt(line, energyRate);
        if (version >= 21)
            ReadCsvInt(line, energyStart);
    }
    // Two dropped fields end at different versions. Versions 9 to 22 skip one after the throw time
    // and one after allowWeaponsWithBall, version 23 skips just the first, and from 24 on neither
    // is there but the soccerProximity values are. Versions 9 to 14 hold just the first set of
    // ball values, so the second set keeps its defaults.
    if (version >= 9) {
        ReadCsvInt(line, ballThrowTime);
        if (version < 24)
            SkipFields(line, 1);
        ReadCsvInt(line, ballFriction1);
        ReadCsvInt(line, ballSpeed1);
        ReadCsvInt(line, ballLowFireAngle1);
        ReadCsvInt(line, ballHighFireAngle1);
        if (version >= 15) {
            ReadCsvInt(line, ballThrowKey1);
            ReadCsvInt(line, ballFriction2);
            ReadCsvInt(line, ballSpeed2);
            ReadCsvInt(line, ballLowFireAngle2);
            ReadCsvInt(line, ballHighFireAngle2);
            ReadCsvInt(line, ballThrowKey2);
        }
        ReadCsvInt(line, allowWeaponsWithBall);
        if (version >= 24)
            ReadCsvInts(line, soccerProximity);
        if (version < 23)
            SkipFields(line, 1);
    }
    if (version >= 29) {
        ReadCsvInt(line, soccerCarryRollId);
        ReadCsvInt(line, soccerCarryArmorId);
        ReadCsvInt(line, flagCarryRollId);
        ReadCsvInt(line, flagCarryArmorId);
    }
    if (version >= 33)
        eventStrings[0] = ReadTextField(line, kEventStringWidth);
    // Versions 33 to 37 hold a single event string; the other two stay empty for them.
    if (version >= 38) {
        eventStrings[1] = ReadTextField(line, kEventStringWidth);
        eventStrings[2] = ReadTextField(line, kEventStringWidth);
    }
    if (version >= 42) {
        ReadCsvInt(line, sightDistance);
        ReadCsvInt(line, sightAngle);
        ReadCsvInt(line, xRay);
        ReadCsvInt(line, combatAwarenessTime);
        ReadCsvInt(line, shareSiblingKills);
    }
    if (version >= 47)
        ReadCsvInt(line, relativeId);
    // Versions 50 and 51 hold the two colours alone. From 52 on each colour is preceded by its
    // display value, so the order is display, colour, display, colour, and the two inner tests
    // cannot be merged into one block.
    if (version >= 50) {
        if (version >= 52)
            ReadCsvInt(line, friendlyRadarDisplay);
        ReadCsvInt(line, friendlyRadarColor);
        if (version >= 52)
            ReadCsvInt(line, enemyRadarDisplay);
        ReadCsvInt(line, enemyRadarColor);
    }
    // The two arrays alternate in the line: limit 0, extended limit 0, limit 1, extended limit 1
    // and so on, 60 numbers for 30 categories. The loop relies on both arrays having the same
    // length.
    if (version >= 48) {
        for (size_t k = 0; k < heldCategoryLimits.size(); ++k) {
            ReadCsvInt(line, heldCategoryLimits[k]);
            ReadCsvInt(line, heldCategoryExtendedLimits[k]);
        }
    }
}

// Relies on the version being set already, so a kind may call it for its own graphics once the
// common part has been read. Version 30 takes the full form, 29 the one without animation time and
// 11 the short one.
void VehicleRecord::ReadGraphic(GraphicRef& ref, RecordLine& line) const
{
    const GraphicRefForm form = version >= 30 ? GraphicRefForm::kFull
        : version >= 12                       ? GraphicRefForm::kNoAnimationTime
                                              : GraphicRefForm::kShort;
    ReadGraphicRef(ref, line, form);
    // The common part reads its graphics from version 5 on, so this step matters just for graphics
    // that a kind reads from older lines.
    if (version < 3)
        NameNumberedGraphic(ref);
}

// Unlike graphics, sounds are read the same way at every version; just the numbered references
// before version 3 need a further step.
void VehicleRecord::ReadSound(SoundRef& ref, RecordLine& line) const
{
    ReadSoundRef(ref, line);
    if (version < 3)
        NameNumberedSound(ref);
}

// Stops right after the opening quote of the description, so that the description is the next
// thing in the line. The version written is the current one, not the one the record was read from,
// because AppendLine puts out the full current layout.
void VehicleRecord::AppendHead(std::string& out) const
{
    AppendFormat(
        out, "%d,v%d,%d,\"%s\",\"%s\",\"",
        {TypeCode(), kCurrentVersion, id, LineArg::Text(name, kNameWidth), LineArg::Text(positionLogic, kLogicWidth)});
}

// The text must match what the constructor reads at the current version, field for field. A new
// field therefore needs a new version number, a version test in the constructor, and a place here
// at the same position.
void VehicleRecord::AppendLine(std::string& out) const
{
    std::string armorText;
    for (const VehicleArmor& a : armor) {
        // The text itself can tell whether this is the first entry, since each entry adds digits
        // and commas.
        if (!armorText.empty())
            armorText += ',';
        AppendFormat(armorText, "%d,%d,%d,%d",
                     {a.selfIgnoreDamage, a.passIgnoreDamage, a.selfReductionPercent, a.passDamagePercent});
    }
    std::string held;
    for (size_t k = 0; k < heldCategoryLimits.size(); ++k) {
        if (k)
            held += ',';
        AppendFormat(held, "%d,%d", {heldCategoryLimits[k], heldCategoryExtendedLimits[k]});
    }
    AppendHead(out);
    // The first part closes the quote that AppendHead opened. Conversions and arguments pair up by
    // position, so both must change together; the wider gaps are just spacing and do not follow
    // the constructor's blocks. Lists and graphics take a single %s each, although they fill
    // several fields of the line.
    AppendFormat(out,
                 "%s\",  %d,%d,%d,%s,%d,  %d,%d,%d,%d,%d,%d,%d,  %d,%d,%d,%d,  %d,%d,%d,%d,  %d,%s,%s,  "
                 "%d,%d,%d,%d,%d,%d,  %d,%d,%d,%d,%s,  %d,%d,%d,%d,%s,  %d,%d,%d,%d,%d,  %d,%d,%d,%d,%d,  "
                 "%d,%d,%d,%d,%d,  %s,%d,%d,%d,%d,  \"%s\",\"%s\",\"%s\",  %d,%d,%d,%d,%d,%d,  %d,%d,%d,%d,%s",
                 {LineArg::Text(description, 0),
                  hitPoints,
                  weight,
                  classId,
                  LineArg::Raw(armorText),
                  barrelLength,
                  fireHeight,
                  physicsRadius,
                  triggerRadius,
                  vehiclePhysicsOwned,
                  vehiclePhysicsUnowned,
                  weaponPhysicsOwned,
                  weaponPhysicsUnowned,
                  lowZ,
                  highZ,
                  pickupItemId,
                  controllable,
                  warpable,
                  energyCostPerTick,
                  normalWeight,
                  stopWeight,
                  displayHealthMode,
                  weaponItemIds,
                  childVehicleIds,
                  explodeItemId,
                  radarPrizeDistance,
                  getInMode,
                  visualHeight,
                  dropItemId,
                  dropItemQuantity,
                  groundTickDistance,
                  groundTickDotFrequency,
                  groundTickDotSpeed,
                  groundTickDotColor,
                  groundTickGraphic,
                  firingTickDistance,
                  firingTickDotFrequency,
                  firingTickDotSpeed,
                  firingTickDotColor,
                  firingTickGraphic,
                  energyMax,
                  energyRate,
                  energyStart,
                  ballThrowTime,
                  ballFriction1,
                  ballSpeed1,
                  ballLowFireAngle1,
                  ballHighFireAngle1,
                  ballThrowKey1,
                  ballFriction2,
                  ballSpeed2,
                  ballLowFireAngle2,
                  ballHighFireAngle2,
                  ballThrowKey2,
                  allowWeaponsWithBall,
                  soccerProximity,
                  soccerCarryRollId,
                  soccerCarryArmorId,
                  flagCarryRollId,
                  flagCarryArmorId,
                  LineArg::Text(eventStrings[0], kEventStringWidth),
                  LineArg::Text(eventStrings[1], kEventStringWidth),
                  LineArg::Text(eventStrings[2], kEventStringWidth),
                  sightDistance,
                  sightAngle,
                  xRay,
                  combatAwarenessTime,
                  shareSiblingKills,
                  relativeId,
                  friendlyRadarDisplay,
                  friendlyRadarColor,
                  enemyRadarDisplay,
                  enemyRadarColor,
                  LineArg::Raw(held)});
}

// Hands over two ways to build text: the whole line, which through the virtual AppendLine includes
// a kind's own fields, and the head, which ends exactly where the description starts. The record
// is not changed, so a shortened description affects the written line alone.
void VehicleRecord::WriteLine(std::string& out) const
{
    WriteBoundedLine(
        out, [this](std::string& s) { AppendLine(s); }, [this](std::string& s) { AppendHead(s); }, description);
}

std::string VehicleRecord::Line() const
{
    std::string out;
    WriteLine(out);
    return out;
}

// Replaces whatever was in the output. Names are neither sorted nor compared, so a name given
// twice is listed twice.
void VehicleRecord::JoinBlobNames(std::string& out, std::initializer_list<std::string_view> blobNames)
{
    out.clear();
    // A flag rather than a look at the output, so that the comma does not depend on whether the
    // first name added any text.
    bool first = true;
    for (std::string_view blobName : blobNames) {
        if (!first)
            out += ',';
        first = false;
        AppendName(out, blobName, GraphicRef::kNameWidth);
    }
}

// Names just the two graphics of the common part; a kind with further graphics or sounds overrides
// this and passes its own list to JoinBlobNames.
void VehicleRecord::WriteFileNames(std::string& out) const
{
    JoinBlobNames(out, {groundTickGraphic.blobName, firingTickGraphic.blobName});
}

// Leaves out the description and the version, so shortening the one or writing the line at a newer
// version does not alter the result. The order of the additions is fixed: moving a field changes
// the checksum of existing records.
int32_t VehicleRecord::Checksum(uint32_t key) const
{
    RecordBlock block;
    block.Add(id, RecordBlock::Text{name, kNameWidth}, RecordBlock::Text{positionLogic, kLogicWidth}, hitPoints, weight,
              classId);
    for (const VehicleArmor& a : armor)
        block.Add(a.selfIgnoreDamage, a.passIgnoreDamage, a.selfReductionPercent, a.passDamagePercent);
    // This order is not that of the line: visualHeight comes before lowZ, ground and firing values
    // stand side by side, and the two category arrays are added one after the other instead of
    // alternating. Do not align it with AppendLine.
    block.Add(barrelLength, fireHeight, physicsRadius, triggerRadius, vehiclePhysicsOwned, vehiclePhysicsUnowned,
              weaponPhysicsOwned, weaponPhysicsUnowned, visualHeight, lowZ, highZ, pickupItemId, controllable, warpable,
              energyCostPerTick, normalWeight, stopWeight, radarPrizeDistance, displayHealthMode, getInMode,
              explodeItemId, dropItemId, dropItemQuantity, weaponItemIds, childVehicleIds, groundTickDistance,
              firingTickDistance, groundTickDotFrequency, firingTickDotFrequency, groundTickDotSpeed,
              firingTickDotSpeed, groundTickDotColor, firingTickDotColor, groundTickGraphic, firingTickGraphic,
              energyMax, energyRate, energyStart, sightDistance, sightAngle, xRay, combatAwarenessTime,
              shareSiblingKills, ballThrowTime, ballFriction1, ballFriction2, ballSpeed1, ballSpeed2, ballLowFireAngle1,
              ballLowFireAngle2, ballHighFireAngle1, ballHighFireAngle2, ballThrowKey1, ballThrowKey2,
              allowWeaponsWithBall, soccerProximity, soccerCarryRollId, soccerCarryArmorId, flagCarryRollId,
              flagCarryArmorId, relativeId, friendlyRadarDisplay, enemyRadarDisplay, friendlyRadarColor,
              enemyRadarColor, heldCategoryLimits, heldCategoryExtendedLimits);
    for (const std::string& text : eventStrings)
        block.Add(RecordBlock::Text{text, kEventStringWidth});
    return block.Checksum(key);
}

} // namespace vehicles
