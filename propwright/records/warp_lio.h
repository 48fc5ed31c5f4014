#pragma once
// A warp point: where players of a warp group appear, by player counts and warp mode.
#include "propwright/records/lio_record.h"

namespace propwright::records {

class WarpLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 4;
    static constexpr size_t kLogicWidth = 128;

    WarpLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit WarpLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;

    int16_t minPlayerCount = 0;
    int16_t maxPlayerCount = 500;
    int16_t minPlayersInArea = 0;
    int16_t maxPlayersInArea = 500;
    int16_t warpGroup = 0;
    // 0 anybody, 1 unassigned, 2 specific team, 3 team multiple, 4 session multiple.
    int32_t warpMode = 0;
    int32_t warpModeParameter = 0;
    std::string skillLogic;
};

} // namespace propwright::records
