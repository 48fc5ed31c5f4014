/*
 * Sets up the vehicle tree from the kind table; the shared tree host does the rest.
 */
#include "motorloft/vehicle_tree.h"

#include "motorloft/vehicle_kind.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

RecordTreePolicy VehicleTreePolicy()
{
    RecordTreePolicy policy;
    // One folder per row, in table order: Car comes first, with new ids from 100.
    for (const VehicleKind& kind : VehicleKinds()) {
        policy.kinds.push_back({kind.typeCode, kind.folder, kind.firstNewId});
    }
    // %1 stands for the id, %2 for the vehicle holding it.
    policy.takenIdMessage =
        QStringLiteral("The id %1 is already used by the vehicle \"%2\".\nPlease choose another id.");
    return policy;
}

} // namespace

VehicleTree::VehicleTree(platform::TreeControl& tree, EmbeddedSheets& sheets)
    : RecordTreeHost(tree, sheets, VehicleTreePolicy())
{
}

} // namespace motorloft
