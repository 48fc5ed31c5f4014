#pragma once
// What the vehicle pages need of the view that hosts their sheets: the companion item and skill
// files, read again at every request so that the lists follow edits made to them meanwhile, and
// the vehicles of the open file.
#include <QString>

#include "editorui/record_prop_page.h"
#include "vehicles/vehicle_record.h"

class ItemSet;
class SkillSet;
class VehicleSet;

namespace motorloft {

using VehiclePage = RecordPropPage<VehicleRecord>;

class VehiclePageHost {
public:
    virtual ~VehiclePageHost() = default;

    // The companion item file read again, nested files included; null after the host's own
    // message when it cannot be had. `fileName` takes the file's full path.
    virtual const ItemSet* RequestItems(QString& fileName) = 0;
    // The companion skill file read again; null after the host's own messages. `fileName` takes
    // the name the skill-logic editor shows.
    virtual SkillSet* RequestSkills(QString& fileName) = 0;
    // The vehicles of the active document; null without one.
    virtual const VehicleSet* PageVehicles() const = 0;
};

// The item file for a page's lists: null without a host (the lists keep their entries), and
// null after the page's own stop message when the host could not read it.
const ItemSet* RequestPageItems(VehiclePageHost* host, platform::Dialog& page, QString& fileName);

} // namespace motorloft
