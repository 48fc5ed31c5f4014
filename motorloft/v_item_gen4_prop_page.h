#pragma once
// The Held Categories page: for each of thirty item categories, how many unique item types and
// how many items of that category the vehicle's occupant may hold.
#include <array>

#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

class VItemGen4PropPage : public VehiclePage {
public:
    static const platform::DialogTemplate kTemplate; // 161 "Held Categories"
    static constexpr int kCategories = 30;
    // Category k (from 1): the limit 1120 + 2 (k - 1), the extended limit one more.
    static constexpr int kFirstLimitEdit = 1120;
    static constexpr int kHelpLine = 1180;

    static constexpr int LimitEdit(int category) { return kFirstLimitEdit + 2 * (category - 1); }
    static constexpr int ExtendedLimitEdit(int category) { return LimitEdit(category) + 1; }

    VItemGen4PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost* host);

private:
    std::array<int, kCategories> limits_{};
    std::array<int, kCategories> extendedLimits_{};
};

} // namespace motorloft
