/*
 * Joins the Dependent page's edits to members and these to fields of a DependentVehicle record,
 * for a vehicle mounted on a parent. All of the work is in the constructor: Bind gives each edit
 * its member and bounds, Field gives that member its record field, and Help adds the text for the
 * user. The edits don't influence one another, so there are no handlers.
 */
#include "motorloft/dep_prop_page.h"

#include "vehicles/dependent_vehicle.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = DepPropPage;
using D = DependentVehicle;

// Being in an unnamed namespace, this table and the short aliases above can have the same names as
// those of other pages without clashing. It must stay constexpr for the check below.
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kRotateLeftEdit, "Rotate Left"),
    Edit(P::kRotateRightEdit, "Rotate Right"),
    Edit(P::kAngleStartEdit, "Angle Start"),
    Edit(P::kAngleLengthEdit, "Angle Length"),
    Edit(P::kCenterDeltaXEdit, "Center Delta X"),
    Edit(P::kCenterDeltaYEdit, "Center Delta Y"),
    Edit(P::kCenterDeltaZEdit, "Center Delta Z"),
    Edit(P::kSortAdjustEdit, "Sort Adjust"),
    Edit(P::kParentRelativeEdit, "Parent Relative Rotation"),
    Edit(P::kDisableDeadEdit, "Disable When Parent Dead?"),
    Edit(P::kDisableEmptyEdit, "Disable When Parent Empty?"),
    Group("Elevation Parameters"),
    Edit(P::kLowAngleEdit, "Low Angle"),
    Edit(P::kHighAngleEdit, "High Angle"),
    Edit(P::kElevationSpeedEdit, "Speed"),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

} // namespace

// Each edit is reached by its id in Bind and Help, so a repeated id stops the build here.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate DepPropPage::kTemplate{150, "Dependent", 360, 341, kChild, kControls};

// The host is left unnamed because nothing on this page needs it; the parameter gives the
// constructor the same signature as that of CompPropPage.
DepPropPage::DepPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // The checks of the 16-bit fields are their fields' ranges.
    Bind().Int(kAngleLengthEdit, angleLength_).Range(-32768, 32767);
    // Unlike the Computer page, which takes 0 to 360, this page lets the start angle be negative
    // or above a full turn.
    Bind().Int(kAngleStartEdit, angleStart_).Range(-32768, 32767);
    Bind().Int(kCenterDeltaXEdit, centerDeltaX_).Range(-32768, 32767);
    Bind().Int(kCenterDeltaYEdit, centerDeltaY_).Range(-32768, 32767);
    // Left and right have separate speeds, each with bounds beyond 16 bits. The help calls 1400
    // fast, and the bound of 65535 is about 47 times that.
    Bind().Int(kRotateLeftEdit, rotateLeft_).Range(-65535, 65535);
    Bind().Int(kRotateRightEdit, rotateRight_).Range(-65535, 65535);
    Bind().Int(kSortAdjustEdit, sortAdjust_).Range(-32768, 32767);
    Bind().Int(kDisableDeadEdit, disableWhenParentDead_).Range(0, 100);
    Bind().Int(kCenterDeltaZEdit, centerDeltaZ_).Range(-32768, 32767);
    Bind().Int(kDisableEmptyEdit, disableWhenParentEmpty_).Range(0, 100);
    // The elevation values are int16_t members, hence Int16, and 32767 is the largest value that
    // type holds. Equal angles must remain allowed: by the help text, a low and high of 30 each
    // means that elevation keys are ignored and no gauge is shown.
    Bind().Int16(kHighAngleEdit, highAngle_).Range(0, 32767);
    Bind().Int16(kLowAngleEdit, lowAngle_).Range(0, 32767);
    Bind().Int16(kElevationSpeedEdit, elevationSpeed_).Range(0, 32767);
    Bind().Int(kParentRelativeEdit, parentRelativeRotation_).Range(-32768, 32767);

    // The members are paired with the record here by name, not by the order of the Bind calls, so
    // a line can be moved freely but its two halves must agree.
    Field(angleLength_, &D::angleLength);
    Field(angleStart_, &D::angleStart);
    Field(centerDeltaX_, &D::centerDeltaX);
    Field(centerDeltaY_, &D::centerDeltaY);
    Field(centerDeltaZ_, &D::centerDeltaZ);
    Field(rotateLeft_, &D::rotateLeft);
    Field(rotateRight_, &D::rotateRight);
    Field(sortAdjust_, &D::sortAdjust);
    Field(parentRelativeRotation_, &D::parentRelativeRotation);
    Field(disableWhenParentDead_, &D::disableWhenParentDead);
    Field(disableWhenParentEmpty_, &D::disableWhenParentEmpty);
    Field(highAngle_, &D::highAngle);
    Field(lowAngle_, &D::lowAngle);
    Field(elevationSpeed_, &D::elevationSpeed);

    // The texts below give the meaning of values that the bounds alone don't show, such as 0 and 1
    // for no and yes.
    SetHelpLine(kHelpLine);
    Help(kRotateLeftEdit, "Rotation speed of vehicle left. ( 1400 = fast )");
    Help(kRotateRightEdit, "Rotation speed of vehicle right ( 1400 = fast )");
    Help(kAngleStartEdit,
         "For limited rotation turrets, the angle it starts at (in degrees). ( normally set to 0 for no limit )");
    Help(kAngleLengthEdit,
         "Number of degrees a limited rotation turret can turn (in degrees). ( normally set to 360 for no limit )");
    // One text serves both edits because x and y together give a single position.
    Help({kCenterDeltaXEdit, kCenterDeltaYEdit},
         "Position of turret relative to center of parent in top-down pixel coordinates");
    Help(kCenterDeltaZEdit, "Position of turret relative to center of parent in z.");
    // The adjustment is signed, as the help uses +2 and -2 to draw the turret above or below its
    // parent, so the lower bound has to stay negative.
    Help(kSortAdjustEdit,
         "Additional sort adjustment made to this turret for sorting calculations. ( set to +/-2 to have it draw "
         "above or below parent)");
    Help(kParentRelativeEdit, "Whether the childs rotation is effected by the parent or not. ( 0 = no, 1 = yes )");
    Help(kDisableDeadEdit, "Whether this child vehicle is disabled when parent vehicle is dead. ( 0 = no, 1 = yes )");
    Help(kDisableEmptyEdit, "Whether this child vehicle is disabled when parent vehicle is empty. ( 0 = no, 1 = yes )");
    Help(kLowAngleEdit,
         "Low angle of elevation. If both low and high are the same, elevation keystroking is ignored and guage is "
         "not displayed.");
    Help(kHighAngleEdit,
         "High angle of elevation. If both low and high are the same, elevation keystroking is ignored and guage is "
         "not displayed.");
    Help(kElevationSpeedEdit, "How quickly it can change elevation.");
}

} // namespace motorloft
