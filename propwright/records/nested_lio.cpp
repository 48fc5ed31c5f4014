/*
 * Reads, writes and checksums a record that only names another file. Its line holds just the type
 * code, version, id, name and file.
 */
#include "propwright/records/nested_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

NestedLio::NestedLio(RecordLine& line)
{
    // ReadCommon would take the file name for a position; x, y and the other common fields keep
    // their defaults.
    ReadVersionIdName(line);
    nestedFile = ReadTextField(line, kFileWidth);
}

uint32_t NestedLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) + ChecksumBlock(key).AddText(nestedFile, kFileWidth).Crc();
}

std::string NestedLio::WriteLine() const
{
    std::string out;
    AppendFormat(
        out, "%d,v%d,%d,\"%s\",\"%s\"",
        {kTypeCode, kCurrentVersion, id, LineArg::Text(name, kNameWidth), LineArg::Text(nestedFile, kFileWidth)});
    return out;
}

std::string NestedLio::WriteFileNames() const
{
    return nestedFile;
}

} // namespace propwright::records
