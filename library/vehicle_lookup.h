#pragma once
// What item validation needs of a vehicle set: whether a vehicle id exists. The vehicle records
// live above the library, so the set answers through this.
#include <cstdint>

namespace library {

class VehicleLookup {
public:
    virtual ~VehicleLookup() = default;
    virtual bool HasVehicle(int32_t id) const = 0;
};

} // namespace library
