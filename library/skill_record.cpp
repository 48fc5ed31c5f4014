/*
 * Turns a skill line of any version into a record and back into a line of the current version. The
 * constructor reads the fields strictly in line order, with version tests deciding which are
 * present; absent ones keep their defaults. WriteLine must keep that same order, or its output
 * could not be read back.
 */
#include "library/skill_record.h"

#include "library/line_format.h"
#include "library/record_block.h"
#include "library/record_line.h"
#include "library/record_text.h"

namespace library {

SkillRecord::SkillRecord(std::string_view text)
{
    RecordLine line(text);
    version = ReadVersionField(line);
    ReadCsvInt(line, id);
    ReadCsvInt(line, price);
    if (version >= 2)
        ReadCsvInt(line, defaultVehicleId);
    if (version >= 3)
        ReadCsvInt(line, resetSkills);
    if (version >= 5)
        ReadCsvInt(line, resetInventory);
    // Tested after version 5 because resetInventory stands before the inventory pairs in the line;
    // a version 4 line goes straight from resetSkills to the pairs.
    if (version >= 4) {
        for (size_t i = 0; i < kInventorySlots; ++i) {
            ReadCsvInt(line, inventoryItemIds[i]);
            ReadCsvInt(line, inventoryQuantities[i]);
        }
        ReadCsvInt(line, cashAdjustment);
    }
    name = ReadTextField(line, kNameWidth);
    category = ReadTextField(line, kCategoryWidth);
    logic = ReadTextField(line, kLogicWidth);
    description = ReadTextField(line, 0);
    if (version >= 6)
        ReadGraphicRef(thumbnail, line, GraphicRefForm::kFull);
}

std::string SkillRecord::WriteLine() const
{
    std::string pairs;
    for (size_t i = 0; i < kInventorySlots; ++i) {
        if (i)
            pairs += ',';
        AppendFormat(pairs, "%d,%d", {inventoryItemIds[i], inventoryQuantities[i]});
    }
    // The line is built around the description, which alone gives way when the line is too long.
    std::string line;
    AppendFormat(line, "v%d,%d,%d,%d,%d,  %d,%s,%d,  \"%s\",\"%s\",\"%s\",\"",
                 {kVersion, id, price, defaultVehicleId, resetSkills, resetInventory, LineArg::Raw(pairs),
                  cashAdjustment, LineArg::Text(name, kNameWidth), LineArg::Text(category, kCategoryWidth),
                  LineArg::Text(logic, kLogicWidth)});
    // Start and length of the description as written, measured in the line itself so that
    // ShortenFreeText cuts there and leaves the fields after it whole.
    const size_t head = line.size();
    AppendText(line, description, 0);
    const size_t text = line.size() - head;
    AppendFormat(line, "\",  %s", {thumbnail});
    ShortenFreeText(line, head, text);
    return line;
}

std::string SkillRecord::WriteFileNames() const
{
    return FitName(thumbnail.blobName, GraphicRef::kNameWidth);
}

int SkillRecord::Validate(const SkillSet&, std::ostream&) const
{
    return 1;
}

int32_t SkillRecord::Checksum(uint32_t key) const
{
    // The fields are listed by hand, so a new one does not count until it is added here.
    return RecordBlock()
        .Add(id, price, RecordBlock::Text{name, kNameWidth}, RecordBlock::Text{category, kCategoryWidth},
             RecordBlock::Text{logic, kLogicWidth}, defaultVehicleId, resetSkills, resetInventory, inventoryItemIds,
             inventoryQuantities, cashAdjustment, thumbnail)
        .Checksum(key);
}

} // namespace library
