#pragma once
// A change made to every object of a selection at once while a dialog is open: the objects'
// own values are saved when the edit begins, and Restore puts them back when the user cancels.
#include <cstdint>
#include <span>
#include <vector>

#include "editor/model/selected_object.h"

namespace editor::model {

// One field of an object record that a group edit sets.
struct GroupField {
    uint32_t (*get)(const levels::LevelObjectRecord&);
    void (*set)(levels::LevelObjectRecord&, uint32_t);
};

class GroupEdit {
public:
    // The tint key (value, saturation and hue shifts).
    static const GroupField kTint[1];
    // Draw order, detail level and smart translucency.
    static const GroupField kSettings[3];
    enum Setting { kDrawOrder, kDetailLevel, kSmartTranslucency };

    explicit GroupEdit(std::span<const GroupField> fields) : fields_(fields) {}

    // Saves every object's fields, then gives each field the value all objects share, or 0
    // when they differ. The nodes are borrowed until the edit ends.
    void Attach(std::vector<SelectedObject>& nodes);
    // The value field `field` last gave every object.
    uint32_t Current(size_t field) const { return current_[field]; }
    // Gives every object `value`; false, with nothing written, when that is the value they have.
    bool Set(size_t field, uint32_t value);
    // Puts back every object's saved fields, in list order.
    void Restore();

    // The tint key of the three shifts, each kept to a byte; the hue loses its eighth bit.
    static uint32_t TintKey(int hue, int saturation, int value);

private:
    std::span<const GroupField> fields_;
    std::vector<SelectedObject>* nodes_ = nullptr;
    // One value per field for every object, object by object.
    std::vector<uint32_t> saved_;
    std::vector<uint32_t> current_;
};

} // namespace editor::model
