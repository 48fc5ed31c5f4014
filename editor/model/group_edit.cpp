/*
 * Edits the same record fields on all selected objects through small get and set function pairs.
 * Attach must come first: it saves the old values and levels the objects to a common one, Set then
 * overwrites them live, and Restore writes the saved values back.
 */
#include "editor/model/group_edit.h"

using namespace levels;

namespace editor::model {

const GroupField GroupEdit::kTint[1] = {
    {[](const LevelObjectRecord& r) { return r.TintKey(); }, [](LevelObjectRecord& r, uint32_t v) { r.SetTintKey(v); }},
};

// The order must match the Setting enum, whose values serve as field numbers.
const GroupField GroupEdit::kSettings[3] = {
    {[](const LevelObjectRecord& r) { return r.DrawLayer(); },
     [](LevelObjectRecord& r, uint32_t v) { r.SetDrawLayer(v); }},
    {[](const LevelObjectRecord& r) { return r.DetailLevel(); },
     [](LevelObjectRecord& r, uint32_t v) { r.SetDetailLevel(v); }},
    {[](const LevelObjectRecord& r) { return static_cast<uint32_t>(r.SeeThrough()); },
     [](LevelObjectRecord& r, uint32_t v) { r.SetSeeThrough(v != 0); }},
};

void GroupEdit::Attach(std::vector<SelectedObject>& nodes)
{
    nodes_ = &nodes;
    const size_t n = fields_.size();
    saved_.assign(nodes.size() * n, 0);
    current_.assign(n, 0);
    for (size_t f = 0; f < n; ++f) {
        const GroupField& field = fields_[f];
        uint32_t common = nodes.empty() ? 0 : field.get(nodes.front().record);
        // Values 3, 3, 5 give 0, so a current value of 0 means either a shared 0 or a mixture.
        for (const SelectedObject& node : nodes)
            if (field.get(node.record) != common)
                common = 0;
        current_[f] = common;
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Saved before the record is overwritten. With three fields, field 1 of object 2 is at
            // 2 * 3 + 1 = 7.
            saved_[i * n + f] = field.get(nodes[i].record);
            field.set(nodes[i].record, common);
        }
    }
}

bool GroupEdit::Set(size_t field, uint32_t value)
{
    if (!nodes_ || value == current_[field])
        return false;
    current_[field] = value;
    for (SelectedObject& node : *nodes_)
        fields_[field].set(node.record, value);
    return true;
}

void GroupEdit::Restore()
{
    if (!nodes_)
        return;
    const size_t n = fields_.size();
    // The second condition stops at the last object with saved values, should the list have grown
    // since Attach.
    for (size_t i = 0; i < nodes_->size() && (i + 1) * n <= saved_.size(); ++i)
        for (size_t f = 0; f < n; ++f)
            fields_[f].set((*nodes_)[i].record, saved_[i * n + f]);
}

uint32_t GroupEdit::TintKey(int hue, int saturation, int value)
{
    // Hue 200, saturation 16 and value 32 give 0x481020, as 200 & 0x7F is 72 (0x48).
    return static_cast<uint32_t>(value & 0xFF) | static_cast<uint32_t>(saturation & 0xFF) << 8 |
        static_cast<uint32_t>(hue & 0x7F) << 16;
}

} // namespace editor::model
