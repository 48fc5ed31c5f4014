#pragma once
// The Skill page: the sixteen skill slots of a skill item, one shown at a time: the skill (or
// attribute) of the companion skill file that buying the item grants, and the skill logic the
// buyer must satisfy, typed or composed in the skill-logic editor.
#include <array>
#include <string>

#include "editorui/reference_combo.h"
#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class SkillItemPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 158 "Skill"
    static constexpr int kSlotCombo = 1269;
    static constexpr int kSkillCaption = 1228;
    static constexpr int kSkillCombo = 1225;
    static constexpr int kLogicEdit = 1267;
    static constexpr int kEditLogicButton = 1268;
    static constexpr int kHelpLine = 1224;
    static constexpr int kSlots = 16;

    struct Slot {
        int skillId = 0;
        std::string logic;
    };
    using Slots = std::array<Slot, kSlots>;

    SkillItemPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;
    int StoreRecord(library::ItemRecord& record, int mode) override;

    // The list rebuilt from the skill set the view holds now, without reading the file again,
    // and the combo refilled and reselected (typed logic is kept).
    void RefreshSkillList();
    void OnEditSkillLogic();

    const Slots& Working() const { return slots_; }
    int CurrentSlot() const { return current_; }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool shown) override;

private:
    // Asks the view for its skill set: the list rebuilt from it, or the stop message.
    void BuildSkillList();
    void FillSkillCombo();
    void SelectSlot();
    // The logic edit read into the shown slot; false when its check failed.
    bool ReadAndSaveSlot();
    void OnSlotChange();
    void OnSkillChange();

    ItemPageHost* host_;
    Slots slots_{};
    int current_ = 0;
    std::string logicText_;
    editorui::ReferenceCombo skill_{kSkillCombo, editorui::ReferenceCombo::kItemMissing,
                                    editorui::ReferenceCombo::OwnRecord::kKeep};
};

} // namespace gearsmith
