#pragma once
// A parallax layer: copies of a graphic drawn between a near and a far distance.
#include "propwright/records/lio_record.h"

namespace propwright::records {

class ParallaxLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 9;

    ParallaxLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit ParallaxLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;
    std::string WriteFileNames() const override;

    int16_t nearDistance = 20;
    int16_t farDistance = 40;
    int16_t quantity = 1;
    library::GraphicRef graphic;
};

} // namespace propwright::records
