#pragma once
// The Switch page: what operating the switch takes (ammo, energy, frequency, skill logic and
// which of them overrides which), its delays, and the doors or turret groups it triggers, moved
// between the file's list and the switch's own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editorui/reference_combo.h"
#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"
#include "propwright/records/switch_lio.h"

namespace propwright {

class SwitchPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 153 "Switch"
    static constexpr int kSwitchDelayEdit = 1028;
    static constexpr int kAmmoCombo = 1128;
    static constexpr int kAmmoAmountEdit = 1030;
    static constexpr int kAutoCloseEdit = 1033;
    static constexpr int kEnergyEdit = 1034;
    static constexpr int kFrequencyEdit = 1035;
    static constexpr int kAmmoOverridesLogicEdit = 1140; // the six override edits follow in order
    static constexpr int kLogicEdit = 1031;
    static constexpr int kEditLogicButton = 1032;
    static constexpr int kModeCombo = 1133;
    static constexpr int kAvailableList = 1129;
    static constexpr int kTriggeredList = 1130;
    static constexpr int kAddButton = 1131;
    static constexpr int kDelButton = 1132;
    static constexpr int kHelpLine = 1011;
    static constexpr int kButtonTimer = 3000;

    static constexpr size_t kTriggerCount = propwright::records::SwitchLio::kTriggerCount;
    static constexpr const char* kNoUseAmmo = "* No use ammo";
    static constexpr const char* kTriggerMissing = "* %d Missing from current lio file.";

    SwitchPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

    void LoadRecord(const propwright::records::LioRecord& record) override;
    int StoreRecord(propwright::records::LioRecord& record, int mode) override;
    void OnSheetHidden() override;

    // "Add >>" and "<< Del".
    void AddSelected();
    void DeleteSelected();

protected:
    void OnInitDialog() override;
    void RefillLists() override;
    void OnShowWindow(bool shown) override;
    void OnTimer(int id) override;

private:
    using Entry = editorui::ReferenceCombo::Entry;

    const std::vector<Entry>& ModeList(int mode) const { return mode == 0 ? doors_ : turretGroups_; }
    void RebuildObjectLists();
    void RebuildItemPicker();
    // Both lists from the trigger ids, for the mode.
    void FillLists(int mode);
    void FillAvailable(int mode);
    void RebuildTriggerIds();
    void OnModeChange();

    LioPageHost* host_;
    // The window is being built: the show that follows reads the files.
    bool building_ = false;
    int ownId_ = 0;
    int switchDelay_ = 0;
    int useAmmoId_ = 0;
    int useAmmoAmount_ = 0;
    int autoCloseDelay_ = 0;
    int useEnergyAmount_ = 0;
    int16_t frequency_ = -1;
    std::array<int, 6> overrides_{};
    std::string skillLogic_;
    int switchMode_ = 0;
    std::array<int16_t, kTriggerCount> triggerIds_{};
    // The mode the lists were last filled for; -1 none yet.
    int listMode_ = -1;
    std::vector<Entry> doors_;
    std::vector<Entry> turretGroups_;
    editorui::ReferenceCombo ammo_{kAmmoCombo, editorui::ReferenceCombo::kItemMissing,
                                   editorui::ReferenceCombo::OwnRecord::kKeep};
};

} // namespace propwright
