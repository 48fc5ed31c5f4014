#pragma once
// A sheet table's graphic or sound slots: for each slot its name, its help sentence and the
// function that finds its reference in a record of the sheet's kind. From such a table come the
// slots a graphics or sounds page shows and the binding that hands it each slot's reference.
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "editorui/slot_page_host.h"

namespace editorui {

template <typename Record, typename Ref>
struct RecordSlotSpec {
    const char* name;
    const char* help;
    // The slot's reference in a record of the sheet's kind.
    Ref* (*field)(Record& record);
};

namespace slot_table_detail {
template <typename Kind, typename Ref>
Kind* OwnerOf(Ref Kind::*);
} // namespace slot_table_detail

// The reference a slot stands for, in a record (of base type `Record`) of the kind that declares it.
template <typename Record, auto Field>
auto* SlotRefIn(Record& record)
{
    using Kind = std::remove_pointer_t<decltype(slot_table_detail::OwnerOf(Field))>;
    return &(static_cast<Kind&>(record).*Field);
}

// The slots' names and help sentences, in table order.
template <typename Record, typename Ref>
std::vector<PageSlot> PageSlots(std::span<const RecordSlotSpec<Record, Ref>> table)
{
    std::vector<PageSlot> names;
    for (const RecordSlotSpec<Record, Ref>& slot : table) {
        names.push_back({slot.name, slot.help});
    }
    return names;
}

// Slot n's reference in a record; null past the table's end.
template <typename Record, typename Ref>
std::function<Ref*(Record&, int)> SlotBinding(std::span<const RecordSlotSpec<Record, Ref>> table)
{
    return [table](Record& record, int slot) -> Ref* {
        return slot >= 0 && size_t(slot) < table.size() ? table[size_t(slot)].field(record) : nullptr;
    };
}

} // namespace editorui
