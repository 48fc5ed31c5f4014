#pragma once
// The Energy Costs page: the energy needed to fire or use an item on each of the sixteen terrain
// types, shown in whole units while the record keeps thousandths; -1 and below are codes
// (-1 never allowed, -2 the user's maximum energy, -3 all energy left) kept as they stand.
#include <array>
#include <cstdint>

#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class NrgCostPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 147 "Energy Costs"
    static constexpr int kFirstEdit = 1132;          // terrain N: 1132 + N
    static constexpr int kTerrains = 16;
    static constexpr int kHelpLine = 1148;

    NrgCostPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;
    int StoreRecord(library::ItemRecord& record, int mode) override;

    // The record's value as the page shows it, and a shown value as the record stores it.
    static double Shown(int32_t stored);
    static int32_t Stored(double shown);

private:
    std::array<double, kTerrains> costs_{};
};

} // namespace gearsmith
