#pragma once
// The Portal page: who may enter a portal, where it sends them, how long they ignore damage and
// wait to use it again, its gravity, and its skill logic.
#include <cstdint>
#include <string>

#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class PortalPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 161 "Portal"
    static constexpr int kFrequencyEdit = 1106;
    static constexpr int kDamageIgnoreEdit = 1107;
    static constexpr int kReuseDelayEdit = 1108;
    static constexpr int kWarpGroupEdit = 1109;
    static constexpr int kGravityEdit = 1110;
    static constexpr int kLogicEdit = 1147;
    static constexpr int kEditLogicButton = 1148;
    static constexpr int kHelpLine = 1102;

    PortalPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

private:
    LioPageHost* host_;
    int16_t frequency_ = 0;
    int16_t damageIgnoreTime_ = 0;
    int16_t reuseDelay_ = 0;
    int16_t destinationWarpGroup_ = 0;
    int16_t gravity_ = 0;
    std::string skillLogic_;
};

} // namespace propwright
