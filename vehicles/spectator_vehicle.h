#pragma once
// A spectator (type code 4): the common part alone.
#include "vehicles/vehicle_record.h"

namespace vehicles {

class SpectatorVehicle : public VehicleRecord {
public:
    static constexpr int kTypeCode = 4;

    SpectatorVehicle() = default;
    explicit SpectatorVehicle(library::RecordLine& line) : VehicleRecord(line) {}

    int TypeCode() const override { return kTypeCode; }
    // A spectator names no archive.
    void WriteFileNames(std::string& out) const override { out.clear(); }
};

} // namespace vehicles
