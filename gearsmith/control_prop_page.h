#pragma once
// The Control page: how near a player must be to take control with the item, and for how long.
#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class ControlPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 152 "Control"
    static constexpr int kDistanceEdit = 1181;
    static constexpr int kTimeEdit = 1182;
    static constexpr int kHelpLine = 1180;

    ControlPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

private:
    int controlDistance_ = 0;
    int controlTime_ = 0;
};

} // namespace gearsmith
