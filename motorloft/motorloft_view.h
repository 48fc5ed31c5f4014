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
#include "motorloft/vehicle_tree.h"
#include "motorloft/vehicle_page_host.h"
#include "vehicles/vehicle_set.h"

namespace motorloft {

class CMotorloftDoc;
class VehiclePropSheet;

class CMotorloftView : public editorui::RecordTreeView<vehicles::VehicleSet>, public VehiclePageHost {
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

    // The view's clipboard and find memory.
    using VehicleCommands = editorui::RecordCommands<vehicles::VehicleSet>;
    VehicleCommands* Commands() const { return RecordCommandsOf(); }

    // The companion files, read afresh at every call; 0 (after a message) when there is none.
    int LoadItemFile();
    int LoadSkillFile();
    library::ItemSet* Items() const { return items_.Get(); }
    library::SkillSet* Skills() const { return skills_.Get(); }

    VehicleTree* Vehicles() const;
    vehicles::VehicleSet* Set() const { return set_; }
    NestedVehicleSheet* NestedSheet() const { return nested_.get(); }
    // The embedded sheet of a vehicle kind with pages; null for a type code without one.
    VehiclePropSheet* VehicleSheet(int typeCode) const;

    // VehiclePageHost
    const vehicles::VehicleSet* PageVehicles() const override { return set_; }
    library::ItemSet* RequestItems(QString& path) override;
    library::SkillSet* RequestSkills(QString& fileName) override;
    editorui::SlotPageHost* PageSlotHost() override;

private:
    void CreateSheets();

    vehicles::VehicleSet* set_ = nullptr;
    editorui::CompanionSet<library::ItemSet> items_;
    editorui::CompanionSet<library::SkillSet> skills_;
    std::vector<std::unique_ptr<VehiclePropSheet>> vehicleSheets_;
    std::unique_ptr<NestedVehicleSheet> nested_;
};

} // namespace motorloft
