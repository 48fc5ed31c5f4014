#include "motorloft/vehicle_tree.h"

#include "motorloft/vehicle_kind.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

RecordTreePolicy VehicleTreePolicy()
{
    RecordTreePolicy policy;
    for (const VehicleKind& kind : VehicleKinds()) {
        policy.kinds.push_back({kind.typeCode, kind.folder, kind.firstNewId});
    }
    // Ids above 5100 are given a free one, like 0.
    policy.lastKeptId = 5100;
    policy.takenIdMessage =
        QStringLiteral("The id %1 is already used by the vehicle \"%2\".\nPlease choose another id.");
    return policy;
}

} // namespace

VehicleTree::VehicleTree(platform::TreeControl& tree, EmbeddedSheets& sheets)
    : RecordTreeHost(tree, sheets, VehicleTreePolicy())
{
}

std::unique_ptr<VehicleRecord> VehicleTree::Copy(const VehicleRecord& record) const
{
    return VehicleSet::CreateRecord(record.Line());
}

} // namespace motorloft
