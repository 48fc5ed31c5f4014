/*
 * Works on one slot of the map header's low and high height tables, the slot picked by the current
 * flag. Select stores the outgoing pair before it changes the flag, since the other order would
 * write those numbers into the new flag's slot.
 */
#include "editor/model/flag_heights_editor.h"

#include "editor/model/map_header.h"

namespace editor::model {

int FlagHeightsEditor::Low() const
{
    return heights_ ? heights_->lowHeight[static_cast<size_t>(flag_)] : 0;
}

int FlagHeightsEditor::High() const
{
    return heights_ ? heights_->highHeight[static_cast<size_t>(flag_)] : 0;
}

bool FlagHeightsEditor::Store(int low, int high)
{
    if (!heights_)
        return false;
    bool changed = false;
    // Compares after narrowing to 16 bits, so 65537 over a stored 1 counts as no change.
    auto put = [&](int16_t& slot, int value) {
        if (slot != static_cast<int16_t>(value)) {
            slot = static_cast<int16_t>(value);
            changed = true;
        }
    };
    put(heights_->lowHeight[static_cast<size_t>(flag_)], low);
    put(heights_->highHeight[static_cast<size_t>(flag_)], high);
    return changed;
}

bool FlagHeightsEditor::Select(int flag, int low, int high)
{
    const bool changed = Store(low, high);
    if (flag >= 0 && flag < MapHeader::kPhysicsValues)
        flag_ = flag;
    return changed;
}

} // namespace editor::model
