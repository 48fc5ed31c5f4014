#pragma once
// A door: a physics rectangle that opens and closes, alone or following another door.
#include "library/sound_ref.h"
#include "propwright/records/lio_record.h"

namespace propwright::records {

class DoorLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 1;

    DoorLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit DoorLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;
    std::string WriteFileNames() const override;

    int16_t physicsX = 0;
    int16_t physicsY = 0;
    int16_t physicsWidth = 0;
    int16_t physicsHeight = 0;
    int16_t openOdds = 0;
    int16_t linkedId = 0;
    int16_t initialState = 0;
    int16_t inverseState = 0;
    library::GraphicRef graphic;
    library::SoundRef openSound;
    library::SoundRef closeSound;
};

} // namespace propwright::records
