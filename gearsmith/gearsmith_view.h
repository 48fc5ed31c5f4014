#pragma once
// Gearsmith's view: the item tree on the left, the embedded sheet of the selected record on the
// right, the blob member lists of the pickers, the category list and the companion skill and
// vehicle files the pages pick from.
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "editorui/blob_member_list.h"
#include "editorui/companion_file.h"
#include "editorui/embedded_sheets.h"
#include "editorui/record_commands.h"
#include "editorui/record_editor_view.h"
#include "gearsmith/item_page_host.h"
#include "gearsmith/nested_item_style.h"
#include "library/item_set.h"
#include "platform/ui/notification_sink.h"

class BlankPropSheet;
class ItemRecord;
class RecordEditorFrame;
class SkillSet;
class VehicleSet;

namespace platform {
class TreeControl;
}

namespace gearsmith {

class CGearsmithDoc;
class ItemPropSheet;
class ItemTree;

class CGearsmithView : public RecordEditorView, public platform::NotificationSink, public ItemPageHost {
    Q_OBJECT
public:
    static constexpr int kTreeId = 3000;

    CGearsmithView();
    ~CGearsmithView() override;

    CGearsmithDoc* GetDocument() const;
    RecordEditorFrame* MainFrame() const;

    void OnInitialUpdate() override;

    // RecordEditorView
    QRect GetLayoutSize() const override;
    int CommitForClose() override;
    int CommitForSave() override;
    const BlobMemberList* GraphicBlobList() const override { return &graphics_; }
    const BlobMemberList* SoundBlobList() const override { return &sounds_; }
    void RefreshBlobLists() override;
    void EnableGraphicPreviews(int on) override;

    int IsItemSelected() const;
    int IsIdTaken(int id) const;
    // Adds the record to the set and the tree with a free id from its kind's first new id, and
    // selects it; false when it was refused (it is gone).
    bool InsertItem(std::unique_ptr<ItemRecord> record);

    // The view's clipboard and find memory.
    using ItemCommands = RecordCommands<ItemSet>;
    ItemCommands* Commands() const { return commands_.get(); }
    void CopyItem();
    void CutItem();
    void PasteItem();
    int HasClipboardItem() const;

    void ListBlobGraphics();
    void ListBlobSounds();

    // The companion files.
    void ChooseSkillFile();
    int GetSkillSet();
    SkillSet* Skills() const { return skills_.Get(); }
    void ChooseVehicleFile();
    int GetVehicleSet();
    VehicleSet* Vehicles() const { return vehicles_.Get(); }

    // Every category text of the file with "Unknown"; the pages add to it.
    std::vector<std::string>& CategoryList() { return categories_; }

    platform::TreeControl* Tree() const { return tree_; }
    ItemTree* Items() const { return items_.get(); }
    ItemSet* Set() const { return set_; }
    BlankPropSheet* BlankSheet() const { return blank_.get(); }
    NestedItemSheet* NestedSheet() const { return nested_.get(); }
    EmbeddedSheets& Embedded() { return embedded_; }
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
    void CreateTree(int height);
    void RebuildCategoryList();

    ItemSet* set_ = nullptr;
    BlobMemberList graphics_;
    BlobMemberList sounds_;
    std::vector<std::string> categories_;
    CompanionSet<SkillSet> skills_;
    CompanionSet<VehicleSet> vehicles_;
    EmbeddedSheets embedded_;
    std::unique_ptr<BlankPropSheet> blank_;
    std::unique_ptr<NestedItemSheet> nested_;
    std::vector<std::unique_ptr<ItemPropSheet>> itemSheets_;
    platform::TreeControl* tree_ = nullptr; // a child of the view
    std::unique_ptr<ItemTree> items_;
    bool firstVehicleShow_ = true;
    std::unique_ptr<ItemCommands> commands_;
};

} // namespace gearsmith
