#pragma once
// Motorloft's record tree: a folder per vehicle kind, the vehicles by name below it.
#include <memory>

#include "editorui/record_tree_host.h"
#include "vehicles/vehicle_set.h"

namespace motorloft {

class VehicleTree : public RecordTreeHost<VehicleSet> {
public:
    VehicleTree(platform::TreeControl& tree, EmbeddedSheets& sheets);

protected:
    std::unique_ptr<VehicleRecord> Copy(const VehicleRecord& record) const override;
};

} // namespace motorloft
