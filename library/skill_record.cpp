#include "library/skill_record.h"

#include "library/line_format.h"
#include "library/record_line.h"
#include "library/record_text.h"
#include "platform/core/c_locale.h"

SkillRecord::SkillRecord(std::string_view text)
{
    RecordLine line(text);
    RecordLine probe = line;
    std::string_view first = probe.TakeField();
    if (!first.empty() && first.front() == 'v') {
        version = platform::ParseLeadingInt(first.substr(1));
        line = probe;
    }
    id = ReadCsvInt(line);
    price = ReadCsvInt(line);
    if (version >= 2)
        defaultVehicleId = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 3)
        resetSkills = ReadCsvInt(line);
    if (version >= 5)
        resetInventory = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 4) {
        for (size_t i = 0; i < kInventorySlots; ++i) {
            inventoryItemIds[i] = static_cast<int16_t>(ReadCsvInt(line));
            inventoryQuantities[i] = static_cast<int16_t>(ReadCsvInt(line));
        }
        cashAdjustment = ReadCsvInt(line);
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
    std::string tail;
    AppendFormat(tail, "\",  %s", {thumbnail});
    const size_t fixed = line.size() + tail.size();
    const size_t room = fixed < kMaxRecordLine ? kMaxRecordLine - fixed : 0;
    std::string text = FitText(description, 0);
    if (text.size() > room)
        text = FitText(std::string_view(text).substr(0, room), 0); // no blank left at the cut
    line += text;
    line += tail;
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
