#include "gearsmith/item_sound_ref.h"

#include "gearsmith/item_sheet_table.h"

using namespace library;

namespace gearsmith {

// The sheet table's sound slots of the item's kind.
SoundRef* ItemSoundRef(ItemRecord& item, int slot)
{
    const ItemSheetSpec* spec = FindItemSheetSpec(item.TypeCode());
    if (!spec || slot < 0 || size_t(slot) >= spec->soundSlots.size()) {
        return nullptr;
    }
    return spec->soundSlots[size_t(slot)].field(item);
}

} // namespace gearsmith
