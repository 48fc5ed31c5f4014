/*
 * Sets up the record tree from the kind table, so a kind added there gets its folder without a
 * change here.
 */
#include "propwright/lio_tree.h"

#include "propwright/lio_kind.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

RecordTreePolicy LioTreePolicy()
{
    RecordTreePolicy policy;
    for (const LioKind& kind : LioKinds()) {
        policy.kinds.push_back({kind.typeCode, kind.folder, 1});
    }
    // %1 stands for the id and %2 for the name of the object holding it; a translation must keep
    // both.
    policy.takenIdMessage =
        QStringLiteral("The id %1 is already used by the object \"%2\".\nPlease choose another id.");
    return policy;
}

} // namespace

LioTree::LioTree(platform::TreeControl& tree, EmbeddedSheets& sheets) : RecordTreeHost(tree, sheets, LioTreePolicy())
{
}

} // namespace propwright
