#pragma once
// The companion item file for a vehicle page's item lists.
#include <QString>

namespace library {
class ItemSet;
}

namespace platform {
class Dialog;
}

namespace motorloft {

class VehiclePageHost;

// Null without a host (the lists keep their entries), and null after the page's own stop
// message when the host could not read the file. `path` takes the item file's full path.
const library::ItemSet* RequestPageItems(VehiclePageHost* host, platform::Dialog& page, QString& path);

} // namespace motorloft
