#pragma once
// The Dependent page (its tab reads "Child"): a child vehicle mounted on a parent, such as a
// turret: rotation speeds and limits, position relative to the parent, drawing order, whether it
// is disabled with its parent, and its elevation.
#include <cstdint>

#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class DepPropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 150 "Dependent"
    static constexpr int kHelpLine = 1023;
    static constexpr int kRotateLeftEdit = 1024;
    static constexpr int kRotateRightEdit = 1025;
    static constexpr int kAngleStartEdit = 1026;
    static constexpr int kAngleLengthEdit = 1027;
    static constexpr int kCenterDeltaXEdit = 1028;
    static constexpr int kCenterDeltaYEdit = 1029;
    static constexpr int kSortAdjustEdit = 1030;
    static constexpr int kParentRelativeEdit = 1031;
    static constexpr int kDisableDeadEdit = 1032;
    static constexpr int kCenterDeltaZEdit = 1033;
    static constexpr int kDisableEmptyEdit = 1034;
    static constexpr int kLowAngleEdit = 1035;
    static constexpr int kHighAngleEdit = 1036;
    static constexpr int kElevationSpeedEdit = 1037;

    DepPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

private:
    int rotateLeft_ = 0;
    int rotateRight_ = 0;
    int angleStart_ = 0;
    int angleLength_ = 0;
    int centerDeltaX_ = 0;
    int centerDeltaY_ = 0;
    int centerDeltaZ_ = 0;
    int sortAdjust_ = 0;
    int parentRelativeRotation_ = 0;
    int disableWhenParentDead_ = 0;
    int disableWhenParentEmpty_ = 0;
    int16_t lowAngle_ = 0;
    int16_t highAngle_ = 0;
    int16_t elevationSpeed_ = 0;
};

} // namespace motorloft
