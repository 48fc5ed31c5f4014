#pragma once
// Motorloft's view: the vehicle tree on the left, the embedded sheet of the selected vehicle on
// the right, the blob member lists of the pickers and the companion item and skill files the
// pages pick from.
#include <memory>
#include <vector>

#include "editorui/companion_file.h"
#include "editorui/record_commands.h"
#include "editorui/record_tree_view.h"
#include "library/item_set.h"
#include "library/skill_set.h"
#include "motorloft/nested_vehicle_style.h"
#include "motorloft/vehicle_page_host.h"
#include "vehicles/vehicle_set.h"

namespace motorloft {

class CMotorloftDoc;
class VehiclePropSheet;
class VehicleTree;

class CMotorloftView : public RecordTreeView<VehicleSet>, public VehiclePageHost {
    Q_OBJECT
public:
    CMotorloftView();
    ~CMotorloftView() override;

    CMotorloftDoc* GetDocument() const;

    void OnInitialUpdate() override;

    // RecordEditorView
    void RefreshBlobLists() override;
    // Only the sheet on show is told.
    void EnableGraphicPreviews(int on) override;

    // Adds the vehicle to the set and the tree with a free id from its kind's first new id, and
    // selects it; false when it was refused (it is gone).
    bool InsertVehicle(std::unique_ptr<VehicleRecord> vehicle) { return InsertRecord(std::move(vehicle)); }

    // The view's clipboard and find memory.
    using VehicleCommands = RecordCommands<VehicleSet>;
    VehicleCommands* Commands() const { return RecordCommandsOf(); }

    // The companion files, read afresh at every call; 0 (after a message) when there is none.
    int LoadItemFile();
    int LoadSkillFile();
    ItemSet* Items() const { return items_.Get(); }
    SkillSet* Skills() const { return skills_.Get(); }

    VehicleTree* Vehicles() const;
    VehicleSet* Set() const { return set_; }
    NestedVehicleSheet* NestedSheet() const { return nested_.get(); }
    // The embedded sheet of a vehicle kind with pages; null for a type code without one.
    VehiclePropSheet* VehicleSheet(int typeCode) const;

    // VehiclePageHost
    const VehicleSet* PageVehicles() const override { return set_; }
    ItemSet* RequestItems(QString& path) override;
    SkillSet* RequestSkills(QString& fileName) override;
    SlotPageHost* PageSlotHost() override;

private:
    void CreateSheets();

    VehicleSet* set_ = nullptr;
    CompanionSet<ItemSet> items_;
    CompanionSet<SkillSet> skills_;
    std::vector<std::unique_ptr<VehiclePropSheet>> vehicleSheets_;
    std::unique_ptr<NestedVehicleSheet> nested_;
};

} // namespace motorloft
