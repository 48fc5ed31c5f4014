#include "gearsmith/item_tree.h"

#include <cstdlib>

#include "gearsmith/item_kind.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

RecordTreePolicy ItemTreePolicy()
{
    RecordTreePolicy policy;
    for (const ItemKind& kind : ItemKinds()) {
        // Nested items always go to "Unknown", which their category becomes.
        policy.kinds.push_back({kind.typeCode, kind.folder, kind.firstNewId, kind.typeCode == kNestedTypeCode});
    }
    policy.otherFolder = kUnknownFolder;
    policy.defaultGroup = kUnknownCategory;
    policy.takenIdMessage = QStringLiteral("The id %1 is already used by the item \"%2\".\nPlease choose another id.");
    return policy;
}

} // namespace

ItemTree::ItemTree(platform::TreeControl& tree, EmbeddedSheets& sheets) : RecordTreeHost(tree, sheets, ItemTreePolicy())
{
}

ItemRecord* ItemTree::FindRecord(int id) const
{
    int magnitude = std::abs(id);
    return AttachedSet() && magnitude <= ItemSet::kMaxId ? AttachedSet()->FindById(magnitude) : nullptr;
}

std::unique_ptr<ItemRecord> ItemTree::Copy(const ItemRecord& record) const
{
    return ItemSet::CreateRecord(record.Line());
}

} // namespace gearsmith
