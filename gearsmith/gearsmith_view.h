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
#include "gearsmith/item_tree.h"
#include "gearsmith/nested_item_style.h"
#include "library/item_set.h"

namespace library {
class ItemRecord;
}
namespace editorui {
class RecordEditorFrame;
}
namespace library {
class SkillSet;
}
namespace vehicles {
class VehicleSet;
}

namespace gearsmith {

class CGearsmithDoc;
class ItemPropSheet;

class CGearsmithView : public editorui::RecordTreeView<library::ItemSet>, public ItemPageHost {
    Q_OBJECT
public:
    CGearsmithView();
    ~CGearsmithView() override;

    CGearsmithDoc* GetDocument() const;

    void OnInitialUpdate() override;

    // RecordEditorView
    void RefreshBlobLists() override;
    void EnableGraphicPreviews(int on) override;

    // The view's clipboard and find memory.
    using ItemCommands = editorui::RecordCommands<library::ItemSet>;
    ItemCommands* Commands() const { return RecordCommandsOf(); }

    // The companion files.
    void ChooseSkillFile();
    int GetSkillSet();
    library::SkillSet* Skills() const { return skills_.Get(); }
    void ChooseVehicleFile();
    int GetVehicleSet();
    vehicles::VehicleSet* Vehicles() const { return vehicles_.Get(); }

    // Every category text of the file with "Unknown"; the pages add to it.
    std::vector<std::string>& CategoryList() { return categories_; }

    ItemTree* Items() const;
    library::ItemSet* Set() const { return set_; }
    NestedItemSheet* NestedSheet() const { return nested_.get(); }
    // The embedded sheet of an item kind; null for a type code without one.
    ItemPropSheet* ItemSheet(int typeCode) const;

    // ItemPageHost
    const library::ItemSet* PageItems() const override { return set_; }
    std::vector<std::string>* PageCategories() override { return &categories_; }
    library::SkillSet* RequestSkills(QString& fileName) override;
    library::SkillSet* HeldSkills(QString& fileName) override;
    vehicles::VehicleSet* RequestVehicles(QString& fileName) override;
    vehicles::VehicleSet* HeldVehicles(QString& fileName) override;
    bool TakeFirstVehicleShow() override;
    editorui::SlotPageHost* PageSlotHost() override;

private:
    void CreateSheets();
    void RebuildCategoryList();

    library::ItemSet* set_ = nullptr;
    std::vector<std::string> categories_;
    editorui::CompanionSet<library::SkillSet> skills_;
    editorui::CompanionSet<vehicles::VehicleSet> vehicles_;
    std::unique_ptr<NestedItemSheet> nested_;
    std::vector<std::unique_ptr<ItemPropSheet>> itemSheets_;
    bool firstVehicleShow_ = true;
};

} // namespace gearsmith
