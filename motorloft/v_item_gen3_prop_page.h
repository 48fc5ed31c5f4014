#pragma once
// The Event Strings page: the vehicle's three event strings, which the game runs only when other
// events command it.
#include <array>
#include <string>

#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class VItemGen3PropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 159 "Event Strings"
    static constexpr std::array<int, 3> kStringEdits{1110, 1111, 1113};
    static constexpr int kHelpLine = 1112;

    VItemGen3PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

private:
    std::array<std::string, 3> eventStrings_;
};

} // namespace motorloft
