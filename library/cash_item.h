#pragma once
// A prize that gives cash, experience, energy, health, repair and up to sixteen further items.
#include "library/item_record.h"

#include <array>

namespace library {

class CashItem : public ItemRecord {
public:
    static constexpr int kTypeCode = 1;

    CashItem() = default;
    explicit CashItem(RecordLine& line);

    int TypeCode() const override { return kTypeCode; }

    int32_t cash = 0;
    int32_t experience = 0;
    int16_t energy = 0;
    int16_t health = 0;
    int16_t repair = 0;
    std::array<int16_t, 16> prizeItemIds{}; // 0 = none
    int16_t expandRadius = 0;

protected:
    void AppendLine(std::string& out) const override;
};

} // namespace library
