#pragma once
// The Warp page: the player counts a warp point needs, its warp group, the mode that says who
// qualifies for it with the mode's parameter, and its skill logic.
#include <cstdint>
#include <string>

#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class WarpPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 157 "Warp"
    static constexpr int kMinPlayersEdit = 1076;
    static constexpr int kMaxPlayersEdit = 1077;
    static constexpr int kMinInAreaEdit = 1078;
    static constexpr int kMaxInAreaEdit = 1079;
    static constexpr int kGroupEdit = 1084;
    static constexpr int kModeCombo = 1081;
    static constexpr int kParameterEdit = 1080;
    static constexpr int kLogicEdit = 1082;
    static constexpr int kEditLogicButton = 1083;
    static constexpr int kHelpLine = 1074;

    WarpPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

    // The help of a mode: its own sentence, then its parameter's; empty for no mode.
    static QString ModeHelp(int mode);
    static QString ParameterHelp(int mode);

protected:
    void RefillLists() override;

private:
    void TakeMode();

    LioPageHost* host_;
    int16_t minPlayerCount_ = 0;
    int16_t maxPlayerCount_ = 0;
    int16_t minPlayersInArea_ = 0;
    int16_t maxPlayersInArea_ = 0;
    int16_t warpGroup_ = 0;
    int warpMode_ = 0;
    int warpModeParameter_ = 0;
    std::string skillLogic_;
};

} // namespace propwright
