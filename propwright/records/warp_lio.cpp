/*
 * Converts a warp object between its text line and its fields, and adds those fields to the common
 * checksum. The reader accepts several line versions, while the writer has a single layout that
 * includes the area player counts and the warp group.
 */
#include "propwright/records/warp_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

using namespace library;

namespace propwright::records {

WarpLio::WarpLio(RecordLine& line)
{
    ReadCommon(line);
    ReadCsvInt(line, minPlayerCount);
    ReadCsvInt(line, maxPlayerCount);
    // Older lines lack this pair, so the limits keep their defaults of 0 and 500.
    if (version >= 14) {
        ReadCsvInt(line, minPlayersInArea);
        ReadCsvInt(line, maxPlayersInArea);
    }
    if (version >= 8) {
        ReadCsvInt(line, warpGroup);
    } else {
        // Before version 8 two values stand where the group is now. Both are read and dropped so
        // that warpMode comes next, and warpGroup stays 0.
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
    ReadCsvInt(line, warpMode);
    ReadCsvInt(line, warpModeParameter);
    if (version < 14) {
        ReadCsvInt(line, width);
        height = width;
    }
    skillLogic = ReadTextField(line, kLogicWidth);
}

uint32_t WarpLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) +
        ChecksumBlock(key)
            .Add(minPlayerCount)
            .Add(maxPlayerCount)
            .Add(minPlayersInArea)
            .Add(maxPlayersInArea)
            .Add(warpGroup)
            .Add(warpMode)
            .Add(warpModeParameter)
            .AddText(skillLogic, kLogicWidth)
            .Crc();
}

std::string WarpLio::WriteLine() const
{
    std::string out;
    AppendFormat(out, "%s,  %d,%d,%d,%d,%d, %d,%d,\"%s\"",
                 {LineArg::Raw(CommonLine()), minPlayerCount, maxPlayerCount, minPlayersInArea, maxPlayersInArea,
                  warpGroup, warpMode, warpModeParameter, LineArg::Text(skillLogic, kLogicWidth)});
    return out;
}

} // namespace propwright::records
