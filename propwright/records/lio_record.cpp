/*
 * Handles what the kinds of record share: reading the common fields, writing them at the current
 * version, and the first half of the checksum. A kind's constructor calls ReadCommon or
 * ReadVersionIdName before its own reads, which sets the version that later choices depend on.
 */
#include "propwright/records/lio_record.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "platform/core/c_locale.h"
#include "propwright/records/checksum_block.h"

#include <cstdlib>

using namespace library;

namespace propwright::records {

uint32_t LioRecord::Checksum(uint32_t key) const
{
    // The type code and the version are not part of this sum.
    return ChecksumBlock(key)
        .Add(id)
        .AddText(name, kNameWidth)
        .Add(x)
        .Add(y)
        .Add(width)
        .Add(height)
        .Add(relativeId)
        .Add(huntFrequency)
        .Crc();
}

void LioRecord::ReadVersionIdName(RecordLine& line)
{
    // The oldest lines had no version field.
    if (line.Peek() == 'v')
        version = platform::ParseLeadingInt(line.TakeField().substr(1));
    // Without a version field the version stays 0, so later tests choose the oldest layout.
    ReadCsvInt(line, id);
    name = ReadTextField(line, kNameWidth);
}

void LioRecord::ReadCommon(RecordLine& line)
{
    ReadVersionIdName(line);
    ReadCsvInt(line, x);
    ReadCsvInt(line, y);
    if (version >= 14) {
        ReadCsvInt(line, width);
        ReadCsvInt(line, height);
    }
    if (version >= 21)
        ReadCsvInt(line, relativeId);
    if (version >= 22)
        ReadCsvInt(line, huntFrequency);
}

std::string LioRecord::CommonLine() const
{
    std::string out;
    AppendFormat(out, "%d,v%d,%d,\"%s\",%d,%d,%d,%d,%d,%d",
                 {TypeCode(), kCurrentVersion, id, LineArg::Text(name, kNameWidth), x, y, width, height, relativeId,
                  huntFrequency});
    return out;
}

void LioRecord::ReadGraphicByVersion(GraphicRef& ref, RecordLine& line) const
{
    // Version 13 and up gives the full form, 7 to 12 the one without animation time, and anything
    // lower the short one.
    GraphicRefForm form = version >= 13 ? GraphicRefForm::kFull
        : version >= 7                  ? GraphicRefForm::kNoAnimationTime
                                        : GraphicRefForm::kShort;
    ReadGraphicRef(ref, line, form);
}

std::string LioRecord::JoinFileNames(std::initializer_list<std::string_view> names)
{
    std::string out;
    bool first = true;
    for (std::string_view n : names) {
        if (!first)
            out += ',';
        out.append(n);
        first = false;
    }
    return out;
}

int16_t OldSizeOrLarge(int32_t size)
{
    return static_cast<int16_t>(size < 0 ? 30000 : size);
}

int16_t OldSizeMagnitude(int32_t size)
{
    // Widening first matters for the lowest 32-bit number, whose absolute value doesn't fit in 32
    // bits.
    return static_cast<int16_t>(std::llabs(static_cast<long long>(size)));
}

} // namespace propwright::records
