#pragma once
// The MultiUse page: the child weapons a multi-use item fires, edited one slot at a time (chosen
// in the slot selector, whose last line is always a new, empty child): the child item, where it
// is fired from (X, Y, Z), the change of fire angle and how the children are linked. Storing
// compacts the list: every child whose id is 0 or less goes, the later ones move up.
#include <array>
#include <cstdint>

#include "editorui/reference_combo.h"
#include "gearsmith/item_sheet_table.h"
#include "library/multi_use_item.h"

namespace gearsmith {

class MultiUsePropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 141 "MultiUse"
    static constexpr int kSlotCombo = 1068;
    static constexpr int kChildCombo = 1069;
    static constexpr int kDeltaXEdit = 1070;
    static constexpr int kDeltaYEdit = 1071;
    static constexpr int kDeltaZEdit = 1072;
    static constexpr int kDeltaAngleEdit = 1073;
    static constexpr int kLinkModeCombo = 1272;
    static constexpr int kHelpLine = 1067;
    // The selector offers a line per child the record can hold ("1" to "33"); once every one
    // is used there is no new, empty line.
    static constexpr int kMaxSlots = library::MultiUseItem::kMaxChildren;

    using Children = std::array<library::MultiUseChild, library::MultiUseItem::kMaxChildren>;

    MultiUsePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;
    int StoreRecord(library::ItemRecord& record, int mode) override;

    int OnWizardBack() override;
    int OnWizardNext() override;
    bool OnWizardFinish() override;

    // The children whose id is above 0, in slot order, then empty entries.
    static Children Compact(const Children& working);

    const Children& Working() const { return working_; }
    int CurrentSlot() const { return current_; }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool shown) override;

private:
    // The controls into the members and the members into the current slot.
    bool ReadAndSaveSlot();
    void SaveCurrentSlot();
    void MembersFromSlot();
    void FillSlotSelector();
    void FillChildCombo();
    // The first slot on show, its child among the items of the file.
    void ShowFirstSlot();
    void OnSlotDropDown();
    void OnSlotChange();

    ItemPageHost* host_;
    Children working_{};
    int current_ = 0;
    int ownId_ = 0;
    int childItemId_ = 0;
    int16_t deltaX_ = 0;
    int16_t deltaY_ = 0;
    int16_t deltaZ_ = 0;
    int16_t deltaAngle_ = 0;
    int linkMode_ = 0;
    editorui::ReferenceCombo child_{kChildCombo, editorui::ReferenceCombo::kItemMissingNoStop,
                                    editorui::ReferenceCombo::OwnRecord::kSkipUnlessZero,
                                    editorui::ReferenceCombo::Search::kExact, -1};
};

} // namespace gearsmith
