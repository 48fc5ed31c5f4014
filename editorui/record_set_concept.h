#pragma once
// The one shape of the record sets the editors edit, which the kit's templates require: records
// of one type by index, Add answering why it refused a record, removal and lookup by id, a
// capacity and whether it is reached. Counts, indexes and ids are int32_t, as in the records. A set of another shape
// fails to compile where it is used with the kit, naming the member it lacks.
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "library/record_add_result.h"

namespace editorui {

// The record type of a set: what At answers a pointer to.
template <typename Set>
using RecordOf = std::remove_cvref_t<std::remove_pointer_t<decltype(std::declval<Set&>().At(0))>>;

template <typename Set>
concept RecordSet = requires(Set& set, const Set& constSet, int32_t index, int32_t id,
                             std::unique_ptr<RecordOf<Set>> record)
{
    requires std::is_class_v<RecordOf<Set>>;
    {
        constSet.Count()
        } -> std::same_as<int32_t>;
    {
        set.At(index)
        } -> std::same_as<RecordOf<Set>*>;
    {
        constSet.At(index)
        } -> std::convertible_to<const RecordOf<Set>*>;
    {
        set.Add(std::move(record))
        } -> std::same_as<library::RecordAddResult>;
    set.RemoveById(id);
    {
        set.FindById(id)
        } -> std::same_as<RecordOf<Set>*>;
    {
        constSet.FindById(id)
        } -> std::convertible_to<const RecordOf<Set>*>;
    requires std::same_as<std::remove_cv_t<decltype(Set::kCapacity)>, int32_t>;
    {
        constSet.IsFull()
        } -> std::same_as<bool>;
};

} // namespace editorui
