#pragma once
// The Sound page: who hears a sound object, how often and how loud it plays, how it triggers,
// the frame it shows while idle and the player counts it needs.
#include <cstdint>

#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class SoundLioPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 163 "Sound"
    static constexpr int kFrequencyEdit = 1125;
    static constexpr int kPlayOddsEdit = 1126;
    static constexpr int kVolumeEdit = 1129;
    static constexpr int kTriggerDelayEdit = 1128;
    static constexpr int kTriggerOnEntryEdit = 1130;
    static constexpr int kInactiveFrameEdit = 1131;
    static constexpr int kMinPlayersEdit = 1132;
    static constexpr int kMaxPlayersEdit = 1133;
    static constexpr int kHelpLine = 1124;

    SoundLioPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

private:
    int16_t frequency_ = 0;
    int16_t playOdds_ = 0;
    int16_t soundVolume_ = 0;
    int16_t triggerDelay_ = 0;
    int16_t triggerOnEntry_ = 0;
    int16_t inactiveFrame_ = 0;
    int16_t minPlayerCount_ = 0;
    int16_t maxPlayerCount_ = 0;
};

} // namespace propwright
