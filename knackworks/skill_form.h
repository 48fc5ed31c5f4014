#pragma once
// The form beside the skill tree: every field of one skill, the item and vehicle pickers over the
// companion files, the thumb graphic, and the skill-logic controls. It works on its own copy of
// the fields; the record changes only when the view stores the form into it.
#include <QString>
#include <array>
#include <string>

#include "editorui/reference_combo.h"
#include "editorui/skill_logic_controls.h"
#include "library/graphic_ref.h"
#include "platform/ui/dialogs/dialog.h"

namespace library {
class SkillRecord;
class SkillSet;
} // namespace library

namespace knackworks {

class SkillFormHost;

class SkillForm : public platform::Dialog {
public:
    static const platform::DialogTemplate kTemplate;

    static constexpr int kSkillId = 1009;
    static constexpr int kPrice = 1010;
    static constexpr int kName = 1011;
    static constexpr int kCategory = 1012;
    static constexpr int kDescription = 1013;
    static constexpr int kResetSkills = 1015;
    static constexpr int kAdjustment = 1022;
    static constexpr int kInventoryItem = 1023;
    static constexpr int kQuantity = 1024;
    static constexpr int kCash = 1025;
    static constexpr int kItemLabel = 1026;
    static constexpr int kVehicle = 1027;
    static constexpr int kVehicleLabel = 1028;
    static constexpr int kResetInventory = 1029;
    static constexpr int kEditThumb = 1030;
    static constexpr int kBlobName = 1031;
    static constexpr int kGraphicName = 1032;
    static constexpr int kHelpLine = 1098;
    static constexpr int kAdjustments = 16;

    explicit SkillForm(SkillFormHost& host);

    void AttachSkillSet(library::SkillSet* skills);
    // The fields validated and taken in; false on the first that fails (after its message).
    bool Validate() { return UpdateData(true); }
    void LoadRecord(const library::SkillRecord& record);
    // The fields into the record; true when anything changed.
    bool StoreRecord(library::SkillRecord& record);
    // As the record would be after StoreRecord; true when anything would change.
    bool Differs(const library::SkillRecord& record) const;
    // The pane was shown again: the pickers are read afresh.
    void OnShown();
    // The Edit Thumb Graphic button.
    void EditThumbGraphic();

    const library::GraphicRef& Thumb() const { return thumb_; }

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    bool Apply(library::SkillRecord& record) const;
    void FillCategoryCombo();
    void LoadItems();
    void LoadVehicles();
    void OnAdjustmentChange();
    void OnItemChange();
    void OnVehicleChange();

    SkillFormHost& host_;
    library::SkillSet* skills_ = nullptr;
    library::GraphicRef thumb_;
    int current_ = 0;
    std::array<int, kAdjustments> itemIds_{};
    std::array<int, kAdjustments> quantities_{};
    int defaultVehicle_ = -1;
    editorui::ReferenceCombo items_{kInventoryItem, editorui::ReferenceCombo::kItemMissing,
                                    editorui::ReferenceCombo::OwnRecord::kKeep};
    editorui::ReferenceCombo vehicles_{kVehicle, editorui::ReferenceCombo::kVehicleMissing,
                                       editorui::ReferenceCombo::OwnRecord::kKeep};
    bool shownBefore_ = false;
    // The lists were read by a load while the form was hidden: the showing that follows it
    // does not read (and ask for) the files a second time.
    bool listsLoadedWhileHidden_ = false;

    // The members the controls exchange.
    std::string description_;
    std::string name_;
    std::string numericLogic_;
    std::string textLogic_;
    std::string category_;
    int price_ = 0;
    int id_ = 0;
    int cash_ = 0;
    int quantity_ = 0;
    int resetSkills_ = -1;
    int resetInventory_ = 0;
    QString graphicName_;
    QString blobName_;

    editorui::SkillLogicControls logic_;
};

} // namespace knackworks
