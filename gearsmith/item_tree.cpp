/*
 * Supplies the shared record tree with Gearsmith's folders, ids and messages, and the item set's
 * own ways of finding and copying a record.
 */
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
    // One tree folder per entry of ItemKinds, so a kind added there gets its folder here.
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

} // namespace gearsmith

namespace editorui {

// An id and its negative share a holder: -120 finds item 120. Beyond kMaxId the set isn't asked.
ItemRecord* RecordSetTraits<ItemSet>::FindHolder(ItemSet& set, int32_t id)
{
    int magnitude = std::abs(id);
    return magnitude <= ItemSet::kMaxId ? set.FindById(magnitude) : nullptr;
}

std::unique_ptr<ItemRecord> RecordSetTraits<ItemSet>::Copy(const ItemRecord& record)
{
    // The copy is rebuilt from the record's line, so it carries what that line holds.
    return ItemSet::CreateRecord(record.Line());
}

} // namespace editorui
