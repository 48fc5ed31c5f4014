#pragma once
// Motorloft's record tree: a folder per vehicle kind, the vehicles by name below it.
#include <memory>

#include "editorui/record_set_traits.h"
#include "editorui/record_tree_host.h"
#include "vehicles/vehicle_set.h"

namespace editorui {

template <>
struct RecordSetTraits<vehicles::VehicleSet> {
    static int KindOf(const vehicles::VehicleRecord& record) { return record.TypeCode(); }
    static constexpr int32_t kLastNewId = 5099;
    // Ids above 5100 are given a free one, like 0.
    static constexpr int32_t kLastKeptId = 5100;
    static constexpr bool kKeepsNegativeIds = true;
    static vehicles::VehicleRecord* FindHolder(vehicles::VehicleSet& set, int32_t id) { return set.FindById(id); }
    static void IdsEdited(vehicles::VehicleSet& set) { set.Resort(); }
    static constexpr bool kSharedIds = false;
    static void Remove(vehicles::VehicleSet& set, vehicles::VehicleRecord& record) { set.RemoveById(record.id); }
    static std::unique_ptr<vehicles::VehicleRecord> Copy(const vehicles::VehicleRecord& record)
    {
        return vehicles::VehicleSet::CreateRecord(record.Line());
    }
};

} // namespace editorui

namespace motorloft {

class VehicleTree : public editorui::RecordTreeHost<vehicles::VehicleSet> {
public:
    VehicleTree(platform::TreeControl& tree, editorui::EmbeddedSheets& sheets);
};

} // namespace motorloft
