#pragma once
// A dependent position mounted on a parent vehicle (type code 3).
#include "vehicles/vehicle_record.h"

namespace vehicles {

class DependentVehicle : public VehicleRecord {
public:
    static constexpr int kTypeCode = 3;

    DependentVehicle() = default;
    explicit DependentVehicle(library::RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int32_t Checksum(uint32_t key) const override;
    // The three graphics' archives, the rotate sound's and the elevate sound's.
    void WriteFileNames(std::string& out) const override;

    int32_t rotateLeft = 0; // rotation speed to each side
    int32_t rotateRight = 0;
    int16_t parentRelativeRotation = 0;
    int16_t angleStart = 0; // allowed rotation arc
    int16_t angleLength = 0;
    int16_t centerDeltaX = 0; // mounting offset
    int16_t centerDeltaY = 0;
    int16_t centerDeltaZ = 0;
    int16_t sortAdjust = 0;
    int16_t disableWhenParentDead = 0;
    int16_t disableWhenParentEmpty = 0;
    int16_t lowAngle = 0; // elevation limits
    int16_t highAngle = 0;
    int16_t elevationSpeed = 400;
    library::GraphicRef occupiedGraphic;
    library::GraphicRef emptyGraphic;
    library::GraphicRef brokenGraphic;
    library::SoundRef rotateSound;
    library::SoundRef elevateSound; // declared last, though the line holds it before the graphics

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace vehicles
