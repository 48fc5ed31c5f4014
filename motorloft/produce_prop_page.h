#pragma once
// The Produce page: the sixteen production entries of a computer turret (what a player can have
// it produce, or morph it into, and what that costs), one entry at a time, with pickers filled
// from the companion item file and the open vehicle file. Each picker line carries its item's or
// vehicle's id, so viewing an entry never changes the ids it names.
#include <array>
#include <string>

#include "editorui/reference_combo.h"
#include "motorloft/vehicle_sheet_table.h"
#include "vehicles/computer_vehicle.h"

namespace motorloft {

class ProducePropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 158 "Produce"
    static constexpr int kHelpLine = 1091;
    static constexpr int kEntryCombo = 1092;
    static constexpr int kTitleEdit = 1093;
    static constexpr int kProducedCombo = 1094;
    static constexpr int kQuantityEdit = 1095;
    static constexpr int kForTeamEdit = 1096;
    static constexpr int kProduceTimeEdit = 1097;
    static constexpr int kPlayerItemCombo = 1098;
    static constexpr int kPlayerAmountEdit = 1099;
    static constexpr int kCashCostEdit = 1100;
    static constexpr int kSkillLogicEdit = 1101;
    static constexpr int kEditSkillLogicButton = 1102;
    static constexpr int kTeamItemCombo = 1103;
    static constexpr int kTeamAmountEdit = 1104;
    static constexpr int kTeamLogicEdit = 1105;
    static constexpr int kEditTeamLogicButton = 1106;
    static constexpr int kTeamQueueEdit = 1107;
    static constexpr int kConfirmEdit = 1108;
    static constexpr int kEntries = vehicles::ComputerVehicle::kProductionEntries;
    static constexpr const char* kNoneSelected = "* None selected";

    ProducePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

    void LoadRecord(const vehicles::VehicleRecord& record) override;
    int StoreRecord(vehicles::VehicleRecord& record, int mode) override;
    int OnWizardBack() override;
    int OnWizardNext() override;
    bool OnWizardFinish() override;

    int CurrentEntry() const { return current_; }
    void OnEditSkillLogic();

protected:
    void OnInitDialog() override;
    void RefillLists() override;
    void OnShowWindow(bool shown) override;

private:
    // The edit members take entry `entry`; the entry combo selects its line.
    void ShowEntry(int entry);
    // What the edit members hold goes into the entry they show.
    void KeepEntry();
    void BuildLists();
    void FillPickers();
    void OnEntryChange();

    VehiclePageHost* host_;
    std::array<vehicles::ProductionEntry, kEntries> table_{};
    int current_ = 0;

    std::string title_;
    int forTeam_ = 0;
    int produceTime_ = 0;
    int producedId_ = 0;
    int quantity_ = 0;
    int confirm_ = 0;
    int playerItemId_ = 0;
    int playerItemAmount_ = 0;
    int cashCost_ = 0;
    std::string skillLogic_;
    int teamItemId_ = 0;
    int teamItemAmount_ = 0;
    int teamQueueRequest_ = 0;
    std::string teamLogic_;

    editorui::ReferenceCombo produced_{kProducedCombo, editorui::ReferenceCombo::kItemMissing,
                                       editorui::ReferenceCombo::OwnRecord::kKeep};
    editorui::ReferenceCombo playerItem_{kPlayerItemCombo, editorui::ReferenceCombo::kItemMissing,
                                         editorui::ReferenceCombo::OwnRecord::kKeep};
    editorui::ReferenceCombo teamItem_{kTeamItemCombo, editorui::ReferenceCombo::kItemMissing,
                                       editorui::ReferenceCombo::OwnRecord::kKeep};
};

} // namespace motorloft
