#pragma once
// What the record-editor kit needs to know of a record set beyond its shape. The program that
// edits a set declares it once, beside its record tree, by specialising RecordSetTraits; a set
// used with the kit without traits does not compile. The traits give:
//   KindOf(record)          the type code that picks the record's folder and sheet (a set of one
//                           kind answers 0)
//   kLastNewId              the highest id a new record is given
//   kLastKeptId,            a new record keeps its id when it is not 0, not above kLastKeptId
//   kKeepsNegativeIds       and, unless kept, not negative; any other id is replaced by a free one
//   FindHolder(set, id)     the record that holds the id as the id boxes see ids; null for none
//   IdsEdited(set)          after ids were edited in place: the set's index or order follows
//   kSharedIds              the set may hold one id twice: each tree node names its own record
//   Remove(set, record)     removes and deletes that very record
//   Copy(record)            a copy of the record that no longer depends on the set
#include "editorui/record_set_concept.h"

namespace editorui {

template <RecordSet Set>
struct RecordSetTraits;

} // namespace editorui
