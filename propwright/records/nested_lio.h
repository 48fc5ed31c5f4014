#pragma once
// A reference to another level objects file whose objects belong to the level too.
#include "propwright/records/lio_record.h"

namespace propwright::records {

class NestedLio : public LioRecord {
public:
    static constexpr int32_t kTypeCode = 10;
    static constexpr size_t kFileWidth = 32;

    NestedLio() = default;
    // Reads the rest of a line whose type code was taken off: only id, name and the file.
    explicit NestedLio(library::RecordLine& line);

    int32_t TypeCode() const override { return kTypeCode; }
    uint32_t Checksum(uint32_t key) const override;
    std::string WriteLine() const override;
    std::string WriteFileNames() const override;

    std::string nestedFile;
};

} // namespace propwright::records
