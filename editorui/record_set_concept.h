#pragma once
// The one shape of the record sets the editors edit, which the kit's templates require: records
// of one type by index, Add answering why it refused a record, removal and lookup by id, a
// capacity and whether it is reached. A set of another shape fails to compile where it is used
// with the kit, naming the member it lacks.
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "library/record_add_result.h"

namespace editorui {

// The record type of a set: what At answers a pointer to.
template <typename Set>
using RecordOf = std::remove_cvref_t<std::remove_pointer_t<decltype(std::declval<Set&>().At(0))>>;

template <typename Set>
concept RecordSet = requires(Set& set, const Set& constSet, int index, int id, std::unique_ptr<RecordOf<Set>> record)
{
    requires std::is_class_v<RecordOf<Set>>;
    {
        constSet.Count()
        } -> std::integral;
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
    {
        Set::kCapacity
        } -> std::convertible_to<long long>;
    {
        constSet.IsFull()
        } -> std::same_as<bool>;
};

} // namespace editorui
