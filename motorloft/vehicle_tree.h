#pragma once
// Motorloft's record tree: a folder per vehicle kind, the vehicles by name below it.
#include <memory>

#include "editorui/record_tree_host.h"
#include "vehicles/vehicle_set.h"

namespace motorloft {

class VehicleTree : public editorui::RecordTreeHost<vehicles::VehicleSet> {
public:
    VehicleTree(platform::TreeControl& tree, editorui::EmbeddedSheets& sheets);

protected:
    std::unique_ptr<vehicles::VehicleRecord> Copy(const vehicles::VehicleRecord& record) const override;
};

} // namespace motorloft
