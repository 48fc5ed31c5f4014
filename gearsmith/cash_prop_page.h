#pragma once
// The Cash page: what picking up a multi-item gives (cash, experience, energy, health, repair),
// the radius its contents scatter over when it is dropped, and up to sixteen prize items chosen
// from the open file, edited one slot at a time (chosen with the up-down control). Storing
// compacts the prizes: the ids other than 0 in slot order, then zeros.
#include <array>
#include <cstdint>

#include "editorui/reference_combo.h"
#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class CashPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 167 "Multi"
    static constexpr int kCashEdit = 1266;
    static constexpr int kExperienceEdit = 1267;
    static constexpr int kExpandRadiusEdit = 1185;
    static constexpr int kEnergyEdit = 1182;
    static constexpr int kHealthEdit = 1183;
    static constexpr int kRepairEdit = 1184;
    static constexpr int kSlotEdit = 1277;
    static constexpr int kSlotSpin = 1276;
    static constexpr int kPrizeCombo = 1274;
    static constexpr int kHelpLine = 1265;
    static constexpr int kSlots = 16;

    using Prizes = std::array<int16_t, kSlots>;

    CashPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;
    int StoreRecord(library::ItemRecord& record, int mode) override;

    // The ids other than 0 in slot order, then zeros.
    static Prizes Compact(const Prizes& working);

    const Prizes& Working() const { return prizes_; }
    int CurrentSlot() const { return current_; }

protected:
    void RefillLists() override;
    void OnShowWindow(bool shown) override;

private:
    // The up-down control at slot 0 and the prize combo rebuilt for it.
    void ShowFirstSlot();
    void OnSlotChange();
    void SelectPrize();

    ItemPageHost* host_;
    int cash_ = 0;
    int experience_ = 0;
    int16_t expandRadius_ = 0;
    int16_t energy_ = 0;
    int16_t health_ = 0;
    int16_t repair_ = 0;
    Prizes prizes_{};
    int current_ = 0;
    int ownId_ = 0;
    editorui::ReferenceCombo prize_{kPrizeCombo, editorui::ReferenceCombo::kItemMissing,
                                    editorui::ReferenceCombo::OwnRecord::kSkipUnlessZero};
};

} // namespace gearsmith
