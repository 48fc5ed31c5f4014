/*
 * Reads a text object from its comma-separated line, sums its fields into a checksum and writes
 * the line back, with the fields in the same order each time.
 */
#include "propwright/records/text_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

TextLio::TextLio(RecordLine& line)
{
    ReadCommon(line);
    ReadCsvInt(line, fontColor);
    ReadCsvInt(line, frequency);
    // Lines before version 14 hold one size value here, which sets both width and height. It has
    // to be consumed before the message can be read.
    if (version < 14)
        width = height = OldSizeMagnitude(ReadCsvInt(line));
    message = ReadTextField(line, kMessageWidth);
}

uint32_t TextLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) +
        ChecksumBlock(key).Add(fontColor).Add(frequency).AddText(message, kMessageWidth).Crc();
}

std::string TextLio::WriteLine() const
{
    std::string out;
    AppendFormat(out, "%s,    %d,%d,\"%s\"",
                 {LineArg::Raw(CommonLine()), fontColor, frequency, LineArg::Text(message, kMessageWidth)});
    return out;
}

} // namespace propwright::records
