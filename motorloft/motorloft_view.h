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

class BlankPropSheet;

namespace motorloft {

class CMotorloftDoc;
class VehiclePropSheet;
class VehicleTree;

class CMotorloftView : public RecordTreeView, public VehiclePageHost {
    Q_OBJECT
public:
    CMotorloftView();
    ~CMotorloftView() override;

    CMotorloftDoc* GetDocument() const;

    void OnInitialUpdate() override;

    // RecordEditorView
    int CommitForClose() override;
    void CommitForSave() override;
    void RefreshBlobLists() override;
    // Only the sheet on show is told.
    void EnableGraphicPreviews(int on) override;

    int IsVehicleSelected() const;
    // Adds the vehicle to the set and the tree with a free id from its kind's first new id, and
    // selects it; false when it was refused (it is gone).
    bool InsertVehicle(std::unique_ptr<VehicleRecord> vehicle);

    // The view's clipboard and find memory.
    using VehicleCommands = RecordCommands<VehicleSet>;
    VehicleCommands* Commands() const { return commands_.get(); }
    void CopyVehicle();
    void CutVehicle();
    void PasteVehicle();
    int HasClipboardVehicle() const;

    // The companion files, read afresh at every call; 0 (after a message) when there is none.
    int LoadItemFile();
    int LoadSkillFile();
    ItemSet* Items() const { return items_.Get(); }
    SkillSet* Skills() const { return skills_.Get(); }

    VehicleTree* Vehicles() const { return vehicles_.get(); }
    VehicleSet* Set() const { return set_; }
    BlankPropSheet* BlankSheet() const { return blank_.get(); }
    NestedVehicleSheet* NestedSheet() const { return nested_.get(); }
    // The embedded sheet of a vehicle kind with pages; null for a type code without one.
    VehiclePropSheet* VehicleSheet(int typeCode) const;

    // VehiclePageHost
    const VehicleSet* PageVehicles() const override { return set_; }
    ItemSet* RequestItems(QString& fileName) override;
    SkillSet* RequestSkills(QString& fileName) override;
    SlotPageHost* PageSlotHost() override;

protected:
    bool CommitSelection() override;
    void ShowSelection() override;

private:
    void CreateSheets();

    VehicleSet* set_ = nullptr;
    CompanionSet<ItemSet> items_;
    CompanionSet<SkillSet> skills_;
    std::unique_ptr<BlankPropSheet> blank_;
    std::vector<std::unique_ptr<VehiclePropSheet>> vehicleSheets_;
    std::unique_ptr<NestedVehicleSheet> nested_;
    std::unique_ptr<VehicleTree> vehicles_;
    std::unique_ptr<VehicleCommands> commands_;
};

} // namespace motorloft
