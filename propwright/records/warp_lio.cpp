#include "propwright/records/warp_lio.h"

#include "library/line_format.h"
#include "library/record_text.h"
#include "propwright/records/checksum_block.h"

WarpLio::WarpLio(RecordLine& line)
{
    ReadCommon(line);
    minPlayerCount = static_cast<int16_t>(ReadCsvInt(line));
    maxPlayerCount = static_cast<int16_t>(ReadCsvInt(line));
    if (version >= 14) {
        minPlayersInArea = static_cast<int16_t>(ReadCsvInt(line));
        maxPlayersInArea = static_cast<int16_t>(ReadCsvInt(line));
    }
    if (version >= 8) {
        warpGroup = static_cast<int16_t>(ReadCsvInt(line));
    } else {
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
    warpMode = ReadCsvInt(line);
    warpModeParameter = ReadCsvInt(line);
    if (version < 14)
        width = height = static_cast<int16_t>(ReadCsvInt(line));
    skillLogic = ReadTextField(line, kLogicWidth);
}

uint32_t WarpLio::Checksum(uint32_t key) const
{
    return LioRecord::Checksum(key) + ChecksumBlock(key)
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
