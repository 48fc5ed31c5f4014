#pragma once
// The companion item file for a vehicle page's item lists.
#include <QString>

class ItemSet;

namespace platform {
class Dialog;
}

namespace motorloft {

class VehiclePageHost;

// Null without a host (the lists keep their entries), and null after the page's own stop
// message when the host could not read the file.
const ItemSet* RequestPageItems(VehiclePageHost* host, platform::Dialog& page, QString& fileName);

} // namespace motorloft
