#pragma once
// What the skill form asks of the view it sits in: the category list, the companion item and
// vehicle files, and what the thumb graphic dialog previews with.
#include <QString>
#include <string>
#include <vector>

namespace library {
class ItemSet;
}
namespace editorui {
class SlotPageHost;
}
namespace vehicles {
class VehicleSet;
}

namespace knackworks {

class SkillFormHost {
public:
    virtual ~SkillFormHost() = default;

    // Every category of the file, newest first; the form adds the ones typed in.
    virtual std::vector<std::string>& CategoryList() = 0;
    // The companion file read afresh, its file name and its whole path; null after the loader's
    // messages.
    virtual library::ItemSet* LoadItemFile(QString& fileName, QString& path) = 0;
    virtual vehicles::VehicleSet* LoadVehicleFile(QString& fileName, QString& path) = 0;
    // The blob directory, the display settings, the sprites and the archive list; null without a
    // frame.
    virtual editorui::SlotPageHost* ThumbHost() = 0;
};

} // namespace knackworks
