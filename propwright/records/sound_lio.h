#pragma once
// A sound emitter: plays a sound when a player is in its region, with an optional graphic.
#include "library/sound_ref.h"
#include "propwright/records/lio_record.h"

namespace propwright::records {

class SoundLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 7;

    SoundLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit SoundLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;
    std::string WriteFileNames() const override;

    int16_t frequency = -1;
    int16_t playOdds = 1000;
    int16_t triggerOnEntry = 0;
    int16_t triggerDelay = 0; // -1 a looping sound
    int16_t soundVolume = 1;  // 1 spatial, 0 full loudness, negative a volume level
    int16_t minPlayerCount = 0;
    int16_t maxPlayerCount = 1000;
    int16_t inactiveFrame = -1;
    library::GraphicRef graphic;
    library::SoundRef sound;
};

} // namespace propwright::records
