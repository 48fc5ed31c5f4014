#pragma once
// A text message shown to players in its region.
#include "propwright/records/lio_record.h"

namespace propwright::records {

class TextLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 8;
    static constexpr size_t kMessageWidth = 256;

    TextLio() = default;
    // Reads the rest of a line whose type code was taken off.
    explicit TextLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;

    int32_t fontColor = 0; // 0 gray ... 14 black
    int16_t frequency = 0; // -1 anybody
    std::string message;
};

} // namespace propwright::records
