#pragma once
// The general page of the kinds without graphics (warp, hide, text): the common fields; the
// coordinate editor shows the object as the marker.
#include "propwright/lio_general_page.h"

namespace propwright {

class LioShortPropPage : public LioGeneralPage {
public:
    static const platform::DialogTemplate kTemplate; // 158 "General"
    static constexpr int kIdEdit = 1084;
    static constexpr int kNameEdit = 1085;
    static constexpr int kXEdit = 1086;
    static constexpr int kYEdit = 1087;
    static constexpr int kWidthEdit = 1145;
    static constexpr int kHeightEdit = 1146;
    static constexpr int kRelativeIdEdit = 1155;
    static constexpr int kHuntFrequencyEdit = 1156;
    static constexpr int kHelpLine = 1088;

    LioShortPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);
};

} // namespace propwright
