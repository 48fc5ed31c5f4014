/*
 * Reads the item fields of a line of any supported age and writes them back in the current layout.
 * The constructor takes fields strictly in line order, and the version read first decides which
 * ones are present. A field that is present but not wanted must still be consumed, or everything
 * behind it shifts. For output, AppendHead and AppendLine build the text, and WriteLine passes
 * both to the length-bounded writer.
 */
#include "library/item_record.h"

#include "library/line_format.h"
#include "library/record_block.h"
#include "library/record_text.h"

namespace library {

ItemRecord::ItemRecord(RecordLine& line)
{
    version = ReadVersionField(line);
    ReadCsvInt(line, id);
    name = ReadTextField(line, kNameWidth);
    category = ReadTextField(line, kCategoryWidth);
    skillLogic = ReadTextField(line, kSkillLogicWidth);
    description = ReadTextField(line, 0);
    ReadCsvInt(line, weight);
    ReadCsvInt(line, buyPrice);
    ReadCsvInt(line, probability);
    ReadCsvInt(line, droppable);
    // Lines before version 8 hold this field too, so it is always taken, but its value is dropped
    // and keyPreference keeps its default.
    int16_t key = 0;
    ReadCsvInt(line, key);
    if (version >= 8)
        keyPreference = key;
    ReadCsvInt(line, recommended);
    if (version >= 1)
        ReadCsvInt(line, maxAllowed);
    // Versions 5 to 33 carry a number here that is not kept; it is read only to reach pickupMode.
    if (version >= 5 && version <= 33)
        ReadCsvInt(line);
    ReadCsvInt(line, pickupMode);
    // The older line's value has been consumed and is now overridden. The same happens to
    // sellPrice below, with -1 for versions before 13.
    if (version < 12)
        pickupMode = 0;
    ReadCsvInt(line, sellPrice);
    if (version < 13)
        sellPrice = -1;
    if (version >= 29)
        ReadCsvInt(line, expireTimer);
    if (version >= 35)
        ReadCsvInt(line, radarColor);
    if (version >= 47)
        ReadCsvInt(line, prizeBountyPoints);
    if (version >= 51)
        ReadCsvInt(line, relativeId);
    if (version >= 52)
        ReadCsvInt(line, heldCategoryType);
    if (version >= 55)
        ReadCsvInt(line, pruneDropPercent);
    if (version >= 56)
        ReadCsvInt(line, pruneOdds);
    ReadItemGraphic(icon, line);
    // Two text fields and two numbers are skipped, so that a derived constructor reading on finds
    // its own first field.
    if (version < 15) {
        // A graphic block of the old format.
        line.TakeField();
        line.TakeField();
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
}

// Tests the newest layout first: version 40 gives kFull, 20 gives kNoAnimationTime and 16 gives
// kShort.
GraphicRefForm ItemRecord::GraphicFormFor(int version)
{
    if (version >= 33)
        return GraphicRefForm::kFull;
    if (version >= 17)
        return GraphicRefForm::kNoAnimationTime;
    return GraphicRefForm::kShort;
}

void ItemRecord::ReadItemGraphic(GraphicRef& ref, RecordLine& line) const
{
    ReadGraphicRef(ref, line, GraphicFormFor(version));
    // Has to follow the read, because it rewrites the graphicName just taken from the line.
    if (version < 3)
        NameNumberedGraphic(ref);
}

void ItemRecord::ReadItemSound(SoundRef& ref, RecordLine& line) const
{
    ReadSoundRef(ref, line);
    if (version < 3)
        NameNumberedSound(ref);
}

void ItemRecord::ReportError(std::ostream& report, int32_t id, const char* what, int64_t value)
{
    report << "ITM ERROR(" << id << "): " << what << "(" << value << ")\n";
}

void ItemRecord::AppendHead(std::string& out) const
{
    // Ends on the opening quote of the description. AppendLine starts with the text and the
    // closing quote, so the two formats must change together.
    AppendFormat(out, "%d,v%d,%d,  \"%s\",\"%s\",\"%s\",\"",
                 {TypeCode(), kCurrentVersion, id, LineArg::Text(name, kNameWidth),
                  LineArg::Text(category, kCategoryWidth), LineArg::Text(skillLogic, kSkillLogicWidth)});
}

void ItemRecord::AppendLine(std::string& out) const
{
    AppendHead(out);
    AppendFormat(out, "%s\",  %d,%d,%d,%d,%d,  %d,%d,%d,%d,%d,%d,%d,  %d,%d,%d,%d,%s",
                 {LineArg::Text(description, 0), weight, buyPrice, probability, droppable, keyPreference, recommended,
                  maxAllowed, pickupMode, sellPrice, expireTimer, radarColor, prizeBountyPoints, relativeId,
                  heldCategoryType, pruneDropPercent, pruneOdds, icon});
}

void ItemRecord::WriteLine(std::string& out) const
{
    WriteBoundedLine(
        out, [this](std::string& s) { AppendLine(s); }, [this](std::string& s) { AppendHead(s); }, description);
}

std::string ItemRecord::Line() const
{
    std::string out;
    WriteLine(out);
    return out;
}

void ItemRecord::WriteFileNames(std::string& out) const
{
    // Replaces what out held, unlike the Append methods.
    out.clear();
    AppendName(out, icon.blobName, GraphicRef::kNameWidth);
}

void ItemRecord::AppendBlobName(std::string& out, const std::string& blobName)
{
    // The comma goes first, so this belongs behind a name already written: "a" followed by "b"
    // gives a,b.
    out += ',';
    AppendName(out, blobName, GraphicRef::kNameWidth);
}

int ItemRecord::Validate(const VehicleLookup&, const ItemLookup&, std::ostream&) const
{
    // The base has nothing to check and reports success as 1; an override returns 0 for a failed
    // check.
    return 1;
}

int32_t ItemRecord::Checksum(uint32_t key) const
{
    // The version and the description are not part of the block, so changing either leaves the
    // checksum as it was.
    return RecordBlock()
        .Add(id, RecordBlock::Text{name, kNameWidth}, RecordBlock::Text{category, kCategoryWidth},
             RecordBlock::Text{skillLogic, kSkillLogicWidth}, weight, buyPrice, probability, droppable, keyPreference,
             recommended, maxAllowed, pickupMode, sellPrice, expireTimer, radarColor, prizeBountyPoints, relativeId,
             heldCategoryType, pruneDropPercent, pruneOdds, icon)
        .Checksum(key);
}

} // namespace library
