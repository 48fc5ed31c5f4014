#pragma once
// Gearsmith's record tree: a top folder per record kind (and "Unknown" for the rest), below it
// a folder per category text, below those the records by name.
#include <map>
#include <string>
#include <vector>

#include "editorui/record_tree_host.h"
#include "library/item_record.h"

class ItemSet;

namespace platform {
class Document;
}

namespace gearsmith {

class ItemTree : public RecordTreeHost<ItemRecord> {
public:
    ItemTree(platform::TreeControl& tree, EmbeddedSheets& sheets) : RecordTreeHost(tree, sheets) {}

    void Attach(ItemSet* set, platform::Document* document);
    void SetKindSheet(int typeCode, const KindSheet<ItemRecord>& sheet) { kindSheets_[typeCode] = sheet; }
    // Every kind's sheet, in type-code order.
    const std::map<int, KindSheet<ItemRecord>>& KindSheets() const { return kindSheets_; }

    // Empties the tree and fills it: the folders, then every record of the set in array order.
    void Fill();
    // The category folder below the kind's top folder (the "Unknown" one for other kinds), made
    // when missing. Nested items always go to "Unknown", which their category becomes.
    TreeItem* FindOrAddCategoryFolder(int typeCode, std::string& category);
    // A record node is selected (not a folder, not nothing).
    bool IsItemSelected() const;
    // A record of the set holds the id (its absolute value, up to the set's last id).
    bool IsIdTaken(int id) const;

protected:
    ItemRecord* FindRecord(int id) const override;
    const KindSheet<ItemRecord>* SheetOf(const ItemRecord& record) const override;
    bool KeepsSheetOnShow(const ItemRecord& record) const override;
    int Id(const ItemRecord& record) const override { return record.id; }
    void SetId(ItemRecord& record, int id) const override { record.id = id; }
    std::unique_ptr<ItemRecord> Copy(const ItemRecord& record) const override;
    QString NodeText(const ItemRecord& record) const override { return QString::fromStdString(record.name); }
    std::string GroupOf(const ItemRecord& record) const override { return record.category; }
    TreeItem* ParentFor(ItemRecord& record) override { return FindOrAddCategoryFolder(record.TypeCode(), record.category); }
    bool AddToSet(std::unique_ptr<ItemRecord> record) override;
    void IdsChanged() override;
    void MarkModified() override;
    void RefuseTakenId(int id) override;

private:
    struct CategoryFolder {
        TreeItem* node = nullptr;
        std::string text;
    };
    struct KindFolder {
        TreeItem* node = nullptr;
        int typeCode = -1;
        std::vector<CategoryFolder> categories;
    };

    void AddKindFolder(int typeCode, const char* text);

    ItemSet* set_ = nullptr;
    platform::Document* document_ = nullptr;
    std::vector<KindFolder> kinds_;
    std::map<int, KindSheet<ItemRecord>> kindSheets_;
};

} // namespace gearsmith
