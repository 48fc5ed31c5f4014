#pragma once
// A car a player drives (type code 2).
#include "vehicles/vehicle_record.h"

#include <array>

namespace vehicles {

// Driving on one terrain type.
class CarTerrain {
public:
    int16_t rollAllowed = 0;
    int32_t rollFriction = -1;
    int32_t rollThrust = -1;
    int32_t rollRotate = 0;
    int32_t rollTopSpeed = 0;
    int32_t strafeThrust = 0;
    int32_t hyperTopSpeed = 0;
    int32_t hyperThrust = 0;
    int32_t backwardThrust = 0;
    int32_t backwardHyperThrust = 0;
};

class CarVehicle : public VehicleRecord {
public:
    static constexpr int kTypeCode = 2;

    CarVehicle() = default;
    explicit CarVehicle(library::RecordLine& line);

    int TypeCode() const override { return kTypeCode; }
    int32_t Checksum(uint32_t key) const override;
    // The first six graphics' archives and the idle, thrust and rotate sounds'.
    void WriteFileNames(std::string& out) const override;

    std::array<CarTerrain, 16> terrains{};
    int16_t bouncePercent = 0;
    int16_t mode = 0;            // driving mode, 0 simple car to 5 man
    int16_t removeTimerDead = 0; // seconds
    int16_t removeTimerUnoccupied = 0;
    int16_t removeTimerGlobal = 0;
    int16_t thrustOffsetX = 0;
    int16_t thrustOffsetY = 0;
    int16_t thrustHeight = 0;
    int16_t thrustEffectSpeed = 4000;
    int16_t smokeCount = 0;
    int16_t smokeDelta = 0;
    int32_t hyperEnergyCost = 0;
    int16_t gravityAcceleration = 0;
    int16_t floorBouncePercent = 0;
    int16_t thrustWhileFlying = 1;
    int16_t rotateWhileFlying = 1;
    int16_t catchLipPercent = 1000; // per mille
    int16_t portalGravity = 0;
    int16_t thrustDelay = 10;           // ticks
    int16_t thrustOffsetDelay = 24;     // ticks
    library::GraphicRef rollGraphic;    // occupied
    library::GraphicRef emptyGraphic;   // empty
    library::GraphicRef brokenGraphic;  // empty and broken
    library::GraphicRef thrustGraphic;  // thrust effect
    library::GraphicRef smokeGraphic;   // smoke effect
    library::GraphicRef stoppedGraphic; // occupied and stopped
    library::GraphicRef shadowGraphic;  // ground-level shadow while flying
    library::SoundRef idleSound;
    library::SoundRef thrustSound;
    library::SoundRef rotateSound;
    library::SoundRef deathSound;

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace vehicles
