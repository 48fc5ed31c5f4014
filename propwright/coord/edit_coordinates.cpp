/*
 * Runs the coordinate dialog on a request and reads the placement back from it, bringing each
 * value into the 16 bits the result holds.
 */
#include "propwright/coord/edit_coordinates.h"

#include <algorithm>
#include <limits>

#include "propwright/coord/coordinate_dialog.h"

using namespace propwright::placement;

namespace propwright::coord {

namespace {

// Clamps where a bare cast would wrap: 40000 becomes 32767, not -25536.
int16_t Field(int value)
{
    return static_cast<int16_t>(
        std::clamp(value, int{std::numeric_limits<int16_t>::min()}, int{std::numeric_limits<int16_t>::max()}));
}

} // namespace

CoordinateResult EditCoordinates(const CoordinateRequest& request, QWidget* parent)
{
    CoordinateResult result{Field(request.x), Field(request.y), Field(request.width), Field(request.height)};
    if (!request.scene || !request.set || !request.sprite || !request.windowSize)
        return result;
    CoordinateDialog dialog(*request.scene, *request.set, *request.sprite, request.objectId, request.graphic, request.x,
                            request.y, request.width, request.height, request.lookup, *request.windowSize);
    // However it ended, the place is taken back.
    dialog.DoModal(parent);
    const CoordinatePlacement& placement = dialog.Placement();
    result.x = Field(placement.CentreX());
    result.y = Field(placement.CentreY());
    result.width = Field(placement.Width());
    result.height = Field(placement.Height());
    // One side below 1 clears both, so 16 x 0 is stored as 0 x 0. The early return above skips
    // this and gives the stored extents, only clamped.
    if (result.width < 1 || result.height < 1)
        result.width = result.height = 0;
    return result;
}

} // namespace propwright::coord
