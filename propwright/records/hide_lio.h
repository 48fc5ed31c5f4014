#pragma once
// A hide point: places (hides) an item or a vehicle in the level, at startup and now and then.
#include "propwright/records/lio_record.h"

namespace propwright::records {

class HideLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 5;
    static constexpr size_t kMessageWidth = 128;

    HideLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit HideLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;

    int16_t initialCount = 0;
    int32_t attemptDelay = 0;
    int32_t succeedDelay = 0;
    int32_t probability = 0;
    int16_t minPlayers = 0;
    int16_t maxPlayers = 0;
    int32_t minPlayerDistance = 0;
    int32_t maxPlayerDistance = 32767;
    int16_t maxTypeInArea = -1;
    int16_t maxTypeInLevel = -1;
    int32_t hideId = 0; // an item id, or a vehicle id negated
    int32_t hideQuantity = 0;
    int32_t hideTurretGroup = 0;
    // Written without quotes, so it holds no comma.
    std::string announceMessage;
    int16_t hideRelativeId = 0;
    int32_t assignFrequency = -1;
    int16_t clumpRadius = 0;
    int16_t clumpQuantity = 0;
    int32_t turretSwitchedFrequency = -2;
    int32_t turretInverseState = 0;
    int32_t rtsStateNumber = -1;
};

} // namespace propwright::records
