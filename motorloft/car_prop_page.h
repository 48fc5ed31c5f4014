#pragma once
// The Car page: a car's driving physics (bounce, mode, thrust effect and smoke, hyper thrust,
// gravity and flight, remove timers) and its sixteen terrain settings, one terrain at a time.
#include <array>
#include <cstdint>

#include "motorloft/vehicle_sheet_table.h"
#include "vehicles/car_vehicle.h"

namespace motorloft {

class CarPropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 149 "Car"
    static constexpr int kHelpLine = 1011;
    static constexpr int kBouncePercentEdit = 1021;
    static constexpr int kModeEdit = 1022;
    static constexpr int kRemoveDeadEdit = 1028;
    static constexpr int kRemoveUnoccupiedEdit = 1029;
    static constexpr int kRemoveGlobalEdit = 1030;
    static constexpr int kSmokeCountEdit = 1032;
    static constexpr int kSmokeDeltaEdit = 1033;
    static constexpr int kThrustOffsetXEdit = 1034;
    static constexpr int kThrustOffsetYEdit = 1035;
    static constexpr int kTerrainCombo = 1036;
    static constexpr int kThrustHeightEdit = 1037;
    static constexpr int kHyperEnergyCostEdit = 1038;
    static constexpr int kGravityEdit = 1041;
    static constexpr int kFloorBounceEdit = 1042;
    static constexpr int kThrustWhileFlyingEdit = 1043;
    static constexpr int kRotateWhileFlyingEdit = 1044;
    static constexpr int kCatchLipEdit = 1045;
    static constexpr int kPortalGravityEdit = 1048;
    static constexpr int kThrustDelayEdit = 1049;
    static constexpr int kThrustOffsetDelayEdit = 1050;
    static constexpr int kThrustEffectSpeedEdit = 1114;
    static constexpr int kTerrains = 16;
    static constexpr int kTerrainFields = 10;
    // The terrain edits, in the order of the entry's fields (roll allowed to backward hyper thrust).
    static constexpr std::array<int, kTerrainFields> kTerrainEdits{1023, 1024, 1025, 1026, 1027,
                                                                   1031, 1039, 1040, 1046, 1047};

    CarPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

    int StoreRecord(vehicles::VehicleRecord& record, int mode) override;
    int OnWizardBack() override;
    int OnWizardNext() override;

    int CurrentTerrain() const { return currentTerrain_; }

protected:
    void OnInitDialog() override;
    void RefillLists() override;
    void OnShowWindow(bool shown) override;

private:
    // The terrain edits show entry `terrain`; the combo selects its line.
    void ShowTerrain(int terrain);
    // What the terrain edits hold goes into the entry they show.
    void KeepTerrain();
    void OnTerrainChange();

    std::array<vehicles::CarTerrain, kTerrains> terrains_{};
    int currentTerrain_ = 0;
    std::array<int, kTerrainFields> shown_{};

    int bouncePercent_ = 0;
    int mode_ = 0;
    int smokeCount_ = 0;
    int smokeDelta_ = 0;
    int thrustOffsetX_ = 0;
    int thrustOffsetY_ = 0;
    int thrustHeight_ = 0;
    int hyperEnergyCost_ = 0;
    int16_t gravityAcceleration_ = 0;
    int thrustWhileFlying_ = 0;
    int rotateWhileFlying_ = 0;
    int16_t floorBouncePercent_ = 0;
    int catchLipPercent_ = 0;
    int portalGravity_ = 0;
    int thrustDelay_ = 0;
    int thrustOffsetDelay_ = 0;
    int thrustEffectSpeed_ = 0;
    int removeTimerDead_ = 0;
    int removeTimerUnoccupied_ = 0;
    int removeTimerGlobal_ = 0;
};

} // namespace motorloft
