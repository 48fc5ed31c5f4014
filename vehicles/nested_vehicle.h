#pragma once
// A nested vehicle file (type code 6): its vehicles belong to the same set. A short line.
#include "vehicles/vehicle_record.h"

namespace vehicles {

class NestedVehicle : public VehicleRecord {
public:
    static constexpr int kTypeCode = 6;
    static constexpr size_t kNestedFileWidth = 32;

    NestedVehicle() = default;
    // Version field, id, name, nested file; every other field keeps its default.
    explicit NestedVehicle(library::RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int32_t Checksum(uint32_t key) const override;
    // The nested file.
    void WriteFileNames(std::string& out) const override;

    std::string nestedFile; // a path; relative to the file that names it

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace vehicles
