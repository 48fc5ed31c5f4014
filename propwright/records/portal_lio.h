#pragma once
// A portal: sends a vehicle that enters it to a warp group.
#include "library/sound_ref.h"
#include "propwright/records/lio_record.h"

namespace propwright::records {

class PortalLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 6;
    static constexpr size_t kLogicWidth = 128;

    PortalLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit PortalLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;
    std::string WriteFileNames() const override;

    int16_t frequency = -1;
    int16_t destinationWarpGroup = 0;
    // Written without quotes, so it holds no comma.
    std::string skillLogic;
    int16_t damageIgnoreTime = 0;
    int16_t reuseDelay = 0;
    int16_t gravity = 0;
    library::GraphicRef graphic;
    library::GraphicRef radarGraphic;
    library::SoundRef sound;
};

} // namespace propwright::records
