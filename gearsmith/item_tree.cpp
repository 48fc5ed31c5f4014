#include "gearsmith/item_tree.h"

#include <QCoreApplication>
#include <cstdlib>

#include "gearsmith/item_kind.h"
#include "library/item_set.h"
#include "platform/ui/document.h"
#include "platform/ui/services.h"

namespace gearsmith {

void ItemTree::Attach(ItemSet* set, platform::Document* document)
{
    set_ = set;
    document_ = document;
}

void ItemTree::AddKindFolder(int typeCode, const char* text)
{
    KindFolder folder;
    folder.node = Tree().InsertItem(QString::fromUtf8(text), nullptr, platform::TreeControl::Insert::kSort);
    folder.typeCode = typeCode;
    folder.categories.push_back(CategoryFolder{
        Tree().InsertItem(kUnknownCategory, folder.node, platform::TreeControl::Insert::kSort), kUnknownCategory});
    kinds_.push_back(std::move(folder));
}

void ItemTree::Fill()
{
    Tree().DeleteAllItems();
    kinds_.clear();
    ClearEntries();
    for (const ItemKind& kind : ItemKinds()) {
        AddKindFolder(kind.typeCode, kind.folder);
    }
    AddKindFolder(-1, kUnknownFolder);
    if (!set_) {
        return;
    }
    for (int i = 0; i < set_->Count(); ++i) {
        ItemRecord* record = set_->At(i);
        TreeItem* folder = FindOrAddCategoryFolder(record->TypeCode(), record->category);
        TreeItem* node = Tree().InsertItem(NodeText(*record), folder, platform::TreeControl::Insert::kSort);
        AddEntry(node, record->id);
    }
}

ItemTree::TreeItem* ItemTree::FindOrAddCategoryFolder(int typeCode, std::string& category)
{
    KindFolder* kind = nullptr;
    for (KindFolder& k : kinds_) {
        if (k.typeCode == typeCode) {
            kind = &k;
            break;
        }
    }
    if (!kind) {
        for (KindFolder& k : kinds_) {
            if (k.typeCode == -1) {
                kind = &k;
            }
        }
    }
    if (typeCode == kNestedTypeCode) {
        category = kUnknownCategory;
    }
    for (const CategoryFolder& c : kind->categories) {
        if (c.text == category) {
            return c.node;
        }
    }
    TreeItem* node = Tree().InsertItem(QString::fromStdString(category), kind->node, platform::TreeControl::Insert::kSort);
    kind->categories.push_back(CategoryFolder{node, category});
    return node;
}

bool ItemTree::IsItemSelected() const
{
    TreeItem* node = Tree().GetSelectedItem();
    TreeItem* parent = node ? Tree().GetParentItem(node) : nullptr;
    return parent && Tree().GetParentItem(parent);
}

bool ItemTree::IsIdTaken(int id) const
{
    return FindRecord(id) != nullptr;
}

ItemRecord* ItemTree::FindRecord(int id) const
{
    int magnitude = std::abs(id);
    return set_ && magnitude <= ItemSet::kMaxId ? set_->FindById(magnitude) : nullptr;
}

const KindSheet<ItemRecord>* ItemTree::SheetOf(const ItemRecord& record) const
{
    auto found = kindSheets_.find(record.TypeCode());
    return found == kindSheets_.end() ? nullptr : &found->second;
}

bool ItemTree::KeepsSheetOnShow(const ItemRecord& record) const
{
    return FindItemKind(record.TypeCode()) == nullptr;
}

std::unique_ptr<ItemRecord> ItemTree::Copy(const ItemRecord& record) const
{
    return ItemSet::CreateRecord(record.Line());
}

bool ItemTree::AddToSet(std::unique_ptr<ItemRecord> record)
{
    return set_ && set_->Add(std::move(record));
}

void ItemTree::IdsChanged()
{
    if (set_) {
        set_->RebuildIndex();
    }
}

void ItemTree::MarkModified()
{
    if (document_) {
        document_->SetModifiedFlag(true);
    }
}

void ItemTree::RefuseTakenId(int id)
{
    ItemRecord* holder = FindRecord(id);
    QString text = QStringLiteral("The id %1 is already used by the item \"%2\".\nPlease choose another id.")
                       .arg(id)
                       .arg(holder ? QString::fromStdString(holder->name) : QString());
    platform::ShowMessage(Tree().window(), text, QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                          platform::MessageIcon::kStop);
}

} // namespace gearsmith
