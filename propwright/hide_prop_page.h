#pragma once
// The Hide page: when and how often a hide point places its item or vehicle, among how many
// players, what it places (an item id, or a vehicle id negated) and how much, the turret and
// clump settings, and the message it announces.
#include <cstdint>
#include <string>

#include "editorui/reference_combo.h"
#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class HidePropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 159 "Hide"
    static constexpr int kInitialCountEdit = 1094;
    static constexpr int kAttemptDelayEdit = 1095;
    static constexpr int kSucceedDelayEdit = 1096;
    static constexpr int kProbabilityEdit = 1097;
    static constexpr int kMinPlayersEdit = 1098;
    static constexpr int kMaxPlayersEdit = 1099;
    static constexpr int kMinDistanceEdit = 1100;
    static constexpr int kMaxDistanceEdit = 1101;
    static constexpr int kMaxInAreaEdit = 1102;
    static constexpr int kMaxInLevelEdit = 1103;
    static constexpr int kRelativeIdEdit = 1104;
    static constexpr int kAssignFrequencyEdit = 1105;
    static constexpr int kHideIdCombo = 1126;
    static constexpr int kQuantityEdit = 1106;
    static constexpr int kTurretGroupEdit = 1107;
    static constexpr int kRtsStateEdit = 1112;
    static constexpr int kSwitchedFrequencyEdit = 1110;
    static constexpr int kTurretInverseEdit = 1111;
    static constexpr int kClumpRadiusEdit = 1108;
    static constexpr int kClumpQuantityEdit = 1109;
    static constexpr int kMessageEdit = 1156;
    static constexpr int kHelpLine = 1093;

    static constexpr const char* kHideMissing = "* %05d Missing from current hide id files.";
    static constexpr const char* kHideMissingLines[] = {"* 00000 Missing from current hide id files."};

    HidePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

protected:
    void OnInitDialog() override;
    void RefillLists() override;

private:
    void RebuildPicker();

    LioPageHost* host_;
    // The window is being built: the show that follows reads the files.
    bool building_ = false;
    int16_t initialCount_ = 0;
    int attemptDelay_ = 0;
    int succeedDelay_ = 0;
    int probability_ = 0;
    int16_t minPlayers_ = 0;
    int16_t maxPlayers_ = 0;
    int minPlayerDistance_ = 0;
    int maxPlayerDistance_ = 0;
    int16_t maxTypeInArea_ = 0;
    int16_t maxTypeInLevel_ = 0;
    int16_t hideRelativeId_ = 0;
    int assignFrequency_ = 0;
    int hideId_ = 0;
    int hideQuantity_ = 0;
    int hideTurretGroup_ = 0;
    int rtsStateNumber_ = 0;
    int turretSwitchedFrequency_ = 0;
    int turretInverseState_ = 0;
    int16_t clumpRadius_ = 0;
    int16_t clumpQuantity_ = 0;
    std::string announceMessage_;
    editorui::ReferenceCombo hides_{kHideIdCombo, kHideMissing, editorui::ReferenceCombo::OwnRecord::kKeep};
};

} // namespace propwright
