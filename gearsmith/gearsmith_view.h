#pragma once
// Gearsmith's view: the item tree on the left, the embedded sheet of the selected record on the
// right, the blob member lists of the pickers, the category list and the companion skill and
// vehicle files the pages pick from.
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "editorui/companion_file.h"
#include "editorui/record_tree_view.h"
#include "gearsmith/item_page_host.h"
#include "gearsmith/nested_item_style.h"
#include "library/item_set.h"

class ItemRecord;
class RecordEditorFrame;
class SkillSet;
class VehicleSet;

namespace gearsmith {

class CGearsmithDoc;
class ItemPropSheet;
class ItemTree;

class CGearsmithView : public RecordTreeView<ItemSet>, public ItemPageHost {
    Q_OBJECT
public:
    CGearsmithView();
    ~CGearsmithView() override;

    CGearsmithDoc* GetDocument() const;

    void OnInitialUpdate() override;

    // RecordEditorView
    void RefreshBlobLists() override;
    void EnableGraphicPreviews(int on) override;

    int IsItemSelected() const { return IsRecordSelected(); }
    // Adds the record to the set and the tree with a free id from its kind's first new id, and
    // selects it; false when it was refused (it is gone).
    bool InsertItem(std::unique_ptr<ItemRecord> record) { return InsertRecord(std::move(record)); }

    // The view's clipboard and find memory.
    using ItemCommands = RecordCommands<ItemSet>;
    ItemCommands* Commands() const { return RecordCommandsOf(); }

    // The companion files.
    void ChooseSkillFile();
    int GetSkillSet();
    SkillSet* Skills() const { return skills_.Get(); }
    void ChooseVehicleFile();
    int GetVehicleSet();
    VehicleSet* Vehicles() const { return vehicles_.Get(); }

    // Every category text of the file with "Unknown"; the pages add to it.
    std::vector<std::string>& CategoryList() { return categories_; }

    ItemTree* Items() const;
    ItemSet* Set() const { return set_; }
    NestedItemSheet* NestedSheet() const { return nested_.get(); }
    // The embedded sheet of an item kind; null for a type code without one.
    ItemPropSheet* ItemSheet(int typeCode) const;

    // ItemPageHost
    const ItemSet* PageItems() const override { return set_; }
    std::vector<std::string>* PageCategories() override { return &categories_; }
    SkillSet* RequestSkills(QString& fileName) override;
    SkillSet* HeldSkills(QString& fileName) override;
    VehicleSet* RequestVehicles(QString& fileName) override;
    VehicleSet* HeldVehicles(QString& fileName) override;
    bool TakeFirstVehicleShow() override;
    SlotPageHost* PageSlotHost() override;

private:
    void CreateSheets();
    void RebuildCategoryList();

    ItemSet* set_ = nullptr;
    std::vector<std::string> categories_;
    CompanionSet<SkillSet> skills_;
    CompanionSet<VehicleSet> vehicles_;
    std::unique_ptr<NestedItemSheet> nested_;
    std::vector<std::unique_ptr<ItemPropSheet>> itemSheets_;
    bool firstVehicleShow_ = true;
};

} // namespace gearsmith
