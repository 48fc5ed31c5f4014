#pragma once
// The Parallax page: how many copies of the layer's graphic are drawn, between which distances.
#include <cstdint>

#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class ParallaxPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 166 "Parallax"
    static constexpr int kQuantityEdit = 1151;
    static constexpr int kFarEdit = 1152;
    static constexpr int kNearEdit = 1153;
    static constexpr int kHelpLine = 1154;

    ParallaxPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

private:
    int16_t quantity_ = 0;
    int16_t farDistance_ = 0;
    int16_t nearDistance_ = 0;
};

} // namespace propwright
